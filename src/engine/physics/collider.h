// The shapes that things touch with. All are given in their object's own units and scale with it.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/scene/listed.h"
#include "engine/scene/object.h"

namespace wf {

struct ColliderState;

/// Belongs to the nearest body on or above its object; without one it follows the object.
/// A collision needs a body that is not kinematic on one side, a trigger contact any body.
/// Both are reported to the collider's object and to its body's.
class Collider : public Listed<Collider> {
 public:
  ~Collider() override;

  Vec3 centre;
  bool trigger = false;  ///< Reports what is inside it and stops nothing.
  /// Touches nothing and belongs to no body: only the casts that look for a view meet it. It keeps
  /// a camera out of what looks solid, but lets vehicles pass, as under an awning.
  bool sightOnly = false;
  /// Stops bodies, but is thin enough for a camera to look past, faded, rather than keep out of
  /// it: a post, a tree's trunk.
  bool slender = false;
  float friction = 0.7f;
  float bounciness = 0;  ///< Like friction, it is multiplied by the other collider's.

  void onEnable() override;
  void onDisable() override;

 protected:
  enum class Kind { kBox, kSphere, kCapsule, kMesh };

  Collider(Kind kind, Vec3 centre);
  /// The figures that the shape is made from, for an object of that scale.
  virtual Vec3 dimensions(Vec3 scale) const = 0;

 private:
  friend struct ColliderState;

  Kind kind_;
  std::unique_ptr<ColliderState> state_;  ///< Present while live.
};

class BoxCollider : public Collider {
 public:
  explicit BoxCollider(Vec3 size = Vec3(1), Vec3 centre = {})
      : Collider(Kind::kBox, centre), size(size) {}

  Vec3 size;

 private:
  Vec3 dimensions(Vec3 scale) const override;
};

class SphereCollider : public Collider {
 public:
  explicit SphereCollider(float radius = 0.5f, Vec3 centre = {})
      : Collider(Kind::kSphere, centre), radius(radius) {}

  float radius;

 private:
  Vec3 dimensions(Vec3 scale) const override;
};

/// Stands along its object's y axis.
class CapsuleCollider : public Collider {
 public:
  explicit CapsuleCollider(float radius = 0.5f, float height = 2, Vec3 centre = {})
      : Collider(Kind::kCapsule, centre), radius(radius), height(height) {}

  float radius;
  float height;  ///< From tip to tip.

 private:
  Vec3 dimensions(Vec3 scale) const override;
};

/// A surface of triangles, solid from both sides. On a body, or as a trigger, it is their hull.
class MeshCollider : public Collider {
 public:
  /// Without indices, each three vertices are a triangle.
  explicit MeshCollider(std::vector<Vec3> vertices, const std::vector<std::uint32_t>& indices = {});

  /// Three for each triangle.
  const std::vector<Vec3>& corners() const { return corners_; }

 private:
  Vec3 dimensions(Vec3 scale) const override { return scale; }

  std::vector<Vec3> corners_;
};

}  // namespace wf
