// Space is left-handed: x right, y up, z forward. Angles are in degrees.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace wf {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Quat = glm::quat;

inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr float kPi = 3.14159265358979f;

struct Ray {
  Vec3 origin;
  Vec3 direction;  ///< Of unit length.

  Vec3 at(float distance) const { return origin + direction * distance; }
};

/// A rectangle given by its lower left corner and its size.
struct Rect {
  float x = 0, y = 0, width = 1, height = 1;

  bool operator==(const Rect&) const = default;
};

/// The rotation that turns about z, then x, then y.
Quat fromEuler(Vec3 degrees);
/// The inverse of fromEuler, each angle in [0, 360).
Vec3 toEuler(Quat rotation);
/// The rotation whose forward axis points along `direction`.
Quat lookRotation(Vec3 direction, Vec3 up = kUp);

/// The same angle in [0, 360).
float wrapAngle(float degrees);
/// The shortest turn from one angle to another, in [-180, 180).
float angleBetween(float from, float to);
/// The angle about y at which the forward axis points along `direction`.
float headingOf(Vec3 direction);
/// The level unit vector that has this heading.
Vec3 headingVector(float degrees);

/// `vector` at unit length, or zero when it has no direction.
Vec3 directionOf(Vec3 vector);
/// `vector` without its height.
inline Vec3 flat(Vec3 vector) { return {vector.x, 0, vector.z}; }

inline float clamp01(float value) { return glm::clamp(value, 0.f, 1.f); }
/// `value` moved toward `target` by no more than `step`.
inline float moveToward(float value, float target, float step) {
  return value + glm::clamp(target - value, -step, step);
}
/// How much of a gap closes in `seconds` at `rate` per second, the same at any frame rate.
inline float smoothing(float rate, float seconds) { return 1 - std::exp(-rate * seconds); }

}  // namespace wf
