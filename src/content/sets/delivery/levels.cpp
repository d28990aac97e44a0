#include "content/sets/delivery/levels.h"

#include "content/sets/delivery/delivery.h"

namespace wf::delivery {

const Level& level(int number) {
  constexpr Color kApples = rgb(0x9bd233), kCherries = rgb(0xc21f3a), kOranges = rgb(0xff8a1c);
  constexpr Color kPlums = rgb(0x8f45b8), kNoFruit{0};
  constexpr Vec3 kNorthLane{-85, 0, 52}, kHighStreet{100, 0, 2};
  // clang-format off
  static const std::array<Level, kLevels> kTable{{
      {{50, 0, 2}, -90, true, kNoFruit, 0, {}},
      {kNorthLane, -90, true, kApples, 6, {{kMarket, 0}}},
      {kHighStreet, -90, false, kCherries, 0, {{kFruitFarm, 6}}, 0.025f, 1},
      {kFruitFarm.kerb, 180, false, kApples, 0, {{kMarket, 6}}, 0.04f, 2},
      {kHillFarm.kerb, 90, false, kOranges, 8, {{kMarket, 4}, {kSuperMarket, 0}}, 0.04f, 2},
      {kNorthLane, -90, true, kCherries, 8, {{kFruitShop, 4}, {kCornerShop, 0}}, 0.05f, 3},
      {kHighStreet, 90, false, kNoFruit, 0,
       {{kCornerShop, 3}, {kFruitShop, 6}, {kMill, 9}, {kFruitFarm, 0}}, 0.06f, 3},
      {{-100, 0, -52}, -90, true, kPlums, 5,
       {{kHillFarm, 10}, {kMarket, 6}, {kSuperMarket, 3}, {kFruitShop, 0}}, 0.06f, 4},
      {kSuperMarket.kerb, -90, false, kOranges, 12,
       {{kCottage, 9}, {kMill, 6}, {kFlats, 3}, {kCafe, 0}}, 0.07f, 4},
      {{-2, 0, -35}, 0, false, kApples, 0,
       {{kMarket, 12}, {kFlats, 9}, {kOffices, 6}, {kFruitShop, 3}, {kCornerShop, 0}}, 0.07f, 5},
  }};
  // clang-format on
  return kTable.at(number - 1);
}

}  // namespace wf::delivery
