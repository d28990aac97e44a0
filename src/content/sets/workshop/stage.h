#pragma once

#include "content/kit/theme.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/world.h"

namespace wf::workshop {

/// What every exhibit starts from: a solid, paved yard 44 by 32 about the origin, and a camera.
class Stage {
 public:
  Stage();

  Object& camera;
  Object& yard;  ///< At the origin.

  void view(Vec3 from, Vec3 toward);
  /// Adds a button to the row along the bottom of the screen.
  Object& button(std::string_view text, ui::Action action);

 private:
  Object& buttonRow_;
};

/// A name in the world that faces the camera.
Text& caption(Object& parent, std::string_view text, Vec3 at);
/// A model named `name` that starts at the origin of its own captioned place.
Object& specimen(Object& parent, std::string_view name, MeshPtr mesh, Vec3 at);
/// A block with its origin in its middle.
MeshPtr block(Vec3 size, Color color);
/// Builds something at the origin, and throws it away for a fresh one every `seconds`.
void rebuildEvery(float seconds, std::function<void(Object&)> build);

}  // namespace wf::workshop
