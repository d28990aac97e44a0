#include "engine/physics/physics.h"

#include "engine/physics/simulation.h"

namespace wf {
namespace {

std::optional<RayHit> castAgainst(const Ray& ray, float reach, ColliderState& target) {
  const btVector3 from = toBullet(ray.origin);
  const btVector3 to = from + toBullet(ray.direction) * reach;
  btScalar entry = 1;
  btVector3 face;
  if (!btRayAabb(from, to, target.bounds.low, target.bounds.high, entry, face)) return {};

  btCollisionWorld::ClosestRayResultCallback result(from, to);
  const btQuaternion& unturned = btQuaternion::getIdentity();
  btCollisionWorld::rayTestSingle(btTransform(unturned, from), btTransform(unturned, to),
                                  &target.solid, target.shape.get(), target.pose(), result);
  if (!result.hasHit()) return {};
  return RayHit{toVec3(result.m_hitPointWorld), toVec3(result.m_hitNormalWorld),
                static_cast<float>(result.m_closestHitFraction * reach), target.collider};
}

}  // namespace

std::optional<RayHit> raycast(const Ray& ray, float reach, const RayOptions& options) {
  std::optional<RayHit> nearest;
  for (Collider* collider : Collider::all()) {
    if (collider->trigger && !options.triggers) continue;
    ColliderState& state = ColliderState::of(*collider);
    state.follow();
    if (state.body && !options.bodies) continue;
    const auto hit = castAgainst(ray, nearest ? nearest->distance : reach, state);
    if (hit && !(options.ignoring && collider->object().isWithin(*options.ignoring))) nearest = hit;
  }
  return nearest;
}

std::optional<RayHit> raycast(const Ray& ray, Collider& collider, float reach) {
  if (!collider.live()) return {};
  ColliderState& state = ColliderState::of(collider);
  state.follow();
  return castAgainst(ray, reach, state);
}

void ignoreContacts(Object& one, Object& other) { simulation().ignore(one, other); }

void stepPhysics(float seconds) { simulation().step(seconds); }

void showBodies(float share) {
  for (RigidBody* body : RigidBody::all()) BodyState::of(*body).takeMoves();
  simulation().show(share);
}

}  // namespace wf
