/*
 * Drives the ice-cream cycle from flags that the button handlers set and onFrame reads, and keeps
 * code-moved objects out of solid things. Fender needs no word from the mover: it compares the
 * object's position with the last one it accepted, and corrects the difference.
 */
#include "game/vehicles/cycle_drive.h"

#include "engine/motion/animation.h"
#include "engine/physics/physics.h"
#include "engine/scene/world.h"

namespace wf {
namespace {

constexpr std::string_view kCycle = "ice cram cycle";
constexpr float kRidingSpeed = 2, kWheelSpin = 150, kTurnPerFrame = 0.8f;

}  // namespace

Handlers CapsuleManController1::handlers() const {
  using Self = CapsuleManController1;
  static const Handler kTable[] = {
      {"movedown", &Self::movedown}, {"moveup", &Self::moveup},       {"leftdown", &Self::leftdown},
      {"leftup", &Self::leftup},     {"rightdown", &Self::rightdown}, {"rightup", &Self::rightup},
      {"stop", &Self::stop}};
  return kTable;
}

void CapsuleManController1::onFrame() {
  if (move1) {
    logDebug("left");
    speed1 = kRidingSpeed;
    namedObject(kCycle).translate(kForward * (speed1 * gameTime().delta));
  }
  if (right1) {
    logDebug("left1");
    namedObject(kCycle).get<Animation>().play("Ice cream Cycle");
    steer(1);
  }
  if (left1) {
    logDebug("right");
    steer(-1);
  }
}

void CapsuleManController1::steer(float side) {
  speed = kWheelSpin;
  object().turn(kUp * (side * kTurnPerFrame));
  for (const char* wheel : {"Plane033", "Plane034"}) {
    namedObject(wheel).turn(kRight * (speed * gameTime().delta));
  }
}

void CapsuleManController1::leftdown() {
  logDebug("left1");
  left1 = true;
}

void CapsuleManController1::leftup() {
  logDebug("left2");
  left1 = false;
}

void CapsuleManController1::rightdown() {
  right1 = true;
  logDebug("right");
}

void CapsuleManController1::rightup() {
  right1 = false;
  logDebug("right1");
}

void Fender::onFrame() {
  Vec3 step = object().position() - last_;
  if (step == Vec3()) return;
  if (const std::optional<Vec3> normal = obstacle(step)) {
    // Removes the part of the step that runs into the surface: (3, 0, 4) against a normal of (0,
    // 0, -1) leaves (3, 0, 0). If that is blocked too, as in a corner, the object goes back to
    // last_.
    step -= *normal * glm::dot(step, *normal);
    if (obstacle(step)) step = {};
  }
  object().setPosition(last_ += step);
}

std::optional<Vec3> Fender::obstacle(Vec3 step) const {
  // So short a step has no dependable direction to probe.
  if (glm::length(step) < 1e-4f) return {};
  // Straight ahead comes first, so a head-on hit decides the normal before the side feelers do.
  for (const float angle : {0.f, -20.f, 20.f, -45.f, 45.f, -75.f, 75.f}) {
    const Ray feeler{last_ + kUp * radius_, headingVector(headingOf(step) + angle)};
    const auto hit = raycast(feeler, radius_ + glm::length(step), {.ignoring = object()});
    // A surface that the step merely runs along gives a product near 0 and does not count;
    // otherwise the slide would be blocked by the very wall it follows.
    if (hit && glm::dot(hit->normal, directionOf(step)) < -0.05f)
      return directionOf(flat(hit->normal));
  }
  return {};
}

}  // namespace wf
