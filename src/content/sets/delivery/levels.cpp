/*
 * Holds the fixed table of the ten levels and hands out rows by number. The crates in each call
 * are the load on leaving it, so a row reads as one chain: 8, then {kMarket, 4} and {kSuperMarket,
 * 0}, means four off at each.
 */
#include "content/sets/delivery/levels.h"

#include "content/sets/delivery/delivery.h"

namespace wf::delivery {

// Numbers start at 1. Anything outside 1 to 10, zero included, makes at() throw rather than return
// a row. The table is built on the first call, and the reference stays valid to the end of the
// program.
const Level& level(int number) {
  constexpr Color kApples = rgb(0x9bd233), kCherries = rgb(0xc21f3a), kOranges = rgb(0xff8a1c);
  constexpr Color kPlums = rgb(0x8f45b8), kNoFruit{0};
  // Both starts lie 2 off the middle of a street: 52 on the ring road at z = 50, and 2 on the one
  // at z = 0.
  constexpr Vec3 kNorthLane{-85, 0, 52}, kHighStreet{100, 0, 2};
  // clang-format off
  static const std::array<Level, kLevels> kTable{{
      {"Ride the quad bike to the Fruit Farm and hitch up the small cart.",
       {50, 0, 2}, -90, true, kNoFruit, 0, {}},
      {"Hitch up the cart at the farm, then take six apple crates to the Main Fruit Market in the "
       "city.",
       kNorthLane, -90, true, kApples, 6, {{kMarket, 0}}},
      {"Ride out to the Fruit Farm and load six cherry buckets.",
       kHighStreet, -90, false, kCherries, 0, {{kFruitFarm, 6}}, 0.025f, 1},
      {"Ride into the city and load six apple buckets at the Main Fruit Market.",
       kFruitFarm.kerb, 180, false, kApples, 0, {{kMarket, 6}}, 0.04f, 2},
      {"Deliver fruits to the City Fruit Market and the Super Market: four crates of oranges each.",
       kHillFarm.kerb, 90, false, kOranges, 8, {{kMarket, 4}, {kSuperMarket, 0}}, 0.04f, 2},
      {"Eight cherry crates from the farm, shared between 2 fruit shops: the Fruit Shop and Corner "
       "Fruits.",
       kNorthLane, -90, true, kCherries, 8, {{kFruitShop, 4}, {kCornerShop, 0}}, 0.05f, 3},
      {"Empty buckets from 3 points, Corner Fruits, the Fruit Shop and the Old Mill, to the Fruit "
       "Farm.",
       kHighStreet, 90, false, kNoFruit, 0,
       {{kCornerShop, 3}, {kFruitShop, 6}, {kMill, 9}, {kFruitFarm, 0}}, 0.06f, 3},
      {"Fruit buckets from your farm and Hill Farm for the Fruit Market, Super Store and Fruit "
       "Shop.",
       {-100, 0, -52}, -90, true, kPlums, 5,
       {{kHillFarm, 10}, {kMarket, 6}, {kSuperStore, 3}, {kFruitShop, 0}}, 0.06f, 4},
      {"Fruits from the Super Store for Rose Cottage, the Old Mill, the Residential Area and a "
       "Café.",
       kSuperStore.kerb, -90, false, kOranges, 12,
       {{kCottage, 9}, {kMill, 6}, {kFlats, 3}, {kCafe, 0}}, 0.07f, 4},
      {"Main Fruit Market fruits for Residential Area, Commercial Area, Fruit Shop and Corner "
       "Fruits.",
       {-2, 0, -35}, 0, false, kApples, 0,
       {{kMarket, 12}, {kFlats, 9}, {kOffices, 6}, {kFruitShop, 3}, {kCornerShop, 0}}, 0.07f, 5},
  }};
  // clang-format on
  return kTable.at(number - 1);
}

}  // namespace wf::delivery
