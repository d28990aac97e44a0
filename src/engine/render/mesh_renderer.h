#pragma once

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

namespace wf {

/// How a mesh casts its shadow.
enum class Casting {
  kNone,
  kMoving,  ///< Drawn anew in every frame, and only near the camera.
  kStatic,  ///< Drawn once and seen from afar. Moving or hiding it redraws all static shadows.
};

/// Draws a mesh at its object's pose.
class MeshRenderer : public Renderer {
 public:
  /// Every slot of the mesh starts with its own copy of `look`.
  explicit MeshRenderer(MeshPtr shape = {}, const Material& look = {}) : mesh(std::move(shape)) {
    do {
      materials.push_back(makeMaterial(look));
    } while (mesh && materials.size() < mesh->slotEnds.size());
  }

  MeshPtr mesh;
  Array<MaterialPtr> materials;        ///< By slot; the last one serves any further slots.
  Casting casting = Casting::kMoving;  ///< What blends casts none, unless only faded.

  Material& material() const { return *materials[0]; }
};

/// A new child of `parent` that shows `mesh`.
inline Object& addModel(Object& parent, std::string_view name, MeshPtr mesh, Vec3 position = {},
                        Vec3 euler = {}) {
  Object& model = parent.addChild(name, position).setLocalEuler(euler);
  model.add<MeshRenderer>(std::move(mesh));
  return model;
}

}  // namespace wf
