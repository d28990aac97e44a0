/*
 * Builds the islands of a sea scene and the sea itself, which pales towards their shores.
 * addIslands colours the water first, then gives each island its shore, its sight and its palms.
 * Places come from on() as a heading and a share of the radius, so one layout fits islands of
 * different sizes. The pieces go into the caller's Scenery, while the sea and the smoke are added
 * to the root.
 */
#include "content/sets/sea/islands.h"

#include "content/art/buildings.h"
#include "content/art/effects.h"
#include "content/art/nature.h"
#include "content/art/props.h"

namespace wf::sea {
namespace {

using art::Land;

constexpr float kPlateau = 2;    ///< The height of an island's level top,
constexpr float kInland = 0.7f;  ///< which reaches this share of its radius.
constexpr Color kSand = rgb(0xf6e2a6), kGrass = rgb(0x69b545), kShallows = rgb(0x4fe0d6);

// The y of an island's flat centre becomes the world's z. A share of 0 gives the middle whatever
// the heading; with radius 30, a share of 0.6 lies 18 from it.
Vec3 on(const Island& island, float heading, float share, float height = kPlateau) {
  return Vec3(island.centre.x, height, island.centre.y) +
         headingVector(heading) * island.radius * share;
}

/// The way from an island to the middle of the sea, which its buildings face.
float outlook(const Island& island) { return headingOf(-on(island, 0, 0)); }

MeshPtr shore(float radius) {
  MeshBuilder b;
  b.jitter = 0.04f;
  const int sides = 12 + static_cast<int>(radius / 4);
  const auto ring = [&](float share, float height, float lumps) {
    MeshBuilder::Points points;
    for (int side = 0; side < sides; ++side) {
      const Vec3 out = headingVector(360.f * side / sides) * radius;
      // The swell is sampled at the same spot whatever the ring's share, so bulges line up from
      // the foot to the top.
      points.push_back(out * (share + lumps * art::swell({out.x, out.z}, radius / 2)) +
                       kUp * height);
    }
    return points;
  };
  // The lowest ring lies under water. Faces are coloured by the height of their centre: about 0.8
  // between the rings at 0.5 and 1.1, so sand, and about 1.55 between 1.1 and 2, so grass.
  b.loft({ring(1.12f, -1.2f, 0.1f), ring(0.97f, 0.5f, 0.1f), ring(0.83f, 1.1f, 0.12f),
          ring(kInland + 0.07f, kPlateau, 0.1f)},
         [](Vec3 centre, Vec3) { return centre.y > 1.3f ? kGrass : kSand; });
  return b.build();
}

MeshPtr lighthouse() {
  MeshBuilder b;
  constexpr int kBands = 6;
  for (int band = 0; band < kBands; ++band) {
    // The top radius of a band is the bottom radius of the next, so the tower tapers without
    // steps, from 4.2 down to 2.4 at height 24.
    b.frustum(kUp * 4.f * (band + 0.f), kUp * 4.f * (band + 1.f), 4.2f - 0.3f * band,
              3.9f - 0.3f * band, band % 2 ? art::kScarlet : art::kCloth, 10);
  }
  b.cylinder(kUp * 24.f, kUp * 24.6f, 3.6f, art::kIron, 10);
  b.cylinder(kUp * 24.6f, kUp * 27.6f, 1.9f, glowing(art::kLamplight));
  b.cone(kUp * 27.6f, kUp * 30.5f, 2.8f, art::kScarlet, 10);
  return b.build();
}

MeshPtr volcano(float radius) {
  MeshBuilder b;
  b.jitter = 0.07f;
  b.roughness = radius * 0.03f;
  b.lathe(
      {},
      {{0.7f * radius, -1},
       {0.5f * radius, 0.2f * radius},
       {0.3f * radius, 0.55f * radius},
       {0.17f * radius, 0.85f * radius},
       {0.1f * radius, 0.8f * radius}},
      [radius](Vec3 centre, Vec3) {
        // The profile dips from 0.85 of the radius to 0.8 inside the rim. Faces there have their
        // centre near 0.825 and glow, while those just outside the rim, near 0.7, stay rock.
        if (centre.y > 0.78f * radius) return rgb(0xff6a2a);
        return centre.y < 0.2f * radius ? art::kMoss : rgb(0x76625c);
      },
      11);
  return b.build();
}

void addFort(art::Scenery& scenery, const Island& island) {
  constexpr int kTowers = 5;
  std::vector<Vec2> corners;
  // Goes one step past the last tower: the sixth corner repeats the first, so that the wall
  // closes, but gets no tower.
  for (int tower = 0; tower <= kTowers; ++tower) {
    const Vec3 place = on(island, 360.f * tower / kTowers, 0.55f);
    corners.emplace_back(place.x, place.z);
    if (tower < kTowers) scenery.place(art::stoneTower(), place, 0, island.radius / 30);
  }
  scenery.place(art::stoneTower(), on(island, 0, 0), 0, island.radius / 16);
  // The corners carry no height, so the ground is level with the plateau while the wall is laid.
  // The former field has to come back afterwards, as the other islands share this scenery.
  const art::HeightField seaLevel = std::exchange(scenery.ground, [](Vec2) { return kPlateau; });
  scenery.line(art::stoneWall(), art::kStoneWallLength, corners);
  scenery.ground = seaLevel;
}

/// Houses along the near shore, a chapel behind them, and jetties.
void addTown(art::Scenery& scenery, const Island& island) {
  // The step is the angle that spans 9.5 units at 0.6 of the radius. Radius 50 gives about 18
  // degrees, so three houses on each side of the middle one.
  const float front = outlook(island), step = glm::degrees(9.5f / (0.6f * island.radius));
  const int toEachSide = static_cast<int>(70 / step);
  for (int house = -toEachSide; house <= toEachSide; ++house) {
    const float heading = front + house * step;
    const int variant = house + toEachSide;
    scenery.place(art::townHouse(variant, 2 + variant % 2), on(island, heading, 0.6f), heading,
                  1.2f);
    if (house % 3 != 0) continue;
    scenery.place(art::jetty(island.radius * 0.14f), on(island, heading, 0.8f, 0.5f), heading,
                  1.8f);
  }
  scenery.place(art::chapel(), on(island, front, 0.25f), front, 0.8f + island.radius / 70);
}

void addSight(Object& root, art::Scenery& scenery, const Island& island) {
  const Vec3 middle = on(island, 0, 0);
  const float radius = island.radius;
  switch (island.sight) {
    case Island::kPalms:
      return scenery.place(art::pavilion(), middle, outlook(island), 0.8f);
    case Island::kStack:
      return scenery.place(art::cliff(Land::kFarm, Vec3(1.3f, 1.15f, 1.2f) * radius), middle);
    case Island::kLighthouse:
      scenery.place(art::cottage(), on(island, outlook(island) + 70, 0.45f), outlook(island));
      return scenery.place(lighthouse(), middle, 0, std::min(1.2f, radius / 20));
    case Island::kVolcano:
      // The volcano stands on the plateau too, so the smoke starts level with its crater floor.
      art::addSmoke(root, middle + kUp * radius * 0.8f, radius / 6);
      return scenery.place(volcano(radius), middle);
    case Island::kFort:
      return addFort(scenery, island);
    case Island::kTown:
      return addTown(scenery, island);
    case Island::kWoods:
      return scenery.place(art::landform(Land::kFarm, 1), middle, 0, radius / 150);
  }
}

}  // namespace

void addIslands(Object& root, art::Scenery& scenery, std::span<const Island> islands) {
  const auto depths = [islands](Vec2 place) {
    float depth = 1;
    for (const Island& island : islands) {
      const float offshore = glm::distance(place, island.centre) - island.radius;
      // Inside an island the depth is negative, which smoothstep takes as 0. With radius 20 the
      // water darkens over 16 units, so 8 from the shore is halfway; from radius 27.5 up the band
      // stays 22 wide.
      depth = std::min(depth, offshore / std::min(22.f, island.radius * 0.8f));
    }
    return glm::mix(kShallows, rgb(0x1784cf), glm::smoothstep(0.f, 1.f, depth));
  };
  art::addSea(root, depths, 0.22f, 8);

  const std::array palms{art::palm(0), art::palm(1), art::palm(2)};
  for (const Island& island : islands) {
    scenery.place(shore(island.radius), on(island, 0, 0, 0));
    addSight(root, scenery, island);
    const int count =
        static_cast<int>(island.radius * (island.sight == Island::kPalms ? 0.55f : 0.3f));
    for (int palm = 0; palm < count; ++palm) {
      // A town keeps its waterfront clear.
      const float clear = island.sight == Island::kTown ? 85 : 0;
      // The half step keeps palms off the ends of the arc. A town's arc runs from 85 to 275
      // degrees off its outlook, clear of the houses, which stop at 70.
      const float heading = outlook(island) + glm::mix(clear, 360 - clear, (palm + 0.5f) / count);
      const float share =
          scenery.random.between(island.sight == Island::kPalms ? 0.3f : 0.62f, 0.72f);
      scenery.place(art::cycled(palms, palm), on(island, heading, share, kPlateau - 0.4f),
                    heading - 90,
                    scenery.random.between(1.1f, 1.7f) * std::min(1.f, island.radius / 15));
    }
  }
}

}  // namespace wf::sea
