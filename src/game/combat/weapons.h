// The player's guns and missiles.
#pragma once

#include "engine/audio/audio_source.h"
#include "engine/scene/world.h"

namespace wf {

/// What both kinds of gun are set up with.
class Gun : public Component {
 public:
  Template projectile;  ///< A bullet.
  Ref<Object> weapon;   ///< Its local rotation is given to whatever is fired.
  Ref<Object> spawnProjectilePosition;
  float projectileVelocity = 0;  ///< The force that a bullet is pushed with, once.
  float projectileLife = 0;      ///< Seconds.

 protected:
  Object& place(const Template& recipe, const Object& mouth) const;
  void fireBullet(const Object& mouth) const;
};

/// The twin gun and the missile launcher of the player's car. Its trigger is the lock volume.
class ShootFromMouse : public Gun {
 public:
  Template projectile1;                  ///< A missile.
  Ref<Object> spawnProjectilePosition1;  ///< The second barrel.
  Ref<Object> spawnProjectilePosition2;  ///< The launcher.
  Ref<Object> toop, cam;                 ///< They sound the gun, and the missile.
  bool ok = false;                       ///< Lets `shootcount` take the last bullet.

  /// The enemy car that is locked, if any.
  Ref<Object> locked() const;

  Handlers handlers() const override;
  void onStart() override { checking(); }
  void onFrame() override;
  void onTriggerEnter(Object& other) override { onTriggerStay(other); }
  void onTriggerStay(Object& other) override;
  void onTriggerExit(Object& other) override;

  void shoot();             ///< Fires both barrels, and counts both bullets.
  void SpawnProjectile();   ///< Fires both barrels, and counts one.
  void shootcount();        ///< Counts two without firing.
  void SpawnProjectile1();  ///< Fires a missile.
  void checking();          ///< Lets go of the lock.

 private:
  Ref<Object> proj;    ///< The last missile fired; only this one is steered.
  Ref<Object> enemys;  ///< The car locked last.
};

/// Points its object at where a bullet would meet the locked car, or else down the road.
class GunSight : public Component {
 public:
  Ref<ShootFromMouse> gun;
  Ref<Object> turret;   ///< What is seen of the gun; it turns likewise.
  Ref<Object> reticle;  ///< Shown on the locked car.
  float bulletSpeed = 1;

  void onLateFrame() override;
};

/// A turret that is aimed with the mouse: the left button fires and the right one zooms.
class ShootFromMouse1 : public Gun {
 public:
  Template smokeParticles;
  SoundPtr shotSound;
  bool lockControls = false;  ///< The turret sinks back to rest and holds its fire.
  float pointerDepth = 0;     ///< How far before the camera the pointer is taken to be.

  void onFrame() override;

 private:
  void fire();

  Vec3 mousePosition;  ///< The point aimed at.
};

}  // namespace wf
