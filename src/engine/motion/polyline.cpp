/*
 * Turns corners into a list of points with the running distance to each, two arrays that grow
 * together in append(). Every question about a distance goes through sideAt(), which picks the
 * side between two neighbouring points, and the place is then worked out along that side. Closed
 * lines wrap the distance first; open ones extend their end sides.
 */
#include "engine/motion/polyline.h"

#include <algorithm>

#include "engine/scene/ref.h"

namespace wf {
namespace {

constexpr float kArcStep = glm::radians(12.f);

}  // namespace

Polyline::Polyline(const std::vector<Vec3>& corners, float rounding, bool closed)
    : closed_(closed) {
  const std::size_t count = corners.size();
  for (std::size_t i = 0; i < count; ++i) {
    if (rounding > 0 && (closed || (i > 0 && i + 1 < count))) {
      appendCorner(corners[(i + count - 1) % count], corners[i], corners[(i + 1) % count],
                   rounding);
    } else {
      append(corners[i]);
    }
  }
  if (closed && !empty()) append(points_.front());
}

void Polyline::append(Vec3 point) {
  const float step = points_.empty() ? 0 : glm::distance(points_.back(), point);
  // Points closer than this are dropped, so each side has a length and therefore a direction.
  if (!points_.empty() && step < 0.01f) return;
  distances_.push_back(points_.empty() ? 0 : distances_.back() + step);
  points_.push_back(point);
}

void Polyline::appendCorner(Vec3 before, Vec3 corner, Vec3 after, float radius) {
  const Vec3 in = directionOf(corner - before), out = directionOf(after - corner);
  // The clamp stops short of a full reversal, for which the tangent below would grow without
  // bound.
  const float turn = std::acos(glm::clamp(glm::dot(in, out), -0.999f, 1.f));
  const float room = std::min(glm::distance(before, corner), glm::distance(corner, after)) / 2;
  // How far from the corner the arc begins and ends: a right angle with radius 2 takes 2 off both
  // sides. Half the shorter side is the most, so arcs at neighbouring corners cannot overlap.
  const float cut = std::min(radius * std::tan(turn / 2), room);
  // A rational quadratic with this weight is an exact arc.
  const float weight = std::cos(turn / 2);
  // A right angle gives 90 / 12, so 8 steps. A straight corner gives one step, whose second point
  // append() drops.
  const int steps = static_cast<int>(turn / kArcStep) + 1;
  for (int step = 0; step <= steps; ++step) {
    const float t = static_cast<float>(step) / steps, u = 1 - t;
    append(corner + (out * t * t - in * u * u) * cut / (t * t + 2 * weight * t * u + u * u));
  }
}

float Polyline::wrapped(float distance) const {
  return closed_ ? glm::mod(distance, length()) : distance;
}

std::size_t Polyline::sideAt(float distance) const {
  if (empty()) throw SceneError("followed a line of fewer than two points");
  // The first and last distances are left out of the search, so anything outside the line falls to
  // an end side. With distances 0, 4 and 10, 3 gives side 0, while 4 and 12 give side 1.
  return std::upper_bound(distances_.begin() + 1, distances_.end() - 1, wrapped(distance)) -
         distances_.begin() - 1;
}

Vec3 Polyline::at(float distance) const {
  const std::size_t side = sideAt(distance);
  return points_[side] + directionAt(distance) * (wrapped(distance) - distances_[side]);
}

Vec3 Polyline::directionAt(float distance) const {
  const std::size_t side = sideAt(distance);
  return directionOf(points_[side + 1] - points_[side]);
}

Vec3 Polyline::beside(float distance, float right) const {
  const Vec3 along = directionOf(flat(at(distance + 0.1f) - at(distance - 0.1f)));
  return at(distance) + glm::cross(kUp, along) * right;
}

Polyline Polyline::shifted(float right) const {
  std::vector<Vec3> points;
  for (const float distance : distances_) points.push_back(beside(distance, right));
  return {points, 0, closed_};
}

float Polyline::nearest(Vec3 point, float from, float to) const {
  float best = from;
  for (float start = from; start < to;) {
    // The least step keeps the walk moving when rounding puts start right at the end of its side.
    const float end = start + std::max(distances_[sideAt(start) + 1] - wrapped(start), 0.01f);
    const bool runsOn = !closed_ && end >= length();
    const float along = start + glm::dot(point - at(start), directionAt(start));
    const float candidate = glm::clamp(along, start, runsOn ? to : std::min(end, to));
    if (glm::distance(at(candidate), point) < glm::distance(at(best), point)) best = candidate;
    start = runsOn ? to : end;
  }
  return best;
}

}  // namespace wf
