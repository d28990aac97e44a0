/*
 * Drives the enemy cars and refills their slots. In each step Hunter places a goal object that its
 * CarDriver chases, choosing between a pass near the prey, a charge at it, and waiting; wayAround
 * bends the course past obstacles. Reinforcements runs one endless routine that walks round the
 * slots and spawns a car for an empty one once play is on and a gate is free.
 */
#include "game/combat/opponents.h"

#include "engine/core/random.h"
#include "engine/motion/car_driver.h"
#include "engine/physics/physics.h"
#include "game/combat/wrecks.h"

namespace wf {
namespace {

constexpr float kSight = 14, kEyeHeight = 0.8f;
constexpr float kChargeSeconds = 6, kChargeHaste = 1.35f;
constexpr float kParked = 1, kSiegeAfter = 2, kSiegeRange = 15;
constexpr float kShortestPass = 30, kLongestPassSeconds = 7, kArrived = 6;
constexpr float kGateRoom = 7;

bool isClear(Object& car, float heading, float reach, Ref<Object> target) {
  // Three parallel rays, 1.3 units apart, sweep a lane about as wide as a car; one blocked ray
  // rules the heading out.
  return std::ranges::none_of(std::array{-1.3f, 0.f, 1.3f}, [&](float side) {
    const Vec3 eye = car.position() + kUp * kEyeHeight + headingVector(heading + 90) * side;
    const auto hit = raycast({eye, headingVector(heading)}, reach, {.ignoring = car});
    // A surface that faces mostly upwards is ground or a ramp, which can be driven over.
    if (!hit || hit->normal.y > 0.5f) return false;
    Object& thing = hit->collider->object();
    // A body without a CarController can be pushed aside, so it does not block.
    const bool loose = thing.tryGet<RigidBody>() && !thing.tryGet<CarController>();
    return !loose && target != Ref<Object>(thing);
  });
}

}  // namespace

Vec3 wayAround(Object& car, Vec3 goal, Ref<Object> target) {
  const Vec3 gap = flat(goal - car.position());
  // The rays stop at the goal when it is nearer than 14 units, so a wall behind it does not count.
  const float reach = std::min(glm::length(gap), kSight), direct = headingOf(gap);
  const float side = angleBetween(direct, headingOf(car.forward())) < 0 ? -1 : 1;
  // Small turns come first, starting on the side picked above. With a direct heading of 90 and
  // side -1 the order is 90, 70, 110, 50, 130, 25, 155.
  for (const float turn : {0, 20, -20, 40, -40, 65, -65}) {
    const float heading = direct + turn * side;
    if (!isClear(car, heading, reach, target)) continue;
    return turn == 0 ? goal : car.position() + headingVector(heading) * kSight;
  }
  // With all seven headings blocked the car makes straight for the goal.
  return goal;
}

void Hunter::onStart() {
  goal_ = makeObject("HunterGoal");
  breakOff();
}

void Hunter::onDestroy() {
  // The goal is an object of its own, not part of the car, and would otherwise outlive it.
  if (goal_) goal_->destroy();
}

void Hunter::onStep() {
  if (!goal_) return;
  CarDriver& driver = object().get<CarDriver>();
  const RigidBody& quarry = prey->get<RigidBody>();
  const bool hunting = game().inPlay() && !quarry.kinematic();
  driver.target = goal_;
  // A driver who is switched off at a standstill would never get the car rolling again.
  if (!driver.enabled()) driver.onStep();
  const bool parked = besiegesParkedPrey && glm::length(quarry.velocity) < kParked;
  // Any movement of the prey starts the count again, so a siege needs more than 2 seconds of
  // standstill in one go.
  preyParked_ = parked ? preyParked_ + gameTime().delta : 0;
  const bool besieging = preyParked_ > kSiegeAfter &&
                         glm::distance(prey->position(), object().position()) < kSiegeRange;
  if (!hunting || besieging) {
    driver.course.speed = 0;
    // A goal straight ahead keeps the wheels straight. The return below also freezes the charge
    // and pass timers during the wait.
    goal_->setPosition(object().toWorld(kForward * kSight));
    return;
  }

  untilCharge_ -= gameTime().delta;
  // The timer runs on below zero, and its span from 0 to -6 is the charge itself.
  if (untilCharge_ < -kChargeSeconds) breakOff();
  passLeft_ -= gameTime().delta;
  if (passLeft_ <= 0 || glm::distance(passEnd_, object().position()) < kArrived) planPass();
  const bool charging = untilCharge_ < 0;
  driver.course.speed = charging ? speed * kChargeHaste : speed;
  // Naming the prey as target lets a charge run into it; on a pass it is an obstacle like any
  // other car.
  goal_->setPosition(charging ? wayAround(object(), prey->position(), prey)
                              : wayAround(object(), passEnd_));
}

void Hunter::onCollisionBegin(const Contact& contact) {
  if (untilCharge_ < 0 && prey == Ref<Object>(contact.otherBody)) breakOff();
}

// With chargeEvery at 10 the next charge comes 6 to 14 seconds after this call.
void Hunter::breakOff() { untilCharge_ = chargeEvery * rng().between(0.6f, 1.4f); }

void Hunter::planPass() {
  constexpr int kTries = 6;
  passLeft_ = kLongestPassSeconds;
  // Looks for an end more than 30 units from the car, so that a pass has some length; after six
  // tries the last one stands.
  for (int tries = 0; tries < kTries; ++tries) {
    const Vec3 out =
        flat(prey->position() - centre) + headingVector(rng().between(0, 360)) * standOff;
    // Pulled back to the ring: an end 48 units from the centre becomes 40 with the default radius.
    passEnd_ = centre + directionOf(out) * std::min(glm::length(out), ringRadius);
    if (glm::distance(passEnd_, object().position()) > kShortestPass) return;
  }
}

Routine Reinforcements::keepFilled() {
  const auto taken = [](const EnemySlot& slot) { return bool(findTagged(slot.tag)); };
  game().totalenemy = std::ranges::count_if(kEnemySlots, taken);
  for (std::size_t slot = 0;; slot = (slot + 1) % kEnemySlots.size()) {
    // Waiting a frame per slot keeps this loop from spinning forever within one frame when all
    // slots are taken.
    co_await nextFrame();
    if (taken(kEnemySlots[slot])) continue;
    co_await afterSeconds(interval);
    while (!game().inPlay() || !freeGate()) co_await nextFrame();
    // Nothing is awaited since the loop's test, so the gate found there is still free.
    const Ref<Object> gate = freeGate();
    spawn(cars[slot], gate->position(), gate->rotation());
    ++game().totalenemy;
  }
}

Ref<Object> Reinforcements::freeGate() const {
  Refs<Object> free = gates;
  std::erase_if(free, [](Ref<Object> gate) {
    return std::ranges::any_of(kEnemySlots, [&](const EnemySlot& slot) {
      const Ref<Object> car = findTagged(slot.tag);
      return car && glm::distance(car->position(), gate->position()) < kGateRoom;
    });
  });
  // The maximum of an empty range is undefined, so an empty Ref tells keepFilled to go on waiting.
  if (free.empty()) return {};
  return std::ranges::max(free, {}, [this](Ref<Object> gate) {
    return glm::distance(gate->position(), player->position());
  });
}

}  // namespace wf
