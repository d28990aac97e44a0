#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/core/color.h"
#include "engine/core/maths.h"
#include "engine/core/service.h"
#include "engine/render/texture.h"

namespace wf {

/// How a mesh's colours are shown.
struct Material {
  Color tint = kWhite;  ///< Multiplies the colours. An opacity below 1 makes it translucent.
  TexturePtr texture;   ///< The main texture; it too multiplies the colours.
  Vec2 textureOffset;
  bool unlit = false;
  bool translucent = false;  ///< Blends by the opacity of the vertices and the texture.
  float gloss = 0;           ///< From 0 to 1: how far it mirrors the sun and the sky.
  float waves = 0;           ///< The height of a swell that runs over the vertices.
  /// Below 1 while it fades out of a view: it multiplies the opacity, but the shadow stays whole,
  /// and only the nearest surfaces show.
  float faded = 1;

  float opacity() const { return tint.a * faded; }
  bool blends() const { return translucent || opacity() < 1; }
  bool castsShadow() const { return !translucent && tint.a >= 1; }
};

/// Renderers that hold the same pointer change together.
using MaterialPtr = std::shared_ptr<Material>;

inline MaterialPtr makeMaterial(Material material = {}) {
  return std::make_shared<Material>(std::move(material));
}

/// Values by name, seen by every shader that declares a float or a vec4 of that name.
struct ShaderGlobals {
  std::map<std::string, glm::vec4, std::less<>> values;  ///< A float is kept in x.

  void set(const std::string& name, glm::vec4 value) { values[name] = value; }
  void set(const std::string& name, float value) { values[name] = {value, 0, 0, 0}; }
};

inline ShaderGlobals& shaderGlobals() { return service<ShaderGlobals>(); }

}  // namespace wf
