/*
 * Makes faceted ground and water from square rings of cells, each ring with cells twice as wide as
 * the one inside it. gridPoint places the corners, cellFacets joins them into triangles, and both
 * addTo and surfaceAt take their triangles from there, so a height that is asked for matches the
 * mesh that is drawn. Water is the same Terrain with a flat height and another coat. Height, coat
 * and sizes must be set before addTo, which bakes them into meshes.
 */
#include "content/art/terrain.h"

#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/render/polygon.h"

namespace wf::art {
namespace {

using Facet = std::array<Vec3, 3>;
constexpr float kWaterGloss = 0.9f;

/// A grid point, counted in the finest cells and nudged aside so that no grid shows.
Vec3 gridPoint(const Terrain& terrain, glm::ivec2 index) {
  // The result depends on the index alone, not on the cell or ring that asks, so neighbours get
  // identical corners. The nudge grows with distance like the cells do: with 20 cells out, ring 30
  // has spacing 1.5 and moves by at most 0.33 of a finest cell per axis.
  const int ring = std::max(std::abs(index.x), std::abs(index.y));
  const float spacing = std::max(1.f, static_cast<float>(ring) / terrain.cellsOut);
  const Vec2 key = Vec2(index) * Vec2(1.f, 1.37f);
  const Vec2 nudge =
      glm::sin(Vec2(glm::dot(key, {12.98f, 78.23f}), glm::dot(key, {39.35f, 11.13f})));
  const Vec2 place = (Vec2(index) + nudge * (0.22f * spacing)) * terrain.cell;
  return {place.x, terrain.height(place), place.y};
}

/// The facets of one cell of a ring whose cells are `step` finest cells wide.
std::vector<Facet> cellFacets(const Terrain& terrain, int step, glm::ivec2 cell) {
  const auto within = [](glm::ivec2 it, int half) {
    return it.x >= -half && it.x < half && it.y >= -half && it.y < half;
  };
  // Beyond the first ring, the inner half belongs to the finer one. With cellsOut 20, the ring of
  // step 2 leaves out cells -10 to 9, which are the 20 finest cells each way already covered. An
  // odd cellsOut would not halve exactly. At step 1 the hole is 0 and holds no cell.
  const int hole = step > 1 ? terrain.cellsOut / 2 : 0;
  if (!within(cell, terrain.cellsOut) || within(cell, hole)) return {};

  // This order makes the facets face up, which heightOn relies on. Entry i of kBeyondEdge is the
  // neighbour across the edge from corner i to the next.
  static constexpr std::array<glm::ivec2, 4> kCorners{{{0, 0}, {0, 1}, {1, 1}, {1, 0}}};
  static constexpr std::array<glm::ivec2, 4> kBeyondEdge{{{-1, 0}, {0, 1}, {1, 0}, {0, -1}}};
  std::vector<Vec3> outline;
  // Alternating the first corner turns the diagonals in a checkerboard, so they do not all run one
  // way.
  std::size_t hub = (cell.x ^ cell.y) & 1;
  for (std::size_t i = 0; i < kCorners.size(); ++i) {
    const glm::ivec2 from = (cell + kCorners[i]) * step, to = (cell + kCorners[(i + 1) % 4]) * step;
    outline.push_back(gridPoint(terrain, from));
    if (!within(cell + kBeyondEdge[i], hole)) continue;
    // The finer ring has a point in the middle of this edge; sharing it leaves no crack.
    hub = outline.size();
    outline.push_back(gridPoint(terrain, (from + to) / 2));
  }
  // The fan starts at the midpoint if there is one. From a corner of that same edge, the first
  // triangle would be a sliver with its three points almost in line.
  std::ranges::rotate(outline, outline.begin() + static_cast<long>(hub));
  std::vector<Facet> facets;
  for (std::size_t i = 2; i < outline.size(); ++i) {
    facets.push_back({outline[0], outline[i - 1], outline[i]});
  }
  return facets;
}

std::optional<float> heightOn(const Facet& facet, Vec2 place) {
  const Vec3 point{place.x, 0, place.y};
  for (int i = 0; i < 3; ++i) {
    // Only the y of the cross product counts, so the test is made as seen from above and the
    // facet's slope does not matter. A place exactly on an edge counts as inside.
    if (glm::cross(facet[(i + 1) % 3] - facet[i], point - facet[i]).y < 0) return {};
  }
  const Vec3 normal = areaVector(facet);
  return glm::dot(normal, facet[0] - point) / normal.y;
}

}  // namespace

float swell(Vec2 place, float size) {
  // At the origin the size drops out, so there each size gives the same value.
  return 2 * perlinNoise(place.x / size + 17.3f, place.y / size + 5.7f) - 1;
}

// inner must be less than outer, since smoothstep divides by their difference.
float mound(Vec2 place, Vec2 centre, float inner, float outer) {
  return 1 - glm::smoothstep(inner, outer, glm::distance(place, centre));
}

Terrain::Terrain(Land land, float levelRadius)
    : height([levelRadius](Vec2 place) {
        // With the default radius of 30, low rolls grow in between 30 and 55, and the large hills
        // between 45 and 180.
        const float near = 1 - mound(place, {}, levelRadius, levelRadius + 25);
        const float far = 1 - mound(place, {}, levelRadius + 15, levelRadius + 150);
        return near * (0.9f + 1.6f * swell(place, 21)) + far * (7 + 15 * swell(place, 95));
      }),
      coat([palette = paletteOf(land)](Vec3 centre, Vec3 normal) {
        const Vec2 place{centre.x, centre.z};
        const float patch = clamp01(0.45f + 0.7f * swell(place, 11) + 0.6f * swell(place, 47));
        // Faces steeper than about 47 degrees are bare rock, those flatter than about 37 degrees
        // are ground, and those between are blended.
        return glm::mix(palette.rock, glm::mix(palette.ground, palette.groundPatch, patch),
                        glm::smoothstep(0.68f, 0.8f, normal.y));
      }) {}

float Terrain::surfaceAt(Vec2 place) const {
  const float out = std::max(std::abs(place.x), std::abs(place.y)) / cell;
  // Rings that do not reach the place yield no facets, so starting at the finest step is harmless.
  // For a place 50 cells out with cellsOut 20 the limit is 10, so steps 1, 2, 4 and 8 are tried;
  // step 4 covers 40 to 80.
  for (int step = 1; step <= std::max(1.f, 4 * out / cellsOut); step *= 2) {
    const glm::ivec2 middle = glm::floor(place / (cell * step));
    // Nudged corners let a facet spill over its cell's borders, so the neighbours must be searched
    // as well.
    for (int i : {4, 1, 3, 5, 7, 0, 2, 6, 8}) {  // The cell itself, then those around it.
      for (const Facet& facet : cellFacets(*this, step, middle + glm::ivec2(i % 3, i / 3) - 1)) {
        if (const auto found = heightOn(facet, place)) return *found;
      }
    }
  }
  return height(place);
}

Object& Terrain::addTo(Object& parent, const Material& material) const {
  Object& ground = parent.addChild("Terrain");
  std::vector<Vec3> solid;
  float covered = 0;
  // covered is how far the finished rings go. By default it runs 40, 80, 160, 320, 640, so five
  // rings are made. The first three begin within solidReach and enter the collider, which
  // therefore ends at 160.
  for (int step = 1; covered < reach; step *= 2) {
    std::array<MeshBuilder, 4> quarters;
    for (int i = 0; i < 4 * cellsOut * cellsOut; ++i) {
      const glm::ivec2 at = glm::ivec2(i % (2 * cellsOut), i / (2 * cellsOut)) - cellsOut;
      MeshBuilder& b = quarters[(at.x < 0) + 2 * (at.y < 0)];
      b.jitter = 0.018f;
      for (const Facet& facet : cellFacets(*this, step, at)) {
        b.triangle(facet[0], facet[1], facet[2], coat);
        if (covered < solidReach) solid.insert(solid.end(), facet.begin(), facet.end());
      }
    }
    for (const MeshBuilder& b : quarters) {
      ground.add<MeshRenderer>(b.build(), material).casting =
          material.waves > 0 ? Casting::kNone : Casting::kStatic;
    }
    covered = cell * step * cellsOut;
  }
  if (!solid.empty()) ground.setTag("road").add<MeshCollider>(std::move(solid));
  return ground;
}

namespace {

Terrain waterSurface(ColorField colorAt) {
  // The land only satisfies the constructor, as its height and coat are replaced at once.
  Terrain water(Land::kFarm);
  water.height = [](Vec2) { return 0.f; };
  water.coat = [colorAt](Vec3 centre, Vec3) {
    const Vec2 place{centre.x, centre.z};
    return shade(colorAt(place), 1 + 0.08f * swell(place, 9) + 0.07f * swell(place, 1.3f));
  };
  water.solidReach = 0;
  return water;
}

}  // namespace

Object& addWater(Object& parent, Vec3 centre, Vec2 size, Color color) {
  Terrain water = waterSurface([color](Vec2) { return color; });
  water.cellsOut = 12;
  // The grid is a square of the same area as the water, and the scale below stretches it. A size
  // of 8 by 2 gives a side of 4 and scales of 2 and 0.5. Both sides must be above zero.
  water.cell = std::sqrt(size.x * size.y) / (2 * water.cellsOut);
  // So small a reach stops addTo after the first ring, which is the whole 24 by 24 grid.
  water.reach = water.cell;
  const Vec2 stretch = size / std::sqrt(size.x * size.y);
  return water.addTo(parent, {.gloss = kWaterGloss, .waves = 0.07f})
      .setLocalPosition(centre)
      .setLocalScale({stretch.x, 1, stretch.y});
}

Object& addSea(Object& parent, Color color, float waveHeight) {
  return addSea(
      parent, [color](Vec2) { return color; }, waveHeight, 3);
}

Object& addSea(Object& parent, ColorField colorAt, float waveHeight, float cell) {
  Terrain sea = waterSurface(std::move(colorAt));
  sea.cell = cell;
  sea.cellsOut = 28;
  sea.reach = 1000;
  return sea.addTo(parent, {.gloss = kWaterGloss, .waves = waveHeight});
}

}  // namespace wf::art
