#pragma once

#include <span>

#include "content/art/scenery.h"

namespace wf::sea {

struct Island {
  enum Sight { kPalms, kStack, kLighthouse, kVolcano, kFort, kTown, kWoods };

  Vec2 centre;
  float radius;
  Sight sight;
};

/// The sea at the height of `root`, paler over the shallows, with these islands in it.
void addIslands(Object& root, art::Scenery& scenery, std::span<const Island> islands);

}  // namespace wf::sea
