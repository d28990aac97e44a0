#pragma once

#include "engine/physics/physics.h"

namespace wf {

/// The collider that a ball of `radius` at `centre` touches, if any, such as only blocks sight too.
/// A swept ball meets one that it starts in only when it moves toward it, so the ball is swept each
/// way along each axis.
inline Ref<Collider> touchedBy(Vec3 centre, float radius) {
  for (const Vec3& way : {kRight, kUp, kForward, -kRight, -kUp, -kForward}) {
    const std::optional<RayHit> hit = spherecast({centre, way}, radius, 1, {.sight = true});
    if (hit && hit->distance < 1e-3f) return hit->collider;
  }
  return {};
}

}  // namespace wf
