/*
 * Converts between angles, rotations and directions. Other functions here lean on two guards:
 * wrapAngle() keeps results below 360, and directionOf() turns a vector too short to have a
 * direction into zero.
 */
#include "engine/core/maths.h"

#include <cmath>

namespace wf {

Quat fromEuler(Vec3 degrees) {
  const Vec3 radians = glm::radians(degrees);
  return glm::angleAxis(radians.y, kUp) * glm::angleAxis(radians.x, kRight) *
         glm::angleAxis(radians.z, kForward);
}

Vec3 toEuler(Quat rotation) {
  const glm::dmat3 axes = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
  // The rotated axes give the angles back: forward alone fixes pitch and heading, while right and
  // up show the roll.
  const glm::dvec3 right = axes[0], up = axes[1], forward = axes[2];
  const double level = std::hypot(forward.x, forward.z);
  glm::dvec3 radians{std::atan2(-forward.y, level), 0, 0};
  if (level > 1e-5) {
    radians.y = std::atan2(forward.x, forward.z);
    radians.z = std::atan2(right.y, up.y);
  } else {
    // Straight up or down, heading and roll are the same turn; report it as heading.
    radians.y = std::atan2(-right.z, right.x);
  }
  // Rounding noise just below zero would otherwise read as almost 360.
  const auto tidy = [](double angle) {
    return std::abs(angle) < 1e-6 ? 0.f : wrapAngle(static_cast<float>(glm::degrees(angle)));
  };
  return {tidy(radians.x), tidy(radians.y), tidy(radians.z)};
}

Quat lookRotation(Vec3 direction, Vec3 up) {
  const Vec3 forward = directionOf(direction);
  if (forward == Vec3(0)) return {};
  // When up lies along forward they span no plane, so another axis stands in: looking along y, up
  // becomes x.
  if (glm::length(glm::cross(up, forward)) < 1e-4f) up = {forward.y, forward.z, forward.x};
  return glm::quatLookAtLH(forward, up);
}

float wrapAngle(float degrees) {
  // -30 becomes 330. A tiny negative angle can round to exactly 360, which the next line turns
  // into 0.
  const float wrapped = degrees - 360 * std::floor(degrees / 360);
  return wrapped >= 0 && wrapped < 360 ? wrapped : 0;
}

// From 350 to 10: -340 + 180 wraps to 200, and less 180 that is a turn of 20.
float angleBetween(float from, float to) { return wrapAngle(to - from + 180) - 180; }

float headingOf(Vec3 direction) { return glm::degrees(std::atan2(direction.x, direction.z)); }

Vec3 headingVector(float degrees) {
  return {std::sin(glm::radians(degrees)), 0, std::cos(glm::radians(degrees))};
}

Vec3 directionOf(Vec3 vector) {
  const float length = glm::length(vector);
  return length > 1e-6f ? vector / length : Vec3(0);
}

}  // namespace wf
