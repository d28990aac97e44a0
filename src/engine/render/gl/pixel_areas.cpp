/*
 * Does the sums on rectangles of pixels and gathers them into a bounded set, in which take
 * replaces the areas that a new one meets by the rectangle round them all.
 */
#include "engine/render/gl/pixel_areas.h"

#include <algorithm>

namespace wf::gl {

// Sharing an edge is enough: 0 up to 4 meets 4 up to 8, though no pixel lies in both.
bool PixelArea::meets(const PixelArea& other) const {
  return glm::all(glm::lessThanEqual(low, other.high)) &&
         glm::all(glm::lessThanEqual(other.low, high));
}

bool PixelArea::holds(const PixelArea& other) const {
  return glm::all(glm::lessThanEqual(low, other.low)) &&
         glm::all(glm::lessThanEqual(other.high, high));
}

long long PixelArea::count() const {
  // The test also keeps out the default area, whose high minus low would overflow an int.
  return empty() ? 0 : static_cast<long long>(high.x - low.x) * (high.y - low.y);
}

bool PixelAreas::take(PixelArea area) {
  if (area.empty() || std::ranges::any_of(areas_, [&](auto& it) { return it.holds(area); })) {
    return false;
  }
  const auto join = [&](const PixelArea& other) {
    area.low = glm::min(area.low, other.low), area.high = glm::max(area.high, other.high);
  };
  for (auto met = areas_.begin(); met != areas_.end();) {
    if (met->meets(area)) {
      join(*met);
      areas_.erase(met);
      met = areas_.begin();  // The larger area may meet those passed over.
    } else {
      ++met;
    }
  }
  if (areas_.size() == most_) {
    join(areas_.back());
    areas_.pop_back();
  }
  areas_.push_back(area);
  return true;
}

long long PixelAreas::count() const {
  long long count = 0;
  for (const PixelArea& area : areas_) count += area.count();
  return count;
}

}  // namespace wf::gl
