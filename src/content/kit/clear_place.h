// Where something laid over the screen, such as the ad banner, can stand without hiding the game.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/maths.h"

namespace wf {

/// A rectangle of the 2D layer, in its units, from its middle: x right, y up.
struct Area {
  Vec2 low, high;

  bool overlaps(const Area& other, float gap = 0) const;
};

/// What must stay in sight while play goes on: everything drawn of the HUD, the counters and the
/// controls, and every button that takes a finger now, one area for each. Off screen: nothing.
std::vector<Area> playersView();

/// Whether `place` lies within `screen`, `gap` inside its edges, and `gap` from all that is kept.
bool standsClear(const Area& place, const Area& screen, const std::vector<Area>& kept, float gap);

/// The middle of a place of `size` that lies wholly within `screen`, a gap from every one of
/// `kept`: the highest such place, and of those the nearest the middle of the width. Nothing
/// when there is none.
std::optional<Vec2> highestClearPlace(Vec2 size, const Area& screen, const std::vector<Area>& kept,
                                      float gap);

}  // namespace wf
