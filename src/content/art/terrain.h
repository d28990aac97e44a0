#pragma once

#include <functional>
#include <vector>

#include "content/art/palette.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"

namespace wf::art {

/// A height for each place (x, z).
using HeightField = std::function<float(Vec2 place)>;
using ColorField = std::function<Color(Vec2 place)>;

/// Faceted ground about its parent's origin, in square rings whose cells double in size outward.
struct Terrain {
  /// The usual ground of a land: level within `levelRadius`, then rolling ever higher.
  explicit Terrain(Land land, float levelRadius = 30);

  HeightField height;
  Coat coat;
  float cell = 2;          ///< The size of the finest cells.
  int cellsOut = 20;       ///< How many of them lie between the centre and the next ring; even.
  float reach = 600;       ///< The rings go at least this far, which the fog hides.
  float solidReach = 150;  ///< The collider goes at least this far; at 0 there is none.

  /// The height of the facets themselves, which far out stray from `height`.
  float surfaceAt(Vec2 place) const;
  /// Makes the meshes and a collider tagged "road".
  Object& addTo(Object& parent, const Material& material = {}) const;
};

/// Smooth noise from -1 to 1 with features about `size` across.
float swell(Vec2 place, float size);
/// 1 within `inner` of `centre`, falling smoothly to 0 at `outer`: for hills, ponds and clearings.
float mound(Vec2 place, Vec2 centre, float inner, float outer);

/// A pond or a reach of river with a gentle swell. Its edges should lie under the banks.
Object& addWater(Object& parent, Vec3 centre, Vec2 size, Color color);
/// Water out to the horizon.
Object& addSea(Object& parent, Color color, float waveHeight = 0.25f);
/// The same with shoals and deeps. Its facets are `cell` across, out to 28 cells from the origin.
Object& addSea(Object& parent, ColorField colorAt, float waveHeight, float cell);

}  // namespace wf::art
