/*
 * Builds shapes as closures over distance functions. Moving, turning, scaling or mirroring a shape
 * applies the inverse to the point and asks the inner function, while unions and intersections
 * take the smaller or larger distance. Curves and arcs are sampled into points and become paths.
 * Each wrapper holds its own copy of what it wraps, so a shape may outlive its parts.
 */
#include "engine/widgets/shape.h"

#include <limits>

namespace wf {
namespace {

constexpr int kCurveSteps = 20;

float squaredDistanceToSegment(Vec2 point, Vec2 from, Vec2 to) {
  const Vec2 along = to - from;
  // Clamping keeps the nearest point on the segment: from (0, 0) to (10, 0), the point (13, 4)
  // gives t = 1 and a squared distance of 25. The floor stops a segment of no length from dividing
  // by zero.
  const float t = clamp01(glm::dot(point - from, along) / std::max(glm::dot(along, along), 1e-12f));
  const Vec2 gap = point - from - along * t;
  return glm::dot(gap, gap);
}

// Compares squares, so that one root is enough. With fewer than two points there is no segment,
// and the result is huge.
float distanceToPath(Vec2 point, const std::vector<Vec2>& points) {
  float nearest = std::numeric_limits<float>::max();
  for (std::size_t i = 1; i < points.size(); ++i) {
    nearest = std::min(nearest, squaredDistanceToSegment(point, points[i - 1], points[i]));
  }
  return std::sqrt(nearest);
}

/// The points of a curve whose parameter runs from 0 to 1.
std::vector<Vec2> sample(const std::function<Vec2(float)>& pointAt) {
  std::vector<Vec2> points;
  for (int i = 0; i <= kCurveSteps; ++i) points.push_back(pointAt(float(i) / kCurveSteps));
  return points;
}

}  // namespace

Vec2 polar(float radius, float degrees) {
  return radius * Vec2(std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees)));
}

Shape Shape::moved(Vec2 offset) const {
  return {[inner = distance, offset](Vec2 p) { return inner(p - offset); }};
}

Shape Shape::turned(float degrees) const {
  return {[inner = distance, axis = polar(1, degrees)](Vec2 p) {
    return inner({glm::dot(p, axis), p.y * axis.x - p.x * axis.y});
  }};
}

Shape Shape::scaled(float factor) const {
  // The result is scaled back into a distance: a unit circle scaled by 3 gives (2 - 1) * 3 = 3 at
  // (6, 0). The factor must be positive.
  return {[inner = distance, factor](Vec2 p) { return inner(p / factor) * factor; }};
}

Shape Shape::mirrored() const {
  return {[inner = distance](Vec2 p) { return inner({-p.x, p.y}); }};
}

Shape Shape::grown(float amount) const {
  return {[inner = distance, amount](Vec2 p) { return inner(p) - amount; }};
}

Shape Shape::edge(float width) const {
  return {[inner = distance, width](Vec2 p) { return std::abs(inner(p)) - width / 2; }};
}

Shape operator|(Shape a, Shape b) {
  return {[a = std::move(a), b = std::move(b)](Vec2 p) {
    return std::min(a.distance(p), b.distance(p));
  }};
}

Shape operator&(Shape a, Shape b) {
  return {[a = std::move(a), b = std::move(b)](Vec2 p) {
    // Beyond a corner this may be less than the true distance, but not more, which is what the
    // Painter's runs need.
    return std::max(a.distance(p), b.distance(p));
  }};
}

Shape operator-(Shape a, Shape b) {
  return std::move(a) & Shape{[b = std::move(b)](Vec2 p) { return -b.distance(p); }};
}

namespace shape {

Shape everywhere() {
  // Deep enough that subtracting a shape leaves just that shape's distance negated, down to 1000
  // units inside it.
  return {[](Vec2) { return -1e3f; }};
}

Shape circle(Vec2 centre, float radius) {
  return {[=](Vec2 p) { return glm::distance(p, centre) - radius; }};
}

Shape ring(Vec2 centre, float radius, float width) { return circle(centre, radius).edge(width); }

Shape ellipse(Vec2 centre, Vec2 radii) {
  // Multiplying by the smaller radius errs low: with radii (4, 2), the point (8, 0) gives 2 where
  // the true distance is 4.
  return {
      [=](Vec2 p) { return (glm::length((p - centre) / radii) - 1) * std::min(radii.x, radii.y); }};
}

Shape box(Vec2 centre, Vec2 size, float cornerRadius) {
  return {[=](Vec2 p) {
    const Vec2 out = glm::abs(p - centre) - size / 2.f + cornerRadius;
    // The first term measures from outside, the second from inside. A box of size (4, 2) with
    // square corners gives 5 at (5, 5) and -1 at its centre.
    return glm::length(glm::max(out, 0.f)) + std::min(std::max(out.x, out.y), 0.f) - cornerRadius;
  }};
}

Shape polygon(std::vector<Vec2> corners) {
  // Repeating the first corner closes the outline. There must be at least one corner.
  corners.push_back(corners.front());
  return {[corners = std::move(corners)](Vec2 p) {
    bool inside = false;
    for (std::size_t i = 1; i < corners.size(); ++i) {
      const Vec2 a = corners[i - 1], b = corners[i];
      // Only edges that straddle the point's height count, so level edges drop out and the
      // division below is never by zero. Each crossing to the right flips `inside`.
      if ((a.y > p.y) == (b.y > p.y)) continue;
      inside ^= p.x < glm::mix(a.x, b.x, (p.y - a.y) / (b.y - a.y));
    }
    return distanceToPath(p, corners) * (inside ? -1 : 1);
  }};
}

Shape star(Vec2 centre, float outerRadius, float innerRadius, int points) {
  std::vector<Vec2> corners;
  for (int i = 0; i < 2 * points; ++i) {
    // Outer and inner corners alternate from the top; five points make steps of 36 degrees.
    corners.push_back(centre + polar(i % 2 ? innerRadius : outerRadius, 90 + 180.f * i / points));
  }
  return polygon(std::move(corners));
}

Shape path(std::vector<Vec2> points, float width) {
  return {[points = std::move(points), width](Vec2 p) {
    return distanceToPath(p, points) - width / 2;
  }};
}

Shape line(Vec2 from, Vec2 to, float width) { return path({from, to}, width); }

Shape curve(Vec2 from, Vec2 control, Vec2 to, float width) {
  // Capturing by reference is enough, since sample() finishes with it before the function returns.
  const auto pointAt = [&](float t) {
    return glm::mix(glm::mix(from, control, t), glm::mix(control, to, t), t);
  };
  return path(sample(pointAt), width);
}

Shape arc(Vec2 centre, float radius, float fromDegrees, float toDegrees, float width) {
  const auto pointAt = [&](float t) {
    return centre + polar(radius, glm::mix(fromDegrees, toDegrees, t));
  };
  return path(sample(pointAt), width);
}

}  // namespace shape
}  // namespace wf
