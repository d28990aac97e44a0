/*
 * Poses the parts of a gun: a weapon is hung on its mount once at the start, while barrels get
 * their pose anew in each frame.
 */
#include "game/combat/gun_fittings.h"

#include "game/state/game_manager.h"

namespace wf {

void AttachWeapon::onStart() {
  Weapon->setParent(attachPoint);
  Weapon->setPosition(attachPoint->precisePosition()).setRotation(attachPoint->rotation());
}

void cannaeffect::onFrame() {
  Vec3 wobble;
  if (game().shootcheck) {
    logDebug("odfodkf");
    // Sines of the game clock keep both angles between -1 and 1.
    wobble = Vec3(std::sin(6 * gameTime().now), 0, std::sin(2 * gameTime().now));
    callLater(0.5f, &cannaeffect::wait);
  }
  object().setLocalEuler(wobble);
}

void cannaeffect::wait() { game().shootcheck = false; }

void BarrelEffect::onFrame() {
  particels->setActive(false);
  partic->setActive(false);
  object().setLocalRotation({});
  partic->setActive(true);
  particels->setActive(true);
}

}  // namespace wf
