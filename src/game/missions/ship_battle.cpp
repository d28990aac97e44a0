/*
 * Decides what a shell does when it lands, from either side. The player's shell lowers the bar of
 * the ship it hits. An emptied bar raises the shared count `enemy`, throws the ship up and starts
 * a short delay, after which the ship's health component tests for the win. A win hides the panels
 * through controlshide before it is announced. Shells from the targets lower `playerhealth`
 * instead, and at zero lead to gameover().
 */
#include "game/missions/ship_battle.h"

#include "engine/motion/car_driver.h"
#include "engine/physics/physics.h"
#include "game/level/game_controller.h"
#include "game/level/outcome.h"
#include "game/missions/ship_endings.h"
#include "game/vehicles/ship_controls.h"

namespace wf {
namespace {

// A full bar of 1 goes to 0.6, then 0.2, and the third hit empties it.
constexpr float kHitDamage = 0.4f;
constexpr float kSinkingDelay = 0.75f;

const TargetShip &kFirst = kTargetShips[0], &kSecond = kTargetShips[1];

bool atTheHelm() { return game().i == kFirstControls; }

}  // namespace

void LevelComplete::onCollisionBegin(const Contact& contact) {
  const std::string& tag = contact.other.tag();
  // Contact with anything else leaves the shell in flight.
  if (tag != kFirst.tag && tag != kSecond.tag && tag != "water" && tag != "road") return;
  object().destroy();
  const int level = game().i_CurrentLevel;
  // A shell that lands after the gunner has gone back to the helm does no damage.
  const bool damages = isSeaBattle(level) && !atTheHelm();
  if (tag == kFirst.tag) {
    logDebug("{}", contact.other.name());
    if (level == kAmbushLevel) ambush(contact);
    if (damages) strikeFirst(contact);
  }
  if (tag == kSecond.tag && damages) strikeSecond(contact);
}

void LevelComplete::ambush(const Contact& contact) {
  logDebug("ok");
  sink(contact, 200000);
  winWithBonus();
  controlshide& director = controlshide::ofLevel();
  // Only the panel in use has to be put away, and either call also freezes the player's ship.
  atTheHelm() ? director.shipcontrols() : director.toopcontrol();
  // This only raises a flag. The director's next frame shows the explosion and leads into the
  // cut-scene.
  director.fire();
}

void LevelComplete::strikeFirst(const Contact& contact) {
  shiphealth& health = shiphealth::of(kFirst);
  health.damagehealth();
  health.ok();
  if (health.bar->fill() > 0) return;
  if (game().i_CurrentLevel == 7) logDebug("jfoj1");
  ++game().enemy;
  sink(contact, 100000);
  health.ist();
}

void LevelComplete::strikeSecond(const Contact& contact) {
  shiphealth& health = shiphealth::of(kSecond);
  health.damagehealth1();
  // The first ship's component holds the fires of both ships, so the second one's is lit through
  // it.
  shiphealth::of(kFirst).ok1();
  if (health.bar->fill() > 0) return;
  logDebug("jfoj");
  logDebug("{}", ++game().enemy);
  sink(contact, game().i_CurrentLevel == 7 ? 100000 : 150000);
  health.second();
}

void LevelComplete::sink(const Contact& contact, float heave) {
  Object& ship = contact.other;
  RigidBody& body = ship.get<RigidBody>();
  body.addForce(kUp * heave);
  // An upward push at the centre plus this torque equals the same push applied at the point of
  // contact. The ship therefore tips as it rises, more strongly the farther from its centre it was
  // hit.
  body.addTorque(glm::cross(contact.point - ship.position(), kUp * heave));
  // With this collider on, later shells could strike the sinking ship and raise `enemy` again.
  ship.get<BoxCollider>().setEnabled(false);
  spawn(Explosion, contact.point);
  ship.get<CarDriver>().setEnabled(false);
  // EnemyGunner checks this controller, so switching it off also silences the guns of the ship.
  ship.get<CarController>().setEnabled(false);
}

Handlers shiphealth::handlers() const {
  static const Handler kTable[] = {{"gameover", &shiphealth::gameover}};
  return kTable;
}

void shiphealth::damagehealth() { bar->setFill(bar->fill() - kHitDamage); }

void shiphealth::ist() { callLater(kSinkingDelay, &shiphealth::wait); }

void shiphealth::second() { callLater(kSinkingDelay, &shiphealth::wait1); }

void shiphealth::wait() {
  if (isSeaBattle(game().i_CurrentLevel)) {
    one->setActive(false);
    ok();
    arr[0]->destroy();
  }
  testForWin();
}

void shiphealth::wait1() {
  if (isSeaBattle(game().i_CurrentLevel)) {
    two->setActive(false);
    arr[1]->destroy();
  }
  testForWin();
}

void shiphealth::testForWin() {
  // The first ship to sink makes the count 1 and ends here. The ships may be sunk in either order.
  if (game().enemy != std::ssize(kTargetShips)) return;
  enemybar->setActive(false);
  game().gamewin = true;
  controlshide::ofLevel().shipcontrols();
  controlshide::ofLevel().wait();
}

void shiphealth::gameover() {
  failLevel(Failure::kGameOver, [this] {
    logDebug("bjdcndc");
    game().popcheck = 1;
    game().gameover = true;
    GameController& controller = levelController();
    // The player's bar goes in both cases, but the rest depends on whether the ship or the cannon
    // is being controlled.
    controller.takeAway({playerbar}, {.switched = {0}});
    if (atTheHelm()) {
      controller.takeAway(controls,
                          {.scaled = {kShipSteering, kShipGauge, kThrottleFace, kThrottle}});
    } else {
      controller.takeAway({toop}, {.switched = {0}});
    }
    // Continuing refills the health, which is 8 hits of 0.125.
    controller.whenContinued(*this, [] { game().playerhealth = 1; });
  });
}

void EnemyShell::onCollisionBegin(const Contact& contact) {
  object().destroy();
  // Only a hit on the body of the player's ship counts, and none does once play has stopped.
  if (!game().inPlay() || controlshide::ofLevel().ship != contact.otherBody) return;
  game().playerhealth = std::max(game().playerhealth - kDamage, 0.f);
  // The first ship's component ends the battle whichever ship fired, so its references to the
  // player's panels are the ones used.
  if (game().playerhealth == 0) shiphealth::of(kFirst).gameover();
}

}  // namespace wf
