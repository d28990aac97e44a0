// Questions to the physical world, and the calls by which the frame drives it.
#pragma once

#include <optional>

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"

namespace wf {

inline constexpr Vec3 kGravity{0, -9.81f, 0};

struct RayHit {
  Vec3 point;
  Vec3 normal;
  float distance = 0;
  Ref<Collider> collider;
};

struct RayOptions {
  bool triggers = false;     ///< Whether triggers stop the ray too.
  bool bodies = true;        ///< False leaves only the colliders that belong to no body.
  bool sight = false;        ///< Looking for a view: what only blocks sight stops it too.
  bool slender = true;       ///< Whether slender colliders stop it.
  Ref<Object> ignoring;      ///< The ray passes through this object and all below it.
  Refs<Object> ignoringToo;  ///< And through these, each with all below it.
};

/// The nearest collider along a ray, as the scene stands now. One that holds the origin is missed.
std::optional<RayHit> raycast(const Ray& ray, float reach = 2000, const RayOptions& options = {});
/// The nearest collider that a ball of `radius` meets as it is swept along a ray: `distance` is how
/// far its centre has come by then. One that the ball already touches where it starts is met at
/// once if the ball moves toward it, and not at all if it moves away.
std::optional<RayHit> spherecast(const Ray& ray, float radius, float reach = 2000,
                                 const RayOptions& options = {});
/// The same against one collider, whatever lies in front of it.
std::optional<RayHit> raycast(const Ray& ray, Collider& collider, float reach = 2000);

/// From now on nothing on or below the one object touches anything on or below the other.
void ignoreContacts(Object& one, Object& other);

/// Advances the bodies by one step, then reports the contacts.
void stepPhysics(float seconds);
/// Puts each body's object that share of the way through the last step.
void showBodies(float share);

}  // namespace wf
