/*
 * Fires shells for both sides through a shared launch(), which also restarts the reload. The
 * player's cannon shoots straight along its axis and can predict the flight, while the enemy works
 * out the velocity that brings a shell down on its target.
 */
#include "game/missions/ship_guns.h"

#include "engine/core/random.h"
#include "engine/motion/car_controller.h"
#include "engine/physics/physics.h"
#include "game/state/game_manager.h"

namespace wf {
namespace {

constexpr float kLobSeconds = 3.6f;  ///< Long enough to sail out from under it.

}  // namespace

// `firedAt_` starts at minus infinity, so a new gun is ready at once. With a reload of 1.6 s, the
// value is 0.5 after 0.8 s.
float DeckGun::readiness() const { return clamp01((gameTime().now - firedAt_) / reloadSeconds); }

void DeckGun::launch(Vec3 velocity) {
  firedAt_ = gameTime().now;
  Object& fired = spawn(shell, object().position());
  fired.get<RigidBody>().velocity = velocity;
  // The muzzle sits on the ship, so the shell could otherwise strike its own ship on leaving.
  ignoreContacts(fired, *ship);
  spawn(flash, object().position());
}

Vec3 ShipCannon::shellAt(float seconds) const {
  return object().position() +
         (object().forward() * kShellSpeed + kGravity * seconds / 2.f) * seconds;
}

float ShipCannon::flightSeconds() const {
  const float rise = object().forward().y * kShellSpeed;
  const float height = std::max(object().position().y - ship->position().y, 0.f);
  // The later root of height + rise * t - g * t² / 2 = 0, with the ship's y taken as the water. At
  // g = 10, a level shot from a height of 5 takes 1 s. Clamping the height to 0 keeps the root
  // real.
  return (rise + std::sqrt(rise * rise - 2 * kGravity.y * height)) / -kGravity.y;
}

Handlers ShipCannon::handlers() const {
  static const Handler kTable[] = {{"fire", &ShipCannon::fire}};
  return kTable;
}

void ShipCannon::fire() {
  if (readiness() == 1) launch(object().forward() * kShellSpeed);
}

void EnemyGunner::onFrame() {
  if (readiness() < 1 || !game().inPlay() || !ship->get<CarController>().enabled()) return;
  const Vec3 gap = target->position() - object().position();
  if (glm::length(gap) > range) return;
  // Solves gap = v * t + g * t² / 2 for v at the fixed flight time. A level gap of 108 needs 108 /
  // 3.6 = 30 units a second, plus the upward part that cancels gravity.
  launch((gap + flat(rng().inSphere()) * scatter) / kLobSeconds - kGravity * kLobSeconds / 2.f);
}

}  // namespace wf
