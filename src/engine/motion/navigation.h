#pragma once

#include <memory>
#include <optional>

#include "engine/render/mesh.h"
#include "engine/scene/listed.h"
#include "engine/scene/object.h"

namespace wf {

/// Where agents can go: the gentle faces of a mesh, less the room that its steep ones take up.
/// It is worked out when first needed. The oldest live one serves every agent.
class NavMesh : public Listed<NavMesh> {
 public:
  /// `ground` is in the object's own units. Paths keep `clearance` from walls and edges.
  NavMesh(MeshPtr ground, float clearance);
  ~NavMesh() override;

  /// The corners of the shortest way, both ends included, each end first brought onto the mesh.
  /// It stops as near as it can to a place out of reach, and is empty if `from` is far off the
  /// mesh.
  std::vector<Vec3> findPath(Vec3 from, Vec3 to);

 private:
  struct Baked;

  MeshPtr ground_;
  float clearance_;
  std::unique_ptr<Baked> baked_;
};

/// Drives its object over the navigation mesh to a destination, facing the way it goes.
class NavAgent : public Component {
 public:
  std::optional<Vec3> destination;
  float speed = 3.5f;
  float acceleration = 8;
  float turnSpeed = 180;  ///< Degrees per second.
  float stoppingDistance = 0;

  void onAnimate() override;

 private:
  float pace_ = 0;  ///< Its speed now.
};

}  // namespace wf
