/*
 * Builds the sea around one level's way: solid water tiles, islands with coasts, a boom that
 * closes the square, reefs beside the way and, for some kinds of level, buoys along it. One table
 * of islands serves the scenery, the coasts and the test that keeps reefs off land. Two collectors
 * run through the builders: Scenery takes the models that are placed, and `chart` takes the discs
 * that become the map. Both are finished last, once every builder has added its share.
 */
#include "content/sets/sea/archipelago.h"

#include "content/art/boats.h"
#include "content/art/nature.h"
#include "content/kit/driving_rig.h"
#include "content/sets/sea/islands.h"
#include "content/sets/sea/vessels.h"
#include "engine/motion/path_follower.h"
#include "engine/physics/physics.h"
#include "engine/scene/world.h"
#include "game/missions/jet_ski_stunt.h"
#include "game/scenery/frame_movers.h"

namespace wf::sea {
namespace {

using enum Island::Sight;

constexpr std::array kIslands{
    Island{{0, -235}, 70, kTown},      Island{{175, 150}, 32, kLighthouse},
    Island{{-175, 165}, 55, kVolcano}, Island{{-70, -55}, 22, kPalms},
    Island{{85, -50}, 26, kPalms},     Island{{20, 35}, 14, kStack},
    Island{{-190, -70}, 36, kFort},    Island{{205, -60}, 34, kTown},
    Island{{-65, 70}, 16, kPalms},     Island{{95, 65}, 13, kStack},
    Island{{20, 262}, 45, kWoods}};

constexpr float kBounds = 255;  ///< From the middle to the boom that closes each side.

// Island places are given as on a map, so their second number becomes z.
Vec3 level(Vec2 place) { return {place.x, 0, place.y}; }

void addTiles(Object& root) {
  constexpr float kSide = 600, kDepth = 4;
  for (int tile = 0; tile < kSeaTiles; ++tile) {
    // Tiles lie two by two about the middle: tile 0 is centred at (-300, -300) and tile 3 at (300,
    // 300). Each is lowered by half its depth, which puts its top at the root's own height, the
    // waterline. A shell tells water from land by the tag.
    const Vec3 middle = Vec3(tile % 2 - 0.5f, 0, tile / 2 - 0.5f) * kSide - kUp * kDepth / 2.f;
    root.addChild(fmt::format("Tile{}", tile + 1), middle)
        .setTag("water")
        .add<BoxCollider>(Vec3(kSide, kDepth, kSide))
        .friction = 0.1f;
  }
}

/// Upright at the waterline, so that nothing rides up it.
void addCoast(Object& root, MeshBuilder& chart, Vec2 centre, float radius, Color color) {
  // This mesh only collides; no renderer is added for it. Its wall runs from 6 below the waterline
  // to 2.5 above, then a low cone closes it. Reefs have a radius under 10 and make do with 8
  // sides.
  MeshBuilder b;
  b.lathe({}, {{radius, -6}, {radius, 2.5f}, {0, 2.5f + radius * 0.15f}}, kWhite,
          radius > 10 ? 24 : 8);
  const MeshPtr mesh = b.build();
  Object& coast = root.addChild("Coast", level(centre)).setTag("road");
  coast.add<RigidBody>().setKinematic(true);  // On a body, the mesh is solid all through.
  coast.add<MeshCollider>(mesh->positions(), mesh->indices).friction = 0;
  chart.disc(afloat(centre), radius, color, 16);
}

void addBoom(Object& root, art::Scenery& scenery) {
  // A twelfth of 255 is 21.25, so 24 spans fill each side exactly.
  constexpr float kSpan = kBounds / 12;
  MeshBuilder b;
  b.at({}, {}, 1.3f)->append(art::buoy(art::kSaffron));
  b.cylinder(kUp * 0.15f, {kSpan, 0.15f, 0}, 0.4f, rgb(0xff7420), 4);
  const MeshPtr span = b.build();
  for (const float heading : {0, 90, 180, 270}) {
    Object& side = root.addChild("Boom", headingVector(heading) * kBounds);
    side.setLocalEuler({0, heading, 0}).setTag("road");
    // The side faces outwards and the box is pushed forward by half its depth, so its inner face
    // lies on the bound itself. The extra 4 in length closes the corners.
    side.add<BoxCollider>(Vec3(2 * kBounds + 4, 5, 4), kForward * 2.f).friction = 0;
    for (float along = -kBounds; along < kBounds; along += kSpan) {
      scenery.place(span, flat(side.toWorld(kRight * along)), heading);
    }
  }
}

bool onOpenWater(Vec3 place, float margin) {
  return std::ranges::none_of(kIslands, [&](const Island& island) {
    return glm::distance(flat(place), level(island.centre)) < island.radius + margin;
  });
}

void addReefs(Object& root, art::Scenery& scenery, MeshBuilder& chart, const Level& row) {
  const Polyline way = laneThrough(row.way);
  // Clear water kept on each side of the way. The buoys stand at 11, inside the 12 that is kept
  // for them.
  const float fairway = row.kind == Kind::kRings ? 7 : 12;
  const float last = way.length() - (row.kind == Kind::kRings ? 0 : 110);
  for (int reef = 0; reef < row.reefs; ++reef) {
    const float size = scenery.random.between(2.2f, 4.2f);
    // Even reefs go to the left and odd ones to the right. With a fairway of 12, a size of 3 and a
    // gap of 5, the centre lies 20 from the way.
    const float aside = (fairway + size + scenery.random.between(0.5f, 12)) * (reef % 2 ? 1 : -1);
    const Vec3 place = way.beside(glm::mix(30.f, last, (reef + 0.5f) / row.reefs), aside);
    // Where the way bends, a place far from its own stretch can be close to another, so the
    // distance is taken again from the nearest point. A reef that fails is dropped and not tried
    // elsewhere, so row.reefs is an upper limit.
    const float clearance = glm::distance(way.at(way.nearest(place)), place) - size;
    if (clearance < fairway || !onOpenWater(place, 0)) continue;
    scenery.place(art::rock(art::Land::kFarm, reef), flat(place), 47.f * reef, size * 1.2f);
    addCoast(root, chart, {place.x, place.z}, size, art::kDarkStone);
  }
}

void buoyTheFairway(Object& root, const Level& row) {
  const Polyline way = laneThrough(row.way);
  const std::array buoys{art::buoy(art::kScarlet), art::buoy(art::kMoss)};
  // On a way of 200 the pairs stand at 30, 68, 106 and 144. Scarlet is on the left and moss on the
  // right.
  for (float along = 30; along < way.length() - 50; along += 38) {
    for (const int side : {0, 1}) {
      Object& buoy = addModel(root, "Buoy", buoys[side], flat(way.beside(along, side ? 11 : -11)));
      bob(buoy, 0.25f, 6);
    }
  }
}

/// Gulls over an island, and a yacht that sails round it.
void addLife(Object& root, const Island& island, int index) {
  MeshBuilder b;
  // The three gulls circle at 0.6, 0.8 and 1 times the island's radius, each 2.5 higher than the
  // last.
  b.around(3, [&](int gull) {
    const auto at = b.at({island.radius * (0.6f + 0.2f * gull), 2.5f * gull, 0}, {0, 0, 15});
    b.mirrored([&] {
      b.sheet({{0, 0, -0.5f}, {0.9f, 0.45f, -0.3f}, {0, 0, 0.4f}}, glowing(kWhite, 0.7f));
      b.sheet({{0.9f, 0.45f, -0.3f}, {2, 0.1f, 0.3f}, {0.5f, 0.25f, 0.1f}}, glowing(kWhite, 0.7f));
    });
  });
  addModel(root, "Gulls", b.build(), level(island.centre) + kUp * 17.f)
      .add<Spinner>(Vec3(0, 16, 0));
  if (island.sight == kStack || island.sight == kTown) return;

  Object& yacht = root.addChild("Yacht");
  bob(addModel(yacht, "Body", art::sailingBoat(art::cycled(art::kDyes, index))), 0.2f, 5);
  auto& round = yacht.add<PathFollower>();
  for (float heading = 0; heading < 360; heading += 20) {
    // Eighteen points make a ring just outside the coast, which ends at 1.02 times the radius. The
    // turn of 70 for each index starts the yachts at different bearings.
    round.waypoints.push_back(
        {level(island.centre) + headingVector(heading + 70 * index) * (island.radius * 1.1f + 2)});
  }
  round.loop = Loop::kRepeat;
  round.turnRate = 1.5f;
  // From the last point, the first leg leads to point 0 and the loop goes on without a jump.
  yacht.setLocalPosition(round.waypoints.back().position);
}

}  // namespace

void buildArchipelago(const Level& row) {
  Object& root = makeObject("Archipelago", afloat({}));
  art::Scenery scenery(root);
  MeshBuilder chart;
  addTiles(root);
  addIslands(root, scenery, kIslands);
  for (int index = 0; const Island& island : kIslands) {
    addCoast(root, chart, island.centre, island.radius * 1.02f, rgb(0xd9cf86));
    addLife(root, island, index++);
  }
  addBoom(root, scenery);
  addReefs(root, scenery, chart, row);
  if (row.kind == Kind::kArrival || row.kind == Kind::kRescue) buoyTheFairway(root, row);
  for (int isle = 0; isle < 9; ++isle) {
    // Even the nearest of these lies beyond the corners of the boom, about 361 from the middle, so
    // the ship cannot reach them.
    const Vec3 place = headingVector(40.f * isle + 15) * scenery.random.between(520, 720);
    scenery.place(art::landform(art::Land::kFarm, isle), place, 70.f * isle,
                  scenery.random.between(0.9f, 1.6f));
  }
  scenery.finish();
  addToMap(root, chart.build());
}

}  // namespace wf::sea
