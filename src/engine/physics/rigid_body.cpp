/*
 * Keeps a body's velocity and kinematic switch, and holds its BodyState only between onEnable()
 * and onDisable(), raising bodyChanges at both so that colliders are regrouped.
 */
#include "engine/physics/rigid_body.h"

#include "engine/physics/simulation.h"

namespace wf {

RigidBody::RigidBody(float mass) : mass(mass) {}
RigidBody::~RigidBody() = default;

RigidBody& RigidBody::setKinematic(bool kinematic) {
  kinematic_ = kinematic;
  if (kinematic) velocity = angularVelocity = {};
  return *this;
}

void RigidBody::addImpulse(Vec3 impulse) {
  // An impulse of 10 on a mass of 2 adds 5.
  if (!kinematic_) velocity += impulse / mass;
}

void RigidBody::onEnable() {
  Listed::onEnable();
  state_ = std::make_unique<BodyState>(*this);
  ++simulation().bodyChanges;
}

void RigidBody::onDisable() {
  Listed::onDisable();
  state_.reset();
  ++simulation().bodyChanges;
}

}  // namespace wf
