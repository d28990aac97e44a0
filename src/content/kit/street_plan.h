// Finds the way about a town whose streets run along x or along z.
#pragma once

#include "engine/motion/polyline.h"

namespace wf {

struct Street {
  Vec3 from, to;  ///< Along its middle, from the lower coordinate to the higher.
  float width;

  Vec3 direction() const { return directionOf(to - from); }
  /// The point of its middle that is nearest to a place.
  Vec3 nearest(Vec3 place) const { return glm::clamp(place, from, to); }
  bool holds(Vec3 place, float margin = 0) const {
    return glm::distance(nearest(place), place) <= width / 2 + margin;
  }
};

using StreetPlan = std::vector<Street>;

/// The corners of the shortest way from a place, setting out on `heading`, to another.
/// It turns round only at the start, and only in a wide street. Throws if there is no way.
std::vector<Vec3> wayThrough(const StreetPlan& plan, Vec3 from, float heading, Vec3 to);

}  // namespace wf
