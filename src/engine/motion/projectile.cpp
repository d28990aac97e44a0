/*
 * Flies an arrow with gravity of its own and ends the flight once, by a strike or by time.
 * Whichever of onCollisionBegin() and expire() comes first clears flying_, and the other then does
 * nothing.
 */
#include "engine/motion/projectile.h"

#include "engine/physics/physics.h"

namespace wf {
namespace {

constexpr float kTipRadius = 0.02f;
constexpr float kStickDepth = 0.12f;

}  // namespace

void Projectile::onWake() {
  object().add<SphereCollider>(kTipRadius).setEnabled(false);
  object().getOrAdd<AudioSource>();
  RigidBody& body = object().add<RigidBody>(0.03f).setKinematic(true);
  // The pull is the one given to launch(), taken in onStep().
  body.useGravity = false;
  body.swept = true;
}

void Projectile::launch(Vec3 velocity, float gravity) {
  flying_ = true;
  gravity_ = gravity;
  object().get<Collider>().setEnabled(true);
  // A step takes all of its pull at its beginning, which would land the arrow a little low.
  object().get<RigidBody>().setKinematic(false).velocity =
      velocity + kUp * (gravity * gameTime().fixedStep / 2);
  callLater(lifespan, &Projectile::expire);
}

void Projectile::onStep() {
  if (!flying_) return;
  RigidBody& body = object().get<RigidBody>();
  // With gravity 10 and a step of 0.02 this takes 0.2; launch() added 0.1, so each step moves at
  // the mean speed of its span.
  body.velocity.y -= gravity_ * gameTime().delta;
  // The nose follows the arc.
  body.angularVelocity = glm::cross(body.velocity, -kUp * gravity_) /
                         std::max(glm::dot(body.velocity, body.velocity), 1.f);
}

void Projectile::onCollisionBegin(const Contact& contact) {
  if (!std::exchange(flying_, false)) return;
  object().setPosition(contact.point + object().forward() * kStickDepth);
  object().setParent(contact.other);
  // Left enabled, it would join the shape of a body it has stuck in.
  object().get<Collider>().setEnabled(false);
  object().get<AudioSource>().playOnce(impactSound);
  guarded([this] { onImpact(); });
  object().get<RigidBody>().setKinematic(true).setEnabled(false);
}

void Projectile::expire() {
  if (!std::exchange(flying_, false)) return;
  guarded([this] { onExpiry(); });
  object().destroy();
}

}  // namespace wf
