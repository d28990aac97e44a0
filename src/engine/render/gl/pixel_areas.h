// Rectangles of a target's pixels, kept apart from each other.
#pragma once

#include <limits>
#include <vector>

#include "engine/core/maths.h"

namespace wf::gl {

/// Pixels from `low` up to but not including `high`, counted from the lower left.
struct PixelArea {
  glm::ivec2 low{std::numeric_limits<int>::max()}, high{std::numeric_limits<int>::min()};

  bool empty() const { return glm::any(glm::lessThanEqual(high, low)); }
  /// Whether the two overlap or touch.
  bool meets(const PixelArea& other) const;
  bool holds(const PixelArea& other) const;
  long long count() const;

  bool operator==(const PixelArea&) const = default;
};

/// Areas that neither overlap nor touch: each one taken in is joined with any that it meets, and
/// beyond the most that are kept apart, with the last.
class PixelAreas {
 public:
  explicit PixelAreas(std::size_t most) : most_(most) {}

  /// False where one of them holds it already.
  bool take(PixelArea area);
  void clear() { areas_.clear(); }
  bool empty() const { return areas_.empty(); }
  long long count() const;
  auto begin() const { return areas_.begin(); }
  auto end() const { return areas_.end(); }

 private:
  std::vector<PixelArea> areas_;
  std::size_t most_;
};

}  // namespace wf::gl
