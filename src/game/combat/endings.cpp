/*
 * Turns the state of a car level into its ending. playerwin polls the shared game state for enough
 * kills or an empty bar, gameover waits for a trigger to touch the road, and PlayerHealth lowers
 * the shared health on contact. The first two set a flag in the game state, suspend the controls
 * and announce the result through a delayed call. raiseGameOver serves the losses that can be
 * continued, and popcheck in the game state makes it yield to one already up.
 */
#include "game/combat/endings.h"

#include "engine/motion/car_driver.h"
#include "engine/physics/rigid_body.h"
#include "game/combat/wrecks.h"
#include "game/level/game_controller.h"
#include "game/level/outcome.h"

namespace wf {
namespace {

constexpr float kDialogDelay = 0.5f, kSlotLockSeconds = 2;
constexpr int kCarsWithWrecks = 4;
constexpr float kWreckSeconds = 5, kOutOfSight = 100;
constexpr float kFastMph = 30;
constexpr int kFirstCrowdedLevel = 8;  ///< From here on there are more cars, and each hurts less.

const ControlBlock kAllControls{.scaled = {0, 1, 2, 3, 4}, .switched = {5, 6, 7, 8}};
// Index 8 is left out, so that control stays as it is when playerwin loses.
const ControlBlock kAllButLast{.scaled = {0, 1, 2, 3, 4}, .switched = {5, 6, 7}};

/// Swaps the vehicle for a wreck at `where`, if the chosen car has one.
void blowUp(Object& vehicle, const Object& where) {
  // An index outside 0 to 3 returns before anything has moved, so the vehicle stays in view. Index
  // 0 leaves the wreck "Player1".
  if (game().carsno < 0 || game().carsno >= kCarsWithWrecks) return;
  // The wreck has to come before the move: `where` may be the vehicle itself, which ends up 100
  // units higher.
  leaveWreck(fmt::format("Player{}", game().carsno + 1), where, kWreckSeconds);
  // Kinematic first, or gravity would bring the lifted vehicle back down. It is moved rather than
  // destroyed, so its components can still make their delayed calls.
  vehicle.get<RigidBody>().setKinematic(true);
  vehicle.setLocalPosition(vehicle.localPosition() + kUp * kOutOfSight);
}

float crashDamage(float mph) {
  const bool crowded = game().i_CurrentLevel >= kFirstCrowdedLevel;
  // Exactly 30 mph still counts as slow. At 40 mph on level 8 a hit costs 0.125, so eight hits
  // empty a full bar.
  if (mph > kFastMph) return crowded ? 0.125f : 0.2f;
  return crowded ? 0.0675f : 0.1f;
}

}  // namespace

std::optional<int> killTarget(int level) {
  if (level < 1 || level > kLastArenaLevel) return {};
  // Stages run from 0 to 7, so level 1 needs 2 kills, level 8 needs 9, and level 9 starts again at
  // 2.
  return arenaStage(level) + 2;
}

void raiseGameOver(std::function<void()> raiseFlags) {
  GameController& controller = levelController();
  controller.whenUnpaused(controller, [raiseFlags] {
    // Tested inside the callback, since another failure may have come up while this one waited for
    // the pause to end.
    if (game().popcheck != 0) return;
    failLevel(Failure::kGameOver, [raiseFlags] {
      game().popcheck = 1;
      game().gameover = true;
      if (raiseFlags) raiseFlags();
    });
  });
}

void playerwin::onFrame() {
  reopenSlots();
  if (check) return;
  const GameManager& state = game();
  const std::optional<int> target = killTarget(state.i_CurrentLevel);
  // Kills are tested before health, so a frame that brings both the last kill and an empty bar is
  // a win.
  if (target && state.enemy >= *target) {
    check = true;
    controlsoff();
  } else if (playerBar().fill() == 0 && !state.time && !state.gameover) {
    // Behind another failure the loss waits, as Continue would otherwise wipe it out.
    check = true;
    blowUp(object(), object());
    controlsover();
  }
}

void playerwin::reopenSlots() {
  static constexpr std::array kReopen{&playerwin::wait5, &playerwin::wait2, &playerwin::wait3,
                                      &playerwin::wait4};
  for (std::size_t slot = 0; slot < kEnemySlots.size(); ++slot) {
    // One slot is handled per call. If slots 0 and 2 fall in the same frame, slot 0 gets its timer
    // now; in the next frame reopening_ skips it and slot 2 gets its own.
    if (!(game().*kEnemySlots[slot].destroyed) || std::exchange(reopening_[slot], true)) continue;
    return callLater(kSlotLockSeconds, kReopen[slot]);
  }
}

void playerwin::reopen(std::size_t slot) {
  // Both flags must fall together: with reopening_ left set, the next wreck in this slot would
  // never be cleared.
  reopening_[slot] = game().*kEnemySlots[slot].destroyed = false;
}

void playerwin::controlsoff() {
  logDebug("nn");
  object().get<RigidBody>().setKinematic(true);
  game().gamewin = true;
  suspendPlay(controls, kAllControls);
  callLater(kDialogDelay, &playerwin::wait);
}

void playerwin::controlsover() {
  game().gameover = true;
  suspendPlay(controls, kAllButLast);
  callLater(kDialogDelay, &playerwin::wait1);
}

void playerwin::wait() {
  logDebug("{}", game().gameover);
  finishLevel();
}

void playerwin::wait1() { failLevel(Failure::kLevelOver); }

Handlers gameover::handlers() const {
  static const Handler kTable[] = {{"fire", &gameover::fire}};
  return kTable;
}

void gameover::onTriggerEnter(Object& other) {
  if (other.tag() != "road" || game().popcheck != 0) return;
  game().popcheck = 1;
  Object& vehicle = topmostOf(object());
  // Needed although blowUp does the same, because blowUp returns early for a car without a wreck.
  vehicle.get<RigidBody>().setKinematic(true);
  blowUp(vehicle, object());
  offcontrols();
  // A crash behind the time-over dialog is not undone by more time.
  levelController().whenContinued(*this, [this] { offcontrols(); });
}

void gameover::offcontrols() {
  game().gameover = true;
  suspendPlay(controls, kAllControls);
  callLater(kDialogDelay, &gameover::wait);
}

void gameover::wait() { failLevel(Failure::kLevelOver); }

void gameover::fire() { levelController().ShowGameOverDialog(); }

void PlayerHealth::onFrame() {
  carspeed = aicar->get<CarController>().speedMph();
  aicar->get<CarDriver>().setEnabled(carspeed > 0);
}

void PlayerHealth::onTriggerEnter(Object& other) {
  if (other.tag() == "myCar") {
    // Read afresh, as the value from onFrame can be a frame old at the moment of impact.
    carspeed = aicar->get<CarController>().speedMph();
    setHealth(game().barfilling - crashDamage(carspeed));
  }
  if (game().barfilling > 0 || game().pause) return;
  raiseGameOver([this] {
    // With an empty bar the next touch of anything would end the game again.
    levelController().whenContinued(*this, [this] { setHealth(1); });
  });
}

void PlayerHealth::setHealth(float health) {
  // The stored health may drop below zero; just the sprite's width is clamped.
  game().barfilling = health;
  bar->get<Sprite>().clip = {.width = clamp01(health)};
}

}  // namespace wf
