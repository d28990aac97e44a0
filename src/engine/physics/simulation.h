// The inside of this folder: how bodies and colliders are mirrored in Bullet.
#pragma once

#include <btBulletDynamicsCommon.h>

#include "engine/physics/contact_book.h"
#include "engine/physics/physics.h"

namespace wf {

inline btVector3 toBullet(glm::dvec3 vector) { return {vector.x, vector.y, vector.z}; }
inline btVector3 toBullet(Vec3 vector) { return toBullet(glm::dvec3(vector)); }
inline btQuaternion toBullet(Quat turn) {
  return btQuaternion(turn.x, turn.y, turn.z, turn.w).normalized();
}
inline glm::dvec3 toPrecise(const btVector3& vector) {
  return {vector.x(), vector.y(), vector.z()};
}
inline Vec3 toVec3(const btVector3& vector) { return toPrecise(vector); }
inline Quat toQuat(const btQuaternion& turn) {
  return glm::dquat(turn.w(), turn.x(), turn.y(), turn.z());
}

/// A box along the world's axes.
struct WorldBox {
  btVector3 low{0, 0, 0}, high{0, 0, 0};

  bool meets(const WorldBox& other) const {
    return TestAabbAgainstAabb2(low, high, other.low, other.high);
  }
};

/// Anything that stands in Bullet's world: a body, or a solid collider that has none.
struct Solid : btRigidBody {
  /// The broad phase's groups.
  enum Group { kNowhere = 0, kMoving = 1, kFixed = 2, kGhost = 4 };

  explicit Solid(Object& object) : btRigidBody(0, nullptr, nullptr), object(object) {}
  ~Solid() override { join(kNowhere); }

  static const Solid& of(const btCollisionObject* object) {
    return *static_cast<const Solid*>(object);
  }
  static const Solid& of(const btBroadphaseProxy& proxy) {
    return of(static_cast<const btCollisionObject*>(proxy.m_clientObject));
  }
  /// Enters the world afresh as a member of that group, or leaves it.
  void join(Group group);
  /// To be called after a change of pose or shape that the simulation did not make.
  void disturbed();

  Object& object;
  Group group = kNowhere;
  Refs<Collider> parts;  ///< In the order of the shape's children.
};

/// A live collider's shape and where it stands.
struct ColliderState {
  explicit ColliderState(Collider& collider);
  ~ColliderState();
  static ColliderState& of(Collider& collider) { return *collider.state_; }

  /// Catches up with the object and the collider's fields.
  void follow();
  const btTransform& pose() const { return solid.getWorldTransform(); }

  Collider& collider;
  Ref<RigidBody> body;
  std::shared_ptr<btCollisionShape> shape;  ///< A body's compound may outlast this state.
  Solid solid;                              ///< In the world only when there is no body.
  WorldBox bounds;

 private:
  struct Form {
    Vec3 dimensions;
    bool trigger = false;
    bool sightOnly = false;
    Ref<RigidBody> body;

    bool operator==(const Form&) const = default;
  };

  void reshape();
  void leaveBody();

  Form form_;
  Vec3 centre_;
  unsigned poseVersion_ = 0, bodyChanges_ = 0;
};

/// A live body's counterpart. Poses here are the object's, not the centre of mass's.
struct BodyState {
  explicit BodyState(RigidBody& body);
  static BodyState& of(RigidBody& body) { return *body.state_; }

  /// Takes over whatever code has done to the object's pose since it was last shown.
  void takeMoves();
  /// Catches up with the colliders and the body's fields before a step.
  void prepare(float seconds);
  /// Reads the step's result.
  void finish();
  /// Puts the object between the last two poses; false if it was there already.
  bool show(float share);
  /// Ends the last step that share of the way along, at rest.
  void stopAt(btScalar share);

  RigidBody& body;
  btCompoundShape compound{false};
  std::vector<std::shared_ptr<btCollisionShape>> shapes;
  Solid solid;
  btTransform before, now;
  btVector3 centre{0, 0, 0};  ///< Of mass, from the object's origin along its axes.
  Vec3 approach;              ///< The velocity with which the last step began.
  bool partsChanged = true, partsMoved = false;

 private:
  void rebuild();
  void placeParts();
  void placeSolid();
  void applyMotion(float seconds);
  btTransform localPose(Collider& part) const;
  void noteShown();

  float mass_ = 0;
  glm::dvec3 shownPosition_;
  Quat shownRotation_;
  unsigned shownVersion_ = 0;
  float shownShare_ = 1;
  bool atRest_ = true;  ///< The object already stands at `now`, which equals `before`.
};

/// Bullet's world, and the order of a step.
class Simulation {
 public:
  Simulation();

  void step(float seconds);
  void show(float share);
  void ignore(Object& one, Object& other);
  bool ignores(const Object& one, const Object& other) const;
  /// Wakes the bodies that may be resting on something that has moved or gone.
  void wakeNear(const btBroadphaseProxy& proxy);

  ContactBook contacts;
  unsigned bodyChanges = 1;  ///< Counts bodies coming and going, which regroups colliders.

 private:
  void advance(float seconds);
  void noteCollisions();
  void sweep(BodyState& moving);
  void noteTriggers();
  bool mayTouch(const ColliderState& one, const ColliderState& other) const;

  static btDefaultCollisionConstructionInfo smallPools();

  std::vector<std::pair<Ref<Object>, Ref<Object>>> ignored_;
  btDefaultCollisionConfiguration configuration_{smallPools()};
  btCollisionDispatcher dispatcher_{&configuration_};
  btDbvtBroadphase broadphase_;
  btSequentialImpulseConstraintSolver solver_;

 public:
  btDiscreteDynamicsWorld world{&dispatcher_, &broadphase_, &solver_, &configuration_};
};

inline Simulation& simulation() { return service<Simulation>(); }

}  // namespace wf
