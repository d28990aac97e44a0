/*
 * Gives each kind of collider the figures for its shape, and ties its simulated state to the time
 * it is enabled.
 */
#include "engine/physics/collider.h"

#include "engine/physics/simulation.h"

namespace wf {

Collider::Collider(Kind kind, Vec3 centre) : centre(centre), kind_(kind) {}
Collider::~Collider() = default;

void Collider::onEnable() {
  Listed::onEnable();
  state_ = std::make_unique<ColliderState>(*this);
}

void Collider::onDisable() {
  Listed::onDisable();
  // Contacts are dropped while the state still exists.
  simulation().contacts.forget(*this);
  state_.reset();
}

Vec3 BoxCollider::dimensions(Vec3 scale) const { return glm::abs(size * scale) / 2.f; }

Vec3 SphereCollider::dimensions(Vec3 scale) const {
  scale = glm::abs(scale);
  // A sphere stays round, so the largest scale decides.
  return Vec3(radius * std::max({scale.x, scale.y, scale.z}));
}

Vec3 CapsuleCollider::dimensions(Vec3 scale) const {
  scale = glm::abs(scale);
  const float scaledRadius = radius * std::max(scale.x, scale.z);
  // Bullet measures between the centres of the caps: radius 0.5 and height 2 give 1. Anything too
  // short becomes a sphere.
  return {scaledRadius, std::max(0.f, height * scale.y - 2 * scaledRadius), scaledRadius};
}

MeshCollider::MeshCollider(std::vector<Vec3> vertices, const std::vector<std::uint32_t>& indices)
    : Collider(Kind::kMesh, {}) {
  // An index out of range throws here.
  for (const std::uint32_t index : indices) corners_.push_back(vertices.at(index));
  if (indices.empty()) corners_ = std::move(vertices);
  if (corners_.size() < 3) throw SceneError("made a mesh collider without a triangle");
}

}  // namespace wf
