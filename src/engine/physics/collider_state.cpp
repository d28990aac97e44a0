/*
 * Keeps each collider's Bullet shape in step with its object. follow() compares pose, figures and
 * owner with those it last saw, and does no more than the change calls for. A collider under a
 * body only flags that body, whose BodyState later rebuilds or shifts its compound; one without a
 * body is a fixed solid of its own. Solid handles entering and leaving the world and wakes what
 * lies near.
 */
#include "engine/physics/simulation.h"

namespace wf {
namespace {

/// Objects are hidden by scaling them to zero, and Bullet has no shape of no size.
constexpr float kSmallest = 1e-3f;

/// Bullet's triangle shape only points at its triangles.
struct OwnedTriangles {
  btTriangleMesh triangles;
};
// The triangles are the first base, so they are made before the Bullet shape that points at them
// and outlive it.
struct SurfaceShape : OwnedTriangles, btBvhTriangleMeshShape {
  SurfaceShape(const std::vector<Vec3>& corners, Vec3 scale)
      : btBvhTriangleMeshShape(fill(triangles, corners, scale), true) {}

  static btTriangleMesh* fill(btTriangleMesh& mesh, const std::vector<Vec3>& corners, Vec3 scale) {
    for (std::size_t i = 0; i + 2 < corners.size(); i += 3) {
      mesh.addTriangle(toBullet(corners[i] * scale), toBullet(corners[i + 1] * scale),
                       toBullet(corners[i + 2] * scale));
    }
    return &mesh;
  }
};

btCollisionShape* hullOf(const std::vector<Vec3>& corners, Vec3 scale) {
  auto* hull = new btConvexHullShape;
  for (const Vec3& corner : corners) hull->addPoint(toBullet(corner * scale), false);
  hull->optimizeConvexHull();
  hull->setMargin(0.01);
  // The points were added without updating the bounds, which also include the margin, so this
  // comes after both.
  hull->recalcLocalAabb();
  return hull;
}

Ref<RigidBody> bodyAbove(const Object& object) {
  RigidBody* body = object.tryGet<RigidBody>();
  // A disabled body is passed over, and its colliders go to the next one above.
  if (body && body->live()) return body;
  return object.parent() ? bodyAbove(*object.parent()) : nullptr;
}

}  // namespace

void Solid::join(Group newGroup) {
  if (group != kNowhere) {
    // Must come before the removal, which takes the broadphase handle away. What rested on this
    // solid can then fall.
    simulation().wakeNear(*getBroadphaseHandle());
    simulation().world.removeRigidBody(this);
  }
  group = newGroup;
  if (group == kNowhere) return;
  // Fixed solids do not meet each other, and a ghost meets nothing.
  const int meets = group == kMoving ? kMoving | kFixed : group == kFixed ? kMoving : 0;
  forceActivationState(ACTIVE_TAG);
  simulation().world.addRigidBody(this, group, meets);
}

void Solid::disturbed() {
  if (group == kNowhere) return;
  // Wakes by the old bounds first, so that what it is moving away from notices too.
  simulation().wakeNear(*getBroadphaseHandle());
  simulation().world.updateSingleAabb(this);
}

ColliderState::ColliderState(Collider& collider) : collider(collider), solid(collider.object()) {
  solid.parts = {collider};
}

ColliderState::~ColliderState() { leaveBody(); }

void ColliderState::leaveBody() {
  if (body && body->live()) BodyState::of(*body).partsChanged = true;
}

void ColliderState::follow() {
  const Object& object = collider.object();
  const unsigned version = object.poseVersion();
  const bool moved = std::exchange(poseVersion_, version) != version || centre_ != collider.centre;
  const unsigned changes = simulation().bodyChanges;
  // Looking up through the parents is saved for when the object has moved or the count of body
  // changes differs.
  const bool regrouped = std::exchange(bodyChanges_, changes) != changes;
  const Form form{collider.dimensions(object.scale()), collider.trigger, collider.sightOnly,
                  collider.sightOnly   ? nullptr
                  : moved || regrouped ? bodyAbove(object)
                                       : body};
  // The figures are compared themselves, so setting a radius or size needs no notice to anyone.
  const bool reshaped = !shape || form != form_;
  if (!moved && !reshaped) return;

  centre_ = collider.centre;
  const glm::dvec3 offset = object.rotation() * (object.scale() * centre_);
  solid.setWorldTransform(
      btTransform(toBullet(object.rotation()), toBullet(object.precisePosition() + offset)));
  if (reshaped) {
    form_ = form;
    reshape();
  } else if (body) {
    BodyState::of(*body).partsMoved = true;
  } else {
    solid.disturbed();
  }
  shape->getAabb(pose(), bounds.low, bounds.high);
}

void ColliderState::reshape() {
  // The world must not hold the solid while its shape is swapped. The old body is told before the
  // new one is taken.
  solid.join(Solid::kNowhere);
  leaveBody();
  body = form_.body;
  if (body) BodyState::of(*body).partsChanged = true;

  // Only the three simple shapes get this floor; a mesh is built from its figures as they are.
  const Vec3 size = glm::max(form_.dimensions, kSmallest);
  using enum Collider::Kind;
  if (collider.kind_ == kBox) shape.reset(new btBoxShape(toBullet(size)));
  if (collider.kind_ == kSphere) shape.reset(new btSphereShape(size.x));
  if (collider.kind_ == kCapsule) shape.reset(new btCapsuleShape(size.x, size.y));
  if (collider.kind_ == kMesh) {
    const auto& corners = static_cast<MeshCollider&>(collider).corners();
    shape.reset(body || form_.trigger ? hullOf(corners, form_.dimensions)
                                      : new SurfaceShape(corners, form_.dimensions));
  }
  solid.setCollisionShape(shape.get());
  solid.setFriction(collider.friction);
  solid.setRestitution(collider.bounciness);
  // On a body the shape acts through the compound. Triggers and sight-only colliders stop nothing,
  // so they stay out of the world.
  if (!body && !form_.trigger && !form_.sightOnly) solid.join(Solid::kFixed);
}

}  // namespace wf
