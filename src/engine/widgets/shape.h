// Flat shapes for the Painter, with y up:
//
//   const Shape key = ring({0, 1}, 0.5f, 0.2f) | line({0, 0.5f}, {0, -1}, 0.2f);
#pragma once

#include <functional>
#include <vector>

#include "engine/core/maths.h"

namespace wf {

/// A region of the plane, given by the distance to its edge: negative inside, and never more than
/// the true distance.
struct Shape {
  std::function<float(Vec2)> distance;

  Shape moved(Vec2 offset) const;
  Shape turned(float degrees) const;  ///< Anticlockwise about the origin.
  Shape scaled(float factor) const;   ///< About the origin.
  Shape mirrored() const;             ///< Left for right.
  /// Wider all round, which also rounds the corners; narrower for a negative amount.
  Shape grown(float amount) const;
  /// A band of that width along the edge.
  Shape edge(float width) const;
};

Shape operator|(Shape a, Shape b);  ///< Either.
Shape operator&(Shape a, Shape b);  ///< Both.
Shape operator-(Shape a, Shape b);  ///< The first without the second.

namespace shape {

Shape everywhere();
Shape circle(Vec2 centre, float radius);
Shape ring(Vec2 centre, float radius, float width);
Shape ellipse(Vec2 centre, Vec2 radii);
Shape box(Vec2 centre, Vec2 size, float cornerRadius = 0);
Shape polygon(std::vector<Vec2> corners);
Shape star(Vec2 centre, float outerRadius, float innerRadius, int points = 5);
/// A stroke with round ends through the points.
Shape path(std::vector<Vec2> points, float width);
Shape line(Vec2 from, Vec2 to, float width);
/// A stroke that bends toward `control`.
Shape curve(Vec2 from, Vec2 control, Vec2 to, float width);
/// A stroke along part of a circle; the angles are anticlockwise from the x axis.
Shape arc(Vec2 centre, float radius, float fromDegrees, float toDegrees, float width);

}  // namespace shape

/// The point at that distance from the origin, anticlockwise from the x axis.
Vec2 polar(float radius, float degrees);

}  // namespace wf
