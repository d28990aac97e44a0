#pragma once

#include <memory>
#include <optional>

#include "engine/scene/listed.h"
#include "engine/scene/object.h"

namespace wf {

struct BodyState;

/// Lets physics move its object. The colliders on it and below it, down to the next body, are its
/// shape; with none it falls freely. Moving the object by code puts the body there.
class RigidBody : public Listed<RigidBody> {
 public:
  explicit RigidBody(float mass = 1);
  ~RigidBody() override;

  float mass;
  float drag = 0;  ///< The rate, per second, at which it loses speed.
  float angularDrag = 0.05f;
  bool useGravity = true;
  float gravityScale = 1;
  /// For projectiles: its whole path is tested, and it stops dead where it first touches something
  /// solid. Swept bodies pass through one another.
  bool swept = false;
  glm::bvec3 freezePosition{false};  ///< By world axis.
  glm::bvec3 freezeRotation{false};
  /// In the object's own units. Without one, the body turns about the middle of its colliders.
  std::optional<Vec3> centreOfMass;

  Vec3 velocity;
  Vec3 angularVelocity;  ///< In radians per second about the world's axes.

  /// A kinematic body stands still unless code moves it. It still pushes, and meets triggers.
  bool kinematic() const { return kinematic_; }
  RigidBody& setKinematic(bool kinematic);

  void addForce(Vec3 force) { force_ += force; }      ///< Acts for the next step only.
  void addTorque(Vec3 torque) { torque_ += torque; }  ///< Likewise.
  void addImpulse(Vec3 impulse);

  void onEnable() override;
  void onDisable() override;

 private:
  friend struct BodyState;

  Vec3 force_, torque_;
  bool kinematic_ = false;
  std::unique_ptr<BodyState> state_;  ///< Present while live.
};

}  // namespace wf
