/*
 * Sails the route until a ship is in reach, then changes to the cannon and shoots until the range
 * opens again. playSea decides afresh in each frame from the nearest target and the present
 * controls; a Chauffeur does the sailing and aimAndFire the gunnery.
 */
#include "drive/bots/sea_bot.h"

#include "drive/bots/driving_bot.h"
#include "drive/screen.h"
#include "engine/physics/physics.h"
#include "game/missions/ship_battle.h"
#include "game/missions/ship_guns.h"
#include "game/state/game_manager.h"

namespace wf {
namespace {

enum Finger { kSwingFinger, kPitchFinger = 2, kTriggerFinger = 4 };  // Two for each joint.

// The gap between the two stops the bot from changing posts back and forth: at a range of 120 it
// stays at whichever it has.
constexpr float kOpenFireAt = 100, kBreakOffAt = 145;

Ref<Object> nearestTarget(Vec3 from) {
  Refs<Object> afloat;
  for (const TargetShip& target : kTargetShips) {
    const Ref<Object> ship = findObject(target.name);
    // A ship whose collider is off no longer counts as a target.
    if (ship && ship->get<BoxCollider>().enabled()) afloat.push_back(ship);
  }
  if (afloat.empty()) return {};
  return std::ranges::min(afloat, {},
                          [&](Ref<Object> it) { return glm::distance(it->position(), from); });
}

void aimAndFire(Hands& hands, const ShipCannon& cannon, const Object& target) {
  const float seconds = cannon.flightSeconds();
  const Vec3 muzzle = cannon.object().position();
  // Leads the target by the flight time at the present aim. As the aim changes, the next frame
  // works it out again.
  const Vec3 wanted = flat(target.position() + target.get<RigidBody>().velocity * seconds - muzzle);
  const Vec3 landing = flat(cannon.shellAt(seconds) - muzzle);
  const float swing = angleBetween(headingOf(landing), headingOf(wanted));
  // A shell that would land a little beyond a ship strikes its side.
  const float shortBy = glm::length(wanted) + 7 - glm::length(landing);

  // Opposite buttons share one error, and within the slack neither is wanted. Both slacks are
  // tighter than the firing limits below, so aiming settles inside them. For a ship at 80 and a
  // landing at 84, shortBy is 3: no more pitching, and near enough to fire.
  const auto work = [&](int finger, const char* more, const char* less, float error, float slack) {
    hands.hold(finger, namedObject(more), error > slack);
    hands.hold(finger + 1, namedObject(less), error < -slack);
  };
  work(kSwingFinger, "Aim right", "Aim left", swing, 1.2f);
  work(kPitchFinger, "Aim up", "Aim down", shortBy, 4);
  // The last condition fails while the finger is down, so each shot takes a new press.
  hands.hold(kTriggerFinger, namedObject("Fire"),
             std::abs(swing) < 2 && std::abs(shortBy) < 6 && cannon.readiness() == 1 &&
                 !hands.position(kTriggerFinger));
}

}  // namespace

Routine playSea(Hands& hands) {
  Chauffeur helmsman(hands);
  for (;; co_await nextFrame()) {
    const Ref<Object> muzzle = findObject("Muzzle");
    const Ref<Object> target = muzzle ? nearestTarget(muzzle->position()) : nullptr;
    if (!target) {
      helmsman.followRoute();
      continue;
    }
    const bool atCannon = game().i == kSecondControls;
    const float range = glm::distance(target->position(), muzzle->position());
    if (atCannon ? range > kBreakOffAt : range < kOpenFireAt) {
      // Frees the controls of the post being left before the other is asked for.
      hands.liftAll();
      co_await hands.press(atCannon ? "ship1" : "toop1");
    } else if (!atCannon) {
      // True means that route and quarry are used up, so the ship closes in on the target itself.
      if (helmsman.followRoute()) helmsman.chase(target->position());
    } else if (findObject("Fire")) {
      aimAndFire(hands, muzzle->get<ShipCannon>(), *target);
    }
  }
}

}  // namespace wf
