/*
 * Brings the player's car back to its last checkpoint after a loss, ends the level at the finish,
 * and wakes a guard while the car is in his yard. Triggers store a pose, and onFrame hands
 * returnToCheckpoint to the level controller, which restores it. The yard's triggers go through
 * setAlarm.
 */
#include "game/combat/stunt_course.h"

#include "engine/motion/animation.h"
#include "engine/physics/rigid_body.h"
#include "game/level/game_controller.h"
#include "game/level/outcome.h"

namespace wf {
namespace {

constexpr float kCelebrationSeconds = 1.5f, kDrop = 0.3f;

}  // namespace

void StuntCourse::onStart() {
  checkpoint_ = object().position();
  facing_ = object().rotation();
}

void StuntCourse::onFrame() {
  // lost_ is set only when gameover holds, so a loss registers one callback and not one in each
  // frame.
  if (!game().gameover || std::exchange(lost_, true)) return;
  levelController().whenContinued(*this, [this] { returnToCheckpoint(); });
}

void StuntCourse::onTriggerEnter(Object& other) {
  GameManager& state = game();
  if (state.gameover || state.gamewin) return;
  if (other.tag() == "checkpoint") {
    checkpoint_ = other.position();
    facing_ = other.rotation();
  } else if (other.tag() == "finish") {
    state.gamewin = true;
    suspendPlay({controls}, {.scaled = {0}});
    celebration->setActive(true);
    callLater(kCelebrationSeconds, [] { finishLevel(); });
  }
}

void StuntCourse::returnToCheckpoint() {
  // Cleared before the test below, so a car that is still lost registers again in the next frame.
  lost_ = false;
  // A car that has crashed to the ground is a wreck, and stays one.
  if (game().gameover) return;
  object().setPosition(checkpoint_ + kUp * kDrop).setRotation(facing_);
  RigidBody& body = object().get<RigidBody>();
  // Otherwise the car would carry the motion of its crash into the restart.
  body.velocity = body.angularVelocity = {};
}

void GuardedYard::onStart() {
  post_ = guard->object().position();
  setAlarm(false);
}

void GuardedYard::onTriggerEnter(Object& other) {
  if (other.tag() == "myCar") setAlarm(true);
}

void GuardedYard::onTriggerExit(Object& other) {
  if (other.tag() == "myCar") setAlarm(false);
}

void GuardedYard::setAlarm(bool alarm) {
  guard->setEnabled(alarm);
  if (!alarm) guard->object().setPosition(post_);
  guard->object().get<Animation>().setFlag("run", alarm);
}

}  // namespace wf
