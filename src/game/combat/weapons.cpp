/*
 * Fires the player's bullets and missiles, keeps the missile lock, and aims both kinds of turret.
 * The lock is shared through the game state: the trigger sets playermissile and remembers the car,
 * and locked() yields that car only while the flag stands. Steering, launch and sight all ask
 * locked(). Shots are made by Gun::place, which turns them like the weapon, so a push along their
 * forward axis follows the barrel.
 */
#include "game/combat/weapons.h"

#include "engine/core/display.h"
#include "engine/input/input.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "game/combat/missiles.h"
#include "game/combat/wrecks.h"

namespace wf {
namespace {

constexpr float kMissilePush = 2000;
constexpr float kUnguidedLife = 1.5f, kGuidedLife = 2;
constexpr float kAimHeight = 0.8f, kRestingRange = 30;
constexpr float kZoomedView = 55, kWideView = 90;

void push(Object& shot, float strength) {
  shot.get<RigidBody>().addForce(shot.forward() * strength);
}

}  // namespace

Object& Gun::place(const Template& recipe, const Object& mouth) const {
  return spawn(recipe, mouth.position(), weapon->localRotation());
}

void Gun::fireBullet(const Object& mouth) const {
  Object& bullet = place(projectile, mouth);
  bullet.destroy(projectileLife);
  push(bullet, projectileVelocity);
}

Handlers ShootFromMouse::handlers() const {
  using Self = ShootFromMouse;
  static const Handler kTable[] = {{"shoot", &Self::shoot},
                                   {"SpawnProjectile", &Self::SpawnProjectile},
                                   {"shootcount", &Self::shootcount},
                                   {"SpawnProjectile1", &Self::SpawnProjectile1},
                                   {"checking", &Self::checking}};
  return kTable;
}

Ref<Object> ShootFromMouse::locked() const { return game().playermissile ? enemys : nullptr; }

void ShootFromMouse::onFrame() {
  // A missile launched without a lock is steered too, if a car is locked while it is the last one
  // fired.
  if (proj && locked()) homeOn(*proj, *enemys, *enemys);
}

void ShootFromMouse::onTriggerStay(Object& other) {
  if (!slotOf(other)) return;
  // Set again for as long as an enemy stays in the volume, so a lock dropped elsewhere, as by a
  // wreck, passes to a car still inside.
  game().playermissile = true;
  enemys = other;
}

void ShootFromMouse::onTriggerExit(Object& other) {
  if (slotOf(other)) checking();
}

void ShootFromMouse::shoot() {
  SpawnProjectile();
  // SpawnProjectile has already counted one, so 10 bullets become 8.
  --game().shoot;
}

void ShootFromMouse::SpawnProjectile() {
  fireBullet(*spawnProjectilePosition);
  fireBullet(*spawnProjectilePosition1);
  toop->get<AudioSource>().play();
  --game().shoot;
}

void ShootFromMouse::shootcount() {
  if (game().shoot == 1 && !ok) return;
  logDebug("{}", game().shoot - 1);
  game().shoot -= 2;
  game().shootcheck = false;
}

void ShootFromMouse::SpawnProjectile1() {
  proj = place(projectile1, *spawnProjectilePosition2);
  proj->destroy(locked() ? kGuidedLife : kUnguidedLife);
  // A locked missile gets no push, since onFrame steers it.
  if (!locked()) push(*proj, kMissilePush);
  cam->get<AudioSource>().play();
  --game().missile;
}

void ShootFromMouse::checking() { game().playermissile = false; }

void GunSight::onLateFrame() {
  const Object& car = gun->object();
  const Ref<Object> target = gun->locked();
  Vec3 aim = car.toWorld({0, kAimHeight, kRestingRange});
  reticle->setActive(static_cast<bool>(target));
  if (target) {
    aim = target->position() + kUp * kAimHeight;
    reticle->setPosition(aim);
    // The reticle stays on the car, but the aim leads it by the bullet's flight time. At a
    // distance of 60 and a bulletSpeed of 30 that is 2 seconds of the car's velocity.
    aim += target->get<RigidBody>().velocity * glm::distance(aim, car.position()) / bulletSpeed;
  }
  object().setPosition(turret->precisePosition()).lookAt(aim);
  turret->setRotation(
      glm::slerp(turret->rotation(), object().rotation(), smoothing(14, gameTime().delta)));
}

void ShootFromMouse1::onFrame() {
  Camera& camera = *Camera::main();
  const float belowScreen = display().size.y + camera.object().position().y + 1;
  mousePosition = camera.toWorld({input().mouse().position.x, belowScreen}, pointerDepth);

  const float seconds = gameTime().delta;
  if (lockControls) {
    weapon->setLocalRotation(glm::slerp(weapon->localRotation(), Quat{}, seconds));
    weapon->setLocalRotation(glm::slerp(weapon->localRotation(), Quat{}, seconds));
  } else {
    weapon->lookAt(mousePosition);
    const Touch* click = input().touch(kMouseFinger);
    // A click counts only in the frame in which its touch begins, and then fires twice; holding
    // the button fires no more.
    for (int shot = 0; shot < 2 && click && click->phase == TouchPhase::kBegan; ++shot) fire();
  }
  const float view = input().held(Key::kMouseRight) ? kZoomedView : kWideView;
  // Closes a share of the gap in each frame. At 0.02 seconds that is 4 percent, so zooming from 90
  // towards 55 first gives 88.6.
  camera.fieldOfView = glm::mix(camera.fieldOfView, view, 2 * seconds);
}

void ShootFromMouse1::fire() {
  fireBullet(*spawnProjectilePosition);
  place(smokeParticles, *spawnProjectilePosition);
  object().get<AudioSource>().playOnce(shotSound);
}

}  // namespace wf
