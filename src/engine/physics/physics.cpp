/*
 * Answers ray and ball queries by testing the colliders in turn, and passes the frame's calls on
 * to the Simulation. nearestHit() filters the colliders and brings the remaining ones up to date,
 * then lets castAgainst() or sweepAgainst() test them, first by the box and then by the exact
 * shape. Since follow() runs within the query, a move made by code in the same frame counts
 * already.
 */
#include "engine/physics/physics.h"

#include <algorithm>

#include "engine/physics/simulation.h"

namespace wf {
namespace {

std::optional<RayHit> castAgainst(const Ray& ray, float reach, ColliderState& target) {
  const btVector3 from = toBullet(ray.origin);
  const btVector3 to = from + toBullet(ray.direction) * reach;
  // Goes in as the farthest share of the segment that may count, so 1 covers the whole reach.
  btScalar entry = 1;
  btVector3 face;
  if (!btRayAabb(from, to, target.bounds.low, target.bounds.high, entry, face)) return {};

  btCollisionWorld::ClosestRayResultCallback result(from, to);
  const btQuaternion& unturned = btQuaternion::getIdentity();
  btCollisionWorld::rayTestSingle(btTransform(unturned, from), btTransform(unturned, to),
                                  &target.solid, target.shape.get(), target.pose(), result);
  if (!result.hasHit()) return {};
  // The fraction is of the reach given here: 0.25 of 40 is a distance of 10. That is a true length
  // only if the ray's direction has length 1.
  return RayHit{toVec3(result.m_hitPointWorld), toVec3(result.m_hitNormalWorld),
                static_cast<float>(result.m_closestHitFraction * reach), target.collider};
}

/// The nearest place along the ray at which a ball of `radius` first touches the collider. A
/// ball that touches it at the start is met at once if it moves toward it, else not at all.
std::optional<RayHit> sweepAgainst(const Ray& ray, float radius, float reach,
                                   ColliderState& target) {
  const btVector3 from = toBullet(ray.origin);
  const btVector3 to = from + toBullet(ray.direction) * reach;
  const btVector3 margin(radius, radius, radius);
  btScalar entry = 1;
  btVector3 face;
  // With the box grown by the radius on each side, the ball's centre can be tested as a plain
  // line.
  if (!btRayAabb(from, to, target.bounds.low - margin, target.bounds.high + margin, entry, face)) {
    return {};
  }
  const btSphereShape ball(radius);
  btCollisionWorld::ClosestConvexResultCallback result(from, to);
  const btQuaternion& unturned = btQuaternion::getIdentity();
  btCollisionWorld::objectQuerySingle(&ball, btTransform(unturned, from), btTransform(unturned, to),
                                      &target.solid, target.shape.get(), target.pose(), result, 0);
  if (!result.hasHit()) return {};
  return RayHit{toVec3(result.m_hitPointWorld), toVec3(result.m_hitNormalWorld),
                static_cast<float>(result.m_closestHitFraction * reach), target.collider};
}

bool ignores(const RayOptions& options, const Object& object) {
  if (options.ignoring && object.isWithin(*options.ignoring)) return true;
  return std::ranges::any_of(
      options.ignoringToo, [&](const Ref<Object>& also) { return also && object.isWithin(*also); });
}

/// The nearest of the colliders that the options allow, as `cast` finds each.
template <class Cast>
std::optional<RayHit> nearestHit(float reach, const RayOptions& options, Cast cast) {
  std::optional<RayHit> nearest;
  for (Collider* collider : Collider::all()) {
    if (collider->trigger && !options.triggers) continue;
    if (collider->sightOnly && !options.sight) continue;
    if (collider->slender && !options.slender) continue;
    if (ignores(options, collider->object())) continue;
    ColliderState& state = ColliderState::of(*collider);
    // Must come before the body is read, as the collider may have changed bodies since it last
    // followed.
    state.follow();
    if (state.body && !options.bodies) continue;
    // Each hit shortens the next cast: after one at 30 of 100, the next collider is tested over 30
    // only, so whatever it yields is no farther and may replace `nearest` unchecked.
    if (auto hit = cast(nearest ? nearest->distance : reach, state)) nearest = hit;
  }
  return nearest;
}

}  // namespace

std::optional<RayHit> raycast(const Ray& ray, float reach, const RayOptions& options) {
  return nearestHit(reach, options, [&](float within, ColliderState& state) {
    return castAgainst(ray, within, state);
  });
}

std::optional<RayHit> spherecast(const Ray& ray, float radius, float reach,
                                 const RayOptions& options) {
  return nearestHit(reach, options, [&](float within, ColliderState& state) {
    return sweepAgainst(ray, radius, within, state);
  });
}

std::optional<RayHit> raycast(const Ray& ray, Collider& collider, float reach) {
  // The state belongs to a live collider, so this must come before of().
  if (!collider.live()) return {};
  ColliderState& state = ColliderState::of(collider);
  state.follow();
  return castAgainst(ray, reach, state);
}

void ignoreContacts(Object& one, Object& other) { simulation().ignore(one, other); }

void stepPhysics(float seconds) { simulation().step(seconds); }

void showBodies(float share) {
  // Moves made by code are taken over first; show() would otherwise put the object back on the
  // path of the last step.
  for (RigidBody* body : RigidBody::all()) BodyState::of(*body).takeMoves();
  simulation().show(share);
}

}  // namespace wf
