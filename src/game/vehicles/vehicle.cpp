/*
 * Tilts a vehicle's visible body, sounds its bumps, brings it back when it is stuck, and tells
 * which vehicle the player drives. Recovery checks its vehicle at each physics step and keeps a
 * trail of two places, so that `recover` can return to the older one.
 */
#include "game/vehicles/vehicle.h"

#include "engine/motion/car_controller.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/suspension.h"

namespace wf {
namespace {

constexpr float kPatience = 2.5f;
constexpr float kLongestFall = 25;
constexpr float kSafeStretch = 6;
constexpr float kAudibleBump = 2.5f;

}  // namespace

void Vehicle::onFrame() {
  const CarController& car = object().get<CarController>();
  if (brakeLights) brakeLights->setActive(car.braking());
  if (lean == 0 && swell == 0) return;

  // Turning rate times speed is the sideways acceleration; the lean is full once that reaches
  // `cornering`.
  const float pull = object().get<RigidBody>().angularVelocity.y * car.speed();
  const float wanted = -lean * glm::clamp(pull / car.handling.cornering, -1.f, 1.f);
  roll_ = glm::mix(roll_, wanted, smoothing(6, gameTime().delta));
  const auto phase = static_cast<float>(gameTime().now) + static_cast<float>(serial() % 7);
  body->setLocalEuler({swell * std::sin(phase * 1.7f), 0, roll_ + swell * std::sin(phase * 1.1f)});
}

void Vehicle::onCollisionBegin(const Contact& contact) {
  // Just the speed along the normal counts, so a scrape along a wall stays quiet. A force of 7.5
  // plays at half volume.
  const float force = glm::dot(contact.relativeVelocity, contact.normal);
  if (!bump || force < kAudibleBump || DriverSeat::drivenVehicle() != Ref<Object>(object())) return;
  bump->volume = clamp01(force / 15);
  if (!bump->isPlaying()) bump->play();
}

Handlers Recovery::handlers() const {
  static const Handler kTable[] = {{"recover", &Recovery::recover}};
  return kTable;
}

Recovery::Place Recovery::here() const {
  return {object().position(), headingOf(object().forward())};
}

void Recovery::onStep() {
  const RigidBody& body = object().get<RigidBody>();
  const Suspension& suspension = object().get<Suspension>();
  if (body.kinematic()) {
    // While something else moves the vehicle, both places follow it, so it is not sent back to
    // where that began.
    troubled_ = 0;
    return onStart();
  }
  const bool upright = object().up().y > 0.8f;
  const int grounded = suspension.groundedWheels();
  if (upright && grounded == suspension.wheels.count() &&
      glm::distance(lately_.position, object().position()) > kSafeStretch) {
    // Passing good places at 0, 7 and 14 along a road leaves `lately_` at 14 and `safe_` at 7.
    safe_ = std::exchange(lately_, here());
  }

  // Of four wheels, one on the ground is too few and two are enough.
  const bool stranded = glm::length(body.velocity) < 1.5f &&
                        (object().up().y < 0.5f || grounded * 2 < suspension.wheels.count());
  troubled_ = stranded ? troubled_ + gameTime().delta : 0;
  const bool fallen = grounded == 0 && object().position().y < lately_.position.y - kLongestFall;
  if (wedged() || troubled_ > kPatience || fallen) recover();
}

bool Recovery::wedged() {
  // Pushing at a wall is not being stuck; failing both ways is.
  const CarController& car = object().get<CarController>();
  // Real movement clears both counts, so the two directions must fail with no progress in between.
  if (std::abs(car.speed()) > 0.7f) pushedForward_ = pushedBack_ = 0;
  if (car.brake == 0 && std::abs(car.throttle) > 0.9f) {
    (car.throttle > 0 ? pushedForward_ : pushedBack_) += gameTime().delta;
  }
  return std::min(pushedForward_, pushedBack_) > kPatience;
}

void Recovery::recover() {
  object().setPosition(safe_.position + kUp * 0.5f).setEuler({0, safe_.heading, 0});
  RigidBody& body = object().get<RigidBody>();
  body.velocity = body.angularVelocity = {};
  // Were `lately_` left ahead, the next good step would make it `safe_`, right beside the trouble.
  lately_ = safe_;
  troubled_ = pushedForward_ = pushedBack_ = 0;
}

Ref<Object> DriverSeat::drivenVehicle() {
  const DriverSeat* newest = nullptr;
  for (const DriverSeat* seat : all()) {
    if (!seat->vehicle || !seat->vehicle->activeInScene()) continue;
    // Of seats taken in the same frame, the later in the list wins.
    if (!newest || seat->taken_ >= newest->taken_) newest = seat;
  }
  return newest ? newest->vehicle : nullptr;
}

void DriverSeat::onEnable() {
  Listed::onEnable();
  taken_ = gameTime().frame;
}

}  // namespace wf
