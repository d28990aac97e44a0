#pragma once

#include <string_view>
#include <vector>

#include "content/sets/delivery/valley.h"

namespace wf::delivery {

struct Call {
  Address address;
  int crates;  ///< On the cart when the bike leaves.
};

struct Level {
  std::string_view goal;  ///< What the briefing asks for: what goes where.
  Vec3 start;
  float heading;
  bool fetchesCart;  ///< The bike sets out alone, and picks the cart up at the farm.
  Color fruit;       ///< Clear for empty crates.
  int crates;        ///< On the cart at first.
  std::vector<Call> calls;
  float thirst = 0.025f;  ///< See fuel::speed.
  int traffic = 0;        ///< Cars on the ring road.
};

const Level& level(int number);

}  // namespace wf::delivery
