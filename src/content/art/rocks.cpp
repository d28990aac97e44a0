/*
 * Makes the rocks, cliffs and far hills of the lands. A rock is one or two rough balls, while
 * `cliff` and `landform` give a profile to `crag`, which shakes it into rings of points and joins
 * them with triangles. Colours come from coats that look at a triangle's centre and normal. The
 * variant seeds the shape, so no state passes from call to call.
 */
#include "content/art/nature.h"
#include "content/art/terrain.h"
#include "engine/core/random.h"

namespace wf::art {
namespace {

/// A lumpy solid on the origin: `profile` is (radius, height), both as parts of `size`.
void crag(MeshBuilder& b, const MeshBuilder::Outline& profile, Vec3 size, int sides, float lumps,
          int variant, const Coat& coat) {
  Random random(variant * 7 + 3);
  // One offset per side, used again in every ring, so that bulges run up the whole face as
  // buttresses. `lumps` is drawn anew for each point.
  std::vector<float> ridges(sides);
  for (float& ridge : ridges) ridge = random.between(-0.2f, 0.2f);
  std::vector<MeshBuilder::Points> rings;
  for (Vec2 step : profile) {
    rings.emplace_back();
    for (int i = 0; i < sides; ++i) {
      // Halved below, so a profile radius of 1 spans the full `size`: 75 to either side for a size
      // of 150, before the ridges change it by up to a fifth.
      const float out = step.x * (1 + ridges[i] + lumps * random.between(-1, 1));
      // Points at radius 0 must stay together or the peak would tear open, and those at height 1
      // stay level to keep the top flat.
      const float lift = step.x > 0 && step.y < 1 ? lumps * random.between(-0.35f, 0.35f) : 0;
      rings.back().push_back(
          (headingVector(360.f * i / sides) * out / 2.f + kUp * (step.y + lift)) * size);
    }
  }
  // Triangle by triangle, so that each catches its own light.
  for (std::size_t row = 1; row < rings.size(); ++row) {
    // `next` wraps to 0 at the last side, which closes the ring. With 9 sides, i = 8 is joined to
    // 0.
    for (int i = 0, next = 1; i < sides; next = (++i + 1) % sides) {
      b.triangle(rings[row - 1][i], rings[row - 1][next], rings[row][next], coat);
      b.triangle(rings[row - 1][i], rings[row][next], rings[row][i], coat);
    }
  }
}

/// Banded stone under a cap of the land's own ground.
Coat strata(Land land, float band) {
  // The palette is copied into the coat, which outlives this call.
  return [palette = paletteOf(land), band](Vec3 centre, Vec3 normal) {
    if (normal.y > 0.8f) return palette.ground;
    // The band number picks the shade. With bands 1 high, a centre at 2.3 is in band 2 and gets
    // the factor 1.
    return shade(palette.rock, cycled(std::array{0.92f, 1.1f, 1.f, 1.2f, 0.96f},
                                      static_cast<int>(centre.y / band)));
  };
}

}  // namespace

MeshPtr rock(Land land, int variant) {
  MeshBuilder b;
  b.roughness = 0.13f;
  b.jitter = 0.06f;
  const Color stone = paletteOf(land).rock;
  const Coat coat = topped(stone, land == Land::kSnow ? kSnow : shade(stone, 1.1f), 0.6f);
  b.at({variant % 7 * 0.02f, 0.3f, 0}, {33, 0, 8})->ball({}, {0.95f, 0.75f, 0.8f}, coat);
  if (variant % 2 == 0) b.ball({0.75f, 0.1f, 0.35f}, 0.36f, coat);
  return b.build();
}

MeshPtr cliff(Land land, Vec3 size, int variant) {
  MeshBuilder b;
  b.jitter = 0.04f;
  // The profile starts below the origin to sink the foot into the ground. Its last two steps share
  // the height 1 and so form a flat top.
  crag(b,
       {{1.12f, -0.1f},
        {0.98f, 0.2f},
        {0.96f, 0.42f},
        {0.84f, 0.46f},
        {0.82f, 0.72f},
        {0.86f, 0.86f},
        {0.76f, 1},
        {0, 1}},
       size, 9, 0.05f, variant, strata(land, size.y / 4.6f));
  return b.build();
}

MeshPtr landform(Land land, int variant) {
  MeshBuilder b;
  b.jitter = 0.03f;
  const Palette& palette = paletteOf(land);
  if (land == Land::kDesert) {
    const Vec3 size =
        cycled(std::array{Vec3(150, 36, 100), Vec3(70, 44, 64), Vec3(120, 28, 130)}, variant);
    crag(b, {{1.1f, -0.4f}, {0.62f, 0.38f}, {0.56f, 0.6f}, {0.55f, 0.82f}, {0.5f, 1}, {0, 1}}, size,
         10, 0.06f, variant, strata(land, size.y / 4.4f));
  } else if (land == Land::kSnow) {
    crag(b, {{1.1f, -0.15f}, {0.72f, 0.25f}, {0.46f, 0.5f}, {0.24f, 0.74f}, {0, 1}}, {190, 72, 170},
         9, 0.2f, variant, [&](Vec3 centre, Vec3 normal) {
           const float drift = 0.45f * swell({centre.x, centre.z}, 13);
           // Height counts as a share of the peak's 72. Without drift, a level face turns white
           // above 0.1 of the height, but one at 45 degrees only above about 0.39.
           return centre.y / 72 + normal.y + drift > 1.1f ? kSnow : palette.rock;
         });
  } else {
    crag(b, {{1.1f, -0.3f}, {0.76f, 0.3f}, {0.5f, 0.68f}, {0.24f, 0.93f}, {0, 1}},
         {220, variant % 2 ? 46 : 30, 170}, 10, 0.12f, variant, [&](Vec3 centre, Vec3) {
           return glm::mix(rgb(0x3f8f58), palette.ground,
                           clamp01(0.4f + swell({centre.x, centre.z}, 40)));
         });
  }
  return b.build();
}

}  // namespace wf::art
