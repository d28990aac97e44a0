#pragma once

#include <vector>

#include "engine/core/color.h"
#include "engine/render/texture.h"
#include "engine/scene/listed.h"
#include "engine/scene/object.h"

namespace wf {

/// Whatever makes an object visible. Disabling it hides that object, but not its children.
class Renderer : public Listed<Renderer> {
 public:
  int sortingOrder = 0;  ///< Of the things that blend, a higher order is drawn over a lower one.
};

/// A textured rectangle in the x-y plane of an object, seen from its -z side.
struct Quad {
  Rect area;  ///< In the object's own units.
  Rect uv;    ///< In fractions of the texture, from its lower left corner.
  Color color = kWhite;
  TexturePtr texture;  ///< None draws the plain colour.
  /// Where set, the colour fades from `color` along the upper edge to this along the lower one.
  std::optional<Color> lowerColor;
};

/// A flat, unlit, blended renderer. Widgets are drawn from far to near, then in creation order.
class Widget : public Renderer {
 public:
  Color color = kWhite;

  virtual void appendQuads(std::vector<Quad>& quads) const = 0;
  /// Lettering lays itself out when it gives its quads, so it is asked for them only when it is
  /// drawn. Other widgets may be asked before, for what they cover.
  virtual bool laysOutLetters() const { return false; }
};

enum class SpeckShape {
  kChunk,     ///< A solid, lit shard.
  kBall,      ///< A solid, lit, faceted ball.
  kFireball,  ///< The same, unlit.
  kFlake,     ///< A tumbling scrap of paper.
  kPuff,      ///< A soft disc that faces the camera.
  kGlow,      ///< The same, adding its light to what lies behind it.
};

/// One particle as it is drawn.
struct Speck {
  Vec3 position;  ///< In the world.
  Quat rotation;
  float size = 1;  ///< Across.
  Color color = kWhite;
  SpeckShape shape = SpeckShape::kPuff;
};

/// A renderer of many small loose things.
class Swarm : public Renderer {
 public:
  virtual void appendSpecks(std::vector<Speck>& specks) const = 0;
};

}  // namespace wf
