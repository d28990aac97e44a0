#include "engine/motion/pilot.h"

#include "engine/physics/rigid_body.h"

namespace wf {
namespace {

// Shares of what the car can do, which leave room for a slow hand on the controls.
constexpr float kCorneringUsed = 0.55f, kBrakingUsed = 0.35f;
constexpr float kYawRate = 0.55f;  ///< Radians a second; the steering cannot keep up with more.
constexpr float kLost = 15;        ///< Further than this from its place on the line, it joins anew.
constexpr float kCloseEnough = 0.3f;
constexpr float kPatience = 1.5f, kBackingSeconds = 1.4f, kBackingSpeed = 4;

/// The middle of the axle that does not steer: the one point that never moves sideways.
Vec3 pivotOf(const CarController& car) {
  const float half = car.handling.wheelbase / 2;
  return car.object().position() +
         car.object().forward() * (car.handling.rearSteering ? half : -half);
}

/// The curvature, to the right, of the arc on which the car would pass through a point.
float arcThrough(const CarController& car, Vec3 point) {
  const Vec3 gap = flat(point - pivotOf(car));
  return 2 * glm::dot(gap, car.object().right()) / std::max(glm::dot(gap, gap), 0.01f);
}

float speedInBend(const Handling& handling, float curvature) {
  const float radius = 1 / std::max(std::abs(curvature), 1e-4f);
  return std::min(std::sqrt(handling.cornering * kCorneringUsed * radius), 1 + kYawRate * radius);
}

float speedToSlowFrom(const Handling& handling, float endSpeed, float distance) {
  return std::sqrt(endSpeed * endSpeed + 2 * handling.braking * kBrakingUsed * distance);
}

Pilot::Advice headFor(const CarController& car, Vec3 point, float speed) {
  float curvature = arcThrough(car, point);
  if (glm::dot(point - pivotOf(car), car.object().forward()) * speed < 0) {
    curvature = std::copysign(1 / car.handling.wheelbase, curvature);  // Behind it: turn round.
  }
  const float angle = glm::degrees(std::atan(curvature * car.handling.wheelbase));
  const float limit = speedInBend(car.handling, curvature);
  return {glm::clamp(angle / car.lock(), -1.f, 1.f), glm::clamp(speed, -limit, limit)};
}

float safeSpeed(const Handling& handling, const Course& course, float progress) {
  constexpr float kSpan = 5;
  const Polyline& line = course.line;
  float speed = course.speed;
  for (float ahead = 0; speedToSlowFrom(handling, 0, ahead) < speed; ahead += kSpan / 2) {
    const float turn = angleBetween(headingOf(line.directionAt(progress + ahead)),
                                    headingOf(line.directionAt(progress + ahead + kSpan)));
    const float bendSpeed = speedInBend(handling, glm::radians(turn) / kSpan);
    speed = std::min(speed, speedToSlowFrom(handling, bendSpeed, ahead));
  }
  if (!course.stop) return speed;
  const float left = std::max(line.length() - progress, 0.f);
  return std::min({speed, speedToSlowFrom(handling, 0, left), 0.6f + left});
}

}  // namespace

Pilot::Advice Pilot::follow(const CarController& car, const Course& course, float seconds) {
  const Polyline& line = course.line;
  const Vec3 here = car.object().position();
  const bool lost = !progress_ || glm::distance(line.at(*progress_), here) > kLost;
  progress_ = lost ? line.nearest(here) : line.nearest(here, *progress_ - 3, *progress_ + 6);
  const bool atEnd = !line.closed() && *progress_ > line.length() - kCloseEnough;
  arrived_ = atEnd && (!course.stop || std::abs(car.speed()) < kCloseEnough);
  if (atEnd && course.stop) return {};

  const float direction = course.reverse ? -1 : 1;
  const float lead = glm::dot(pivotOf(car) - here, car.object().forward()) * direction;
  const float sight = 1.5f + car.handling.wheelbase / 2 + std::abs(car.speed()) * 0.45f;
  const float speed = safeSpeed(car.handling, course, *progress_) * direction;
  return unstuck(car, headFor(car, line.at(*progress_ + lead + sight), speed), seconds);
}

Pilot::Advice Pilot::chase(const CarController& car, Vec3 target, float speed, float seconds) {
  // A target inside the turning circle would be orbited for ever.
  const float tightest = std::tan(glm::radians(car.handling.lock)) / car.handling.wheelbase;
  if (backing_ <= 0 && std::abs(arcThrough(car, target)) > tightest * 1.1f) {
    backing_ = kBackingSeconds;
  }
  return unstuck(car, headFor(car, target, speed), seconds);
}

Pilot::Advice Pilot::unstuck(const CarController& car, Advice advice, float seconds) {
  const bool held = car.object().get<RigidBody>().kinematic();
  const bool stalled = !held && std::abs(advice.speed) > 0.5f && std::abs(car.speed()) < 0.4f;
  stalled_ = stalled && backing_ <= 0 ? stalled_ + seconds : 0;
  if (stalled_ > kPatience) backing_ = kBackingSeconds;
  if (backing_ <= 0) return advice;
  backing_ -= seconds;
  return {-std::copysign(1.f, advice.steering), -std::copysign(kBackingSpeed, advice.speed)};
}

}  // namespace wf
