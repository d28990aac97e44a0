/*
 * Turns collisions into damage on health bars, and beaten cars into burning wrecks. The collision
 * handlers first drain a bar and then call wreckIfBeaten, which counts the kill and passes on to
 * wreck. An overturned car goes to wreck directly. Both ways lower totalenemy, which addobj1 reads
 * to see whether there is room for another car.
 */
#include "game/combat/wrecks.h"

#include "engine/motion/particle_system.h"
#include "engine/scene/world.h"
#include "engine/tween/tween.h"
#include "game/archery/spawner.h"
#include "game/combat/endings.h"

namespace wf {
namespace {

// Shares of a full bar.
constexpr float kBulletDamage = 0.35f, kMissileDamage = 1, kRamDamage = 0.25f;
constexpr float kPlayerMissileDamage = 0.15f, kPlayerRamDamage = 0.025f;
constexpr float kWreckSeconds = 10;

Image& barOf(const Object& car) { return car.findChild("Canvas")->child(0).get<Image>(); }

void drain(Image& bar, float amount) { bar.setFill(bar.fill() - amount); }

void ram(const Object& enemy) {
  drain(barOf(enemy), kRamDamage);
  drain(playerBar(), kPlayerRamDamage);
}

void wreck(Object& car, const EnemySlot& slot, const Object& pose, float seconds) {
  --game().totalenemy;
  // This comes before the car is destroyed, because pose may be the car itself.
  leaveWreck(slot.wreck, pose, seconds);
  car.destroy();
  // Makes ShootFromMouse::locked() return null, so nothing aims at the car that is gone.
  game().playermissile = false;
}

void wreckIfBeaten(Object& car, const Object& pose) {
  const EnemySlot* slot = slotOf(car);
  // The Canvas test has to precede barOf, which dereferences what it finds.
  if (!slot || !car.findChild("Canvas") || barOf(car).fill() > 0) return;
  // Further contacts may arrive for a beaten car; the slot's flag lets only the first one count.
  if (std::exchange(game().*slot->destroyed, true)) return;
  ++game().enemy;
  wreck(car, *slot, pose, kWreckSeconds);
}

}  // namespace

const EnemySlot* slotOf(const Object& car) {
  const auto slot = std::ranges::find(kEnemySlots, car.tag(), &EnemySlot::tag);
  return slot == kEnemySlots.end() ? nullptr : &*slot;
}

Object& topmostOf(Object& object) { return object.parent() ? topmostOf(*object.parent()) : object; }

Image& playerBar() { return namedObject("PlayerFilling").get<Image>(); }

void leaveWreck(std::string_view name, const Object& car, float seconds) {
  Object& remains = spawn(storedTemplate(name), car.position(), car.rotation());
  remains.destroy(seconds);
  remains.child(0).get<ParticleSystem>().play();
  moveTo(remains, {.y = kWreckHeight, .loop = Loop::kRepeat});
}

void playheal::onCollisionBegin(const Contact& contact) {
  const std::string& tag = contact.other.tag();
  if (tag == "Bullet" || tag == "Missle") {
    contact.other.destroy();
    // Three bullets empty a full bar, as 1 - 3 * 0.35 is below zero; one missile does it alone.
    drain(barOf(object()), tag == "Bullet" ? kBulletDamage : kMissileDamage);
  }
  if (tag == "Player") ram(object());
  wreckIfBeaten(object(), object());
}

void EnemHealth::onCollisionBegin(const Contact& contact) {
  if (contact.other.tag() == "AiMissle") {
    contact.other.destroy();
    drain(playerBar(), kPlayerMissileDamage);
  }
  if (slotOf(contact.other)) ram(contact.other);
  wreckIfBeaten(contact.other, topmostOf(contact.other));
}

Handlers aicount::handlers() const {
  static const Handler kTable[] = {{"addobj1", &aicount::addobj1}};
  return kTable;
}

void aicount::onTriggerEnter(Object& other) {
  // The tag is tested first, so that touching anything but the road does not use up check.
  if (other.tag() != "road" || std::exchange(check, true)) return;
  if (const EnemySlot* slot = slotOf(object())) {
    wreck(object(), *slot, object(), slot->overturnedSeconds);
  }
}

void aicount::addobj1() {
  logDebug("hhh");
  if (game().totalenemy >= std::ssize(kEnemySlots)) return;
  namedObject("GamePlay").get<addenemy>().addobj();
  if (game().i_CurrentLevel <= kLastArenaLevel) ++game().totalenemy;
}

}  // namespace wf
