#pragma once

#include <vector>

#include "engine/core/maths.h"

namespace wf {

/// A line through points, measured by the distance along it. A closed one goes round and round;
/// an open one runs straight on past its ends.
class Polyline {
 public:
  Polyline() = default;
  /// Corners are cut to arcs of `rounding` radius, as far as the sides have room.
  Polyline(const std::vector<Vec3>& corners, float rounding = 0, bool closed = false);

  /// A closed line ends on its first point.
  const std::vector<Vec3>& points() const { return points_; }
  bool closed() const { return closed_; }
  bool empty() const { return points_.size() < 2; }
  float length() const { return empty() ? 0 : distances_.back(); }

  Vec3 at(float distance) const;
  Vec3 directionAt(float distance) const;
  /// The point that far along and that far to the right of the line.
  Vec3 beside(float distance, float right) const;
  /// The line that runs that far to the right of this one.
  Polyline shifted(float right) const;
  /// The distance, between `from` and `to`, at which the line passes nearest to a point.
  float nearest(Vec3 point, float from, float to) const;
  float nearest(Vec3 point) const { return nearest(point, 0, length()); }

 private:
  void append(Vec3 point);
  void appendCorner(Vec3 before, Vec3 corner, Vec3 after, float radius);
  float wrapped(float distance) const;
  std::size_t sideAt(float distance) const;

  std::vector<Vec3> points_;
  std::vector<float> distances_;
  bool closed_ = false;
};

}  // namespace wf
