#pragma once

#include <vector>

#include "engine/core/color.h"
#include "engine/render/texture.h"
#include "engine/scene/listed.h"
#include "engine/scene/object.h"

namespace wf {

/// Whatever makes an object visible. Disabling it hides that object, but not its children.
class Renderer : public Listed<Renderer> {};

/// A textured rectangle in the x-y plane of an object, seen from its -z side.
struct Quad {
  Rect area;  ///< In the object's own units.
  Rect uv;    ///< In fractions of the texture, from its lower left corner.
  Color color = kWhite;
  TexturePtr texture;  ///< None draws the plain colour.
};

/// A flat, unlit, blended renderer. Widgets are drawn from far to near, then in creation order.
class Widget : public Renderer {
 public:
  Color color = kWhite;

  virtual void appendQuads(std::vector<Quad>& quads) const = 0;
};

}  // namespace wf
