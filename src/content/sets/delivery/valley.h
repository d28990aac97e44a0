// The orchard valley and the city beside it, where the fruit is delivered.
#pragma once

#include <string_view>

#include "content/kit/street_plan.h"
#include "engine/core/color.h"
#include "engine/scene/object.h"

namespace wf::delivery {

/// Somewhere that the bike calls.
struct Address {
  std::string_view name;
  Vec3 kerb;      ///< Where it stops.
  float bearing;  ///< The way from there to the door.
  Color color;

  Vec3 door() const { return kerb + headingVector(bearing) * 6.f; }
};

// clang-format off
inline constexpr Address kFruitFarm  {"Fruit Farm",        {-122, 0, -14}, -90, rgb(0xd9483b)};
inline constexpr Address kHillFarm   {"Hill Farm",         {-90, 0, 52},     0, rgb(0x4f9a48)};
inline constexpr Address kCottage    {"Rose Cottage",      {-30, 0, -52},  180, rgb(0xd94f7c)};
inline constexpr Address kMill       {"The Old Mill",      {-62, 0, -8},   -90, rgb(0x3b86d1)};
inline constexpr Address kMarket     {"Fruit Market",      {30, 0, 2},       0, rgb(0xf08a1f)};
inline constexpr Address kSuperStore {"Super Store",       {90, 0, -52},   180, rgb(0xd9483b)};
inline constexpr Address kFruitShop  {"Fruit Shop",        {62, 0, 25},     90, rgb(0x4f9a48)};
inline constexpr Address kCornerShop {"Corner Fruits",     {122, 0, -25},   90, rgb(0x9455b3)};
inline constexpr Address kCafe       {"Café",              {84, 0, 52},      0, rgb(0x8a5a3a)};
inline constexpr Address kOffices    {"Commercial Area",   {122, 0, 25},    90, rgb(0x3b86d1)};
inline constexpr Address kFlats      {"Residential Area",  {30, 0, 52},      0, rgb(0x23aaa5)};
// The same shop as the Super Store, under the name by which one order knows it.
inline constexpr Address kSuperMarket{"Super Market",      kSuperStore.kerb, kSuperStore.bearing,
                                      kSuperStore.color};
// clang-format on

/// Where the loose cart waits in the farmyard, and where the bike passes it on the road.
inline constexpr Vec3 kCartShed{-128, 0, 16}, kByTheCart{-123.5f, 0, 13};

/// Where a can of fuel stands at the roadside, and the way from it to its pump.
struct FillingStation {
  Vec3 can;
  float bearing;
};
inline constexpr FillingStation kFillingStations[] = {
    {{-30, 0, 53.8f}, 0}, {{-85, 0, -53.8f}, 180}, {{28, 0, -53.8f}, 180},
    {{92, 0, 3.8f}, 0},   {{103, 0, 53.8f}, 0},    {{56.2f, 0, -24}, -90}};

const StreetPlan& roads();
/// The inner lane of the ring road, clockwise.
Polyline ringLane();
/// Builds the valley with the big shop under the name of `store`: kSuperStore or kSuperMarket.
void buildValley(Object& root, const Address& store);

}  // namespace wf::delivery
