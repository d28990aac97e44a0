/*
 * Runs the tank held in the game state. One component drains it, and at zero takes the controls
 * away and schedules the loss; the other halts the vehicle at a pickup, fills the tank and gives
 * play back after 4.5 seconds. Pickups taken wait in a queue, each returning 30 seconds after the
 * drive resumes.
 */
#include "game/vehicles/fuel.h"

#include "engine/motion/animation.h"
#include "engine/physics/rigid_body.h"
#include "engine/widgets/sprite.h"
#include "game/level/game_controller.h"
#include "game/level/outcome.h"

namespace wf {
namespace {

constexpr float kFillingSeconds = 4.5f, kPickupAwaySeconds = 30;

const ControlBlock kDrivingControls{.scaled = {2, 3}, .pads = {0, 1}, .switched = {4, 5}};

void showLevel(Object& bar) { bar.get<Sprite>().clip = {0, 0, clamp01(game().fuelamount), 1}; }

}  // namespace

Handlers fuel::handlers() const {
  static const Handler kTable[] = {{"wait1", &fuel::wait1}};
  return kTable;
}

void fuel::onFrame() {
  // At the default speed a frame takes 0.00025 of the tank, so a full one lasts 4000 frames.
  game().fuelamount -= speed * 0.01f;
  showLevel(*filling);
  // The fuelend flag, set in controlof, keeps the loss from starting again in the next empty
  // frame.
  if (game().fuelamount <= 0 && !game().fuelend) controlof();
}

void fuel::controlof() {
  GameManager& state = game();
  levelController().takeAway(controls, kDrivingControls);
  levelController().whenContinued(*this, [] { game().fuelamount = 1; });
  setHudShown(false);
  state.b_IsTimeEnable = false;
  state.gameover = state.fuelend = true;
  callLater(0.25f, &fuel::wait);
}

void fuel::wait() {
  // A Continue after a time over may have filled the tank meanwhile.
  if (game().fuelend) failLevel(Failure::kGameOver);
}

void Fuelanimation::onTriggerEnter(Object& other) {
  if (other.tag() != "fuel") return;
  whenInPlay(*this, [this, pickup = Ref<Object>(other)] {
    off();
    fuleobj = pickup->setActive(false);
    away_.push_back(fuleobj);
  });
}

void Fuelanimation::off() {
  // A kinematic body ignores forces, so the vehicle holds still while it fills up.
  object().get<RigidBody>().setKinematic(true);
  suspendPlay(controls, kDrivingControls);
  fuelani->setActive(true).get<Animation>().play();
  game().fuelamount = 1;
  showLevel(*fuelbar);
  callLater(kFillingSeconds, &Fuelanimation::onn);
}

void Fuelanimation::onn() {
  resumePlay(controls, kDrivingControls);
  fuelani->setActive(false);
  object().get<RigidBody>().setKinematic(false);
  callLater(kPickupAwaySeconds, &Fuelanimation::obj);
}

void Fuelanimation::obj() {
  // The delays are all equal and run out in the order of the pickups, so the front of the queue is
  // the one due.
  if (away_.empty()) return;
  away_.front()->setActive(true);
  away_.pop_front();
}

}  // namespace wf
