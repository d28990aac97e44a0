/*
 * Turns steering, throttle and brake into a steer angle, a drive force and a brake force for the
 * wheels of the Suspension, once a step. The signed speed along the car's length decides whether
 * the throttle pushes or brakes, how hard it still pushes and how far the wheels may turn. A body
 * that is not kinematic is also helped upright when it leans.
 */
#include "engine/motion/car_controller.h"

#include "engine/physics/rigid_body.h"
#include "engine/physics/suspension.h"

namespace wf {
namespace {

constexpr float kMphPerUnit = 2.23694f;
constexpr float kSteeringRate = 6;
constexpr float kStill = 0.02f;
/// Leaning further than this, a car is helped back onto its wheels.
constexpr float kSafeTilt = 0.45f;

void steady(RigidBody& body, float seconds) {
  const Vec3 up = body.object().up(), lean = glm::cross(up, kUp);
  // The length of `lean` is the sine of the tilt, so help begins at about 27 degrees and ends at
  // about 78, where up.y drops below 0.2.
  if (up.y < 0.2f || glm::length(lean) < kSafeTilt) return;
  const Vec3 axis = glm::normalize(lean);
  // Below zero only while it tips further over; a spin back towards upright is not damped.
  const float tipping = std::min(0.f, glm::dot(body.angularVelocity, axis));
  body.angularVelocity += axis * (4 * seconds - tipping * smoothing(10, seconds));
}

}  // namespace

float CarController::speed() const {
  return glm::dot(object().get<RigidBody>().velocity, object().forward());
}

float CarController::speedMph() const {
  const float pace = std::abs(speed());
  return pace < kStill ? 0 : pace * kMphPerUnit;
}

float CarController::lock() const {
  const float pace = speed();
  // On a circle tan(angle) = wheelbase / radius, and the sideways pull is pace * pace / radius.
  // With the default handling the full 36 degrees last up to a pace of about 6.3, and at 22 about
  // 3.4 are left.
  return std::min(handling.lock,
                  glm::degrees(std::atan2(handling.wheelbase * handling.cornering, pace * pace)));
}

void CarController::onDisable() { work(0, 0, 0); }

void CarController::work(float steer, float drive, float hold) {
  RigidBody& body = object().get<RigidBody>();
  Array<Wheel>& wheels = object().get<Suspension>().wheels;
  const float seconds = gameTime().delta, pace = speed();
  if (drive * pace < 0 && std::abs(pace) > kRolling) hold = std::max(hold, std::abs(drive));
  const float limit = drive < 0 ? handling.reverseSpeed : handling.topSpeed;
  const float share = std::abs(pace) / limit;
  // At half the limit 3/4 of the acceleration is left, and at the limit none.
  const float push = hold > 0 ? 0 : drive * handling.acceleration * (1 - share * share);
  // With no pedal down it stops, and then holds on a slope.
  const float idle = std::abs(pace) < kRolling ? handling.braking / 2 : handling.coasting;

  turned_ = moveToward(turned_, glm::clamp(steer, -1.f, 1.f), kSteeringRate * seconds);
  // Wheels at the back have to turn the other way to bring the nose round to the same side.
  const float angle = turned_ * lock() * (handling.rearSteering ? -1 : 1);
  const float load = body.mass / wheels.count();
  for (Wheel& wheel : wheels) {
    wheel.steer = (wheel.hub.z < 0) == handling.rearSteering ? angle : 0;
    wheel.drive = push * load;
    wheel.brake = std::max(hold * handling.braking, idle) * load;
  }
  if (!body.kinematic()) steady(body, seconds);
}

}  // namespace wf
