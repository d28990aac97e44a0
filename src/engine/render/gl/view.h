#pragma once

#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"

namespace wf::gl {

/// A camera as the shaders see it. Places are measured from the eye along the world's axes, which
/// keeps them exact however far the level lies from the origin.
struct View {
  explicit View(const Camera& camera);

  bool sees(Vec3 centre, float radius) const;
  float depthOf(Vec3 place) const { return glm::dot(place, axes[2]); }
  /// From an object's own space to this one.
  glm::mat4 transformOf(const Object& object) const;

  glm::dvec3 eye;
  glm::mat3 axes;
  Vec2 halfExtent;
  bool orthographic;
  float farPlane;
  glm::mat4 toClip;
};

/// A mesh renderer with its place in a view.
struct Placed {
  Placed(const MeshRenderer& renderer, const View& view);

  /// Calls `visit(material, firstIndex, endIndex)` for each slot of the mesh.
  template <class Visit>
  void forEachSlot(Visit visit) const {
    const Array<MaterialPtr>& materials = renderer->materials;
    std::uint32_t first = 0;
    for (int slot = 0; std::uint32_t end : renderer->mesh->slotEnds) {
      const MaterialPtr& material = materials[std::min(slot++, materials.count() - 1)];
      if (material) visit(*material, first, end);
      first = end;
    }
  }

  const MeshRenderer* renderer;
  glm::mat4 transform;
  Vec3 centre;  ///< Of a sphere that holds it all.
  float radius;
};

/// Sets which side of the triangles is the front, for a transform that may mirror them.
void faceFrontFor(const glm::mat4& transform);

}  // namespace wf::gl
