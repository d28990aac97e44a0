// The three arenas, and the eight ways in which their floors are laid out.
#pragma once

#include <string_view>

#include "content/art/palette.h"

namespace wf::arena {

inline constexpr float kRadius = 50;
inline constexpr float kPickupRing = 27;  ///< No layout puts anything at this distance.

/// Things that stand evenly round a circle.
struct Circle {
  int count = 0;
  float radius = 0;
  float turn = 0;  ///< The heading of the first.
};

struct Layout {
  std::string_view name;
  Circle pillars, outerPillars, mounds, props;
  int rationedBullets = 0;  ///< If there are any, the player starts with them and must not run dry.
};

const Layout& layoutOf(int level);
art::Land landOf(int level);
void buildGrounds(Object& root, int level);

}  // namespace wf::arena
