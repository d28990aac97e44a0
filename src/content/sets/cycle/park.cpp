/*
 * Lays out the park in metres below a root that the caller has scaled. The lines from paths() are
 * shared: the roads are laid along them, nearPath keeps plants and furniture off them, and benches
 * and lanterns follow the two loops. buildPark sets the order, with the terrain first, then the
 * water and paths, then everything that stands on them, and scenery.finish() once the last piece
 * is placed. addChicanes works apart from that, on one customer's way at a time.
 */
#include "content/sets/cycle/park.h"

#include "content/art/animals.h"
#include "content/art/building_parts.h"
#include "content/art/buildings.h"
#include "content/art/nature.h"
#include "content/art/props.h"
#include "content/art/scenery.h"
#include "content/kit/streets.h"
#include "content/kit/town_kit.h"
#include "engine/physics/collider.h"
#include "game/scenery/frame_movers.h"

namespace wf::cycle {
namespace {

using art::Solid;

// The sea wall is at z -59, which leaves 2.25 m between it and the edge of the shore path.
constexpr float kPathWidth = 5.5f, kWaterLevel = -0.5f, kSeaWall = kShore - 5;
constexpr float kRailingLength = 3.5f;
// Both are half sizes. The lake is an oval: a place divided by kLake has length 1 on its nominal
// edge, below 1 inside and above 1 outside.
constexpr Vec2 kLake{26, 15}, kBounds{84, 68};
constexpr Color kGravel = rgb(0xe8cfa0), kSand = rgb(0xf6e2a8), kBlossom = rgb(0xffb3d1);

// The middles of all the paths. The two closed loops have to stay first, because plantGardens
// takes the first two for its benches and lanterns. The open lines after them make the bends where
// loops join, and the last one crosses the bridge. Corners are rounded by kBendRadius, as
// cycle.cpp does for the customers' ways, so a way over the same corners follows the middle of the
// path.
const std::vector<Polyline>& paths() {
  const auto through = [](std::vector<Vec2> corners, bool closed = false) {
    std::vector<Vec3> points;
    for (const Vec2& corner : corners) points.emplace_back(corner.x, 0, corner.y);
    return Polyline(points, kBendRadius, closed);
  };
  static const std::vector<Polyline> kPaths{
      through({{-kLakeX, -kLakeZ}, {kLakeX, -kLakeZ}, {kLakeX, kLakeZ}, {-kLakeX, kLakeZ}}, true),
      through({{-kOuterX, kShore}, {kOuterX, kShore}, {kOuterX, kAvenue}, {-kOuterX, kAvenue}},
              true),
      through({{-11, kShore}, {-kLakeX, kShore}, {-kLakeX, 0}}),
      through({{kLakeX, 0}, {kLakeX, kAvenue}, {11, kAvenue}}),
      through({{0, kLakeZ}, {-kOuterX, kLakeZ}, {-kOuterX, 0}}),
      through({{0, -kLakeZ}, {kOuterX, -kLakeZ}, {kOuterX, 0}}),
      through({{-26, -kLakeZ}, {0, -kLakeZ}, {0, kLakeZ}, {26, kLakeZ}})};
  return kPaths;
}

// The margin counts from the path's edge, not its middle: a margin of 1 means within 3.75 m of the
// line.
bool nearPath(Vec2 place, float margin) {
  const Vec3 point(place.x, 0, place.y);
  return std::ranges::any_of(paths(), [&](const Polyline& path) {
    return glm::distance(path.at(path.nearest(point)), point) < kPathWidth / 2 + margin;
  });
}

art::Terrain shoreland() {
  art::Terrain terrain(art::Land::kFarm, 125);
  terrain.cell = 4;
  terrain.cellsOut = 18;
  terrain.solidReach = 0;
  // The capture takes the terrain's own height function before this one replaces it; calling
  // terrain.height inside would call itself. From z -64 the hills sink toward -3, halfway at -86.5
  // and fully at -109. The mound is subtracted, which digs the lake.
  terrain.height = [hills = terrain.height](Vec2 place) {
    const float seaward = clamp01((kSeaWall - 5 - place.y) / 45);
    return glm::mix(hills(place), -3.f, seaward) -
           1.6f * art::mound(place / kLake, {}, 0.6f, 1.05f);
  };
  // Sand goes on all low ground, which takes in the lake bed, and on the strip seaward of z -57
  // unless it rises to 1 or more. The rest keeps the grass it had.
  terrain.coat = [grass = terrain.coat](Vec3 centre, Vec3 normal) {
    return centre.y < -0.12f || (centre.z < kSeaWall + 2 && centre.y < 1)
               ? kSand
               : grass.pattern(centre, normal);
  };
  return terrain;
}

// One post with two rails, as long as the step that scenery.line is given. The two lengths have to
// agree, or the fence would gap or overlap.
MeshPtr railing() {
  MeshBuilder b;
  b.cylinder({}, kUp * 1.2f, 0.1f, art::kCloth, 4);
  b.around(2, [&](int) {
    for (const float y : {0.5f, 1.f})
      art::wallPanel(b, {0, y, 0}, {kRailingLength, 0.14f}, art::kCloth);
  });
  return b.build();
}

// A collider with nothing to see. The size is the full extent in x and z, not half of it.
void addWall(Object& root, Vec3 centre, Vec2 size) {
  root.addChild("Wall", centre).add<BoxCollider>(Vec3(size.x, 2, size.y));
}

void buildLake(Object& root, art::Scenery& scenery) {
  MeshBuilder bridge;
  bridge.jitter = 0.07f;
  // Twenty-seven planks a metre apart, each 0.96 m deep, so a 4 cm gap shows between them. Whole
  // steps are exact in a float, so the plank at 13 is not lost.
  for (float z = -13; z <= 13; ++z)
    bridge.box({0, 0, z}, {kPathWidth + 0.4f, 0.24f, 0.96f}, art::kPaleWood);
  bridge.mirrored([&] {
    for (int i = -5; i <= 5; ++i) {
      bridge.at({kPathWidth / 2 + 0.1f, 0.1f, i * art::kFenceLength}, {0, 90, 0})
          ->append(art::fence(art::kCloth));
    }
  });
  // The planks are 0.24 thick about their middle, so lowered by 0.06 the deck's top is 0.06 above
  // the paths.
  addModel(root, "Bridge", bridge.build(), kUp * -0.06f).get<MeshRenderer>().casting =
      Casting::kStatic;
  // Two boxes on each side step along the oval: x 2.75 to 15.75 with z to 12.5 either way, then x
  // 14.5 to 23.5 with z to 8.5. Between the sides a path's width stays open for the bridge, so the
  // inner faces also keep the cycle from riding off it.
  for (const float side : {-1.f, 1.f}) {
    addWall(root, {side * (kPathWidth / 2 + 6.5f), 0, 0}, {13, 25});
    addWall(root, {side * 19, 0, 0}, {9, 17});
    Object& swim = root.addChild("Ducks", {side * 12, kWaterLevel, 0});
    swim.add<Spinner>(Vec3(0, -7, 0));
    // The big duck leads, and two small ones follow 14 degrees apart, about 1.5 m along a circle
    // of radius 6. Each is turned by its own angle on the circle, so that it looks the way the
    // spinner carries it.
    for (int i = 0; i < 3; ++i) {
      addModel(swim, "Duck", art::duck(), headingVector(90 + i * 14.f) * 6.f, {0, i * 14.f, 0})
          .setLocalScale(i ? 1.2f : 2);
    }
    addModel(root, "Boat", art::rowingBoat(side < 0 ? art::kScarlet : art::kSaffron),
             {side * 12, kWaterLevel, side}, {0, 50 * side, 0});
  }
  // Reeds grow in a band from 0.83 to 0.97 of the way out to the lake's edge. The bridge is one of
  // the paths, so nearPath keeps them clear of it.
  scenery.scatter({.models = {art::reeds()}, .count = 26, .outer = 27, .allowed = [](Vec2 place) {
                     return std::abs(glm::length(place / kLake) - 0.9f) < 0.07f &&
                            !nearPath(place, 1);
                   }});
}

MeshPtr lighthouse() {
  MeshBuilder b;
  b.ball({}, {9, 3.5f, 9}, art::kDarkStone, 1);
  // Each ring starts with the radius that the one below ends with, so the taper has no steps: 3.4
  // to 3.12, then 3.12 to 2.84. The fifth ends at height 22, where the gallery begins.
  for (int ring = 0; ring < 5; ++ring) {
    b.frustum(kUp * (2.f + ring * 4), kUp * (6.f + ring * 4), 3.4f - ring * 0.28f,
              3.12f - ring * 0.28f, ring % 2 ? art::kCloth : art::kScarlet, 10);
  }
  b.cylinder(kUp * 22.f, kUp * 22.4f, 3, art::kIron, 10);
  b.cylinder(kUp * 22.4f, kUp * 25.f, 1.5f, glowing(art::kLamplight));
  b.cone(kUp * 25.f, kUp * 27.5f, 2.2f, art::kScarlet);
  return b.build();
}

void buildBeach(Object& root, art::Scenery& scenery) {
  scenery.line(railing(), kRailingLength, {{-kBounds.x, kSeaWall}, {kBounds.x, kSeaWall}});
  // Parasols stand every 15 m from x -75 to 75, on the seaward side of the railing. Each palm is 7
  // m further along, so the last, at 82, is still within the bounds.
  for (int i = 0; i < 11; ++i) {
    const Vec3 spot(i * 15.f - 75, 0, kSeaWall - scenery.random.between(3, 7));
    MeshBuilder b;
    b.cylinder({}, kUp * 2.4f, 0.05f, art::kCloth, 4);
    b.cone(kUp * 2.1f, kUp * 2.8f, 1.7f, striped(art::kCloth, art::cycled(art::kDyes, i)), 10);
    b.patch({1.2f, 0.08f, 0}, {0.9f, 1.9f}, art::cycled(art::kDyes, i + 2));
    scenery.place(b.build(), spot, i * 50.f);
    scenery.place(art::palm(i), {spot.x + 7, 0, kSeaWall - 1.5f}, i * 110.f, 1.2f);
  }
  addModel(root, "Lighthouse", lighthouse(), {112, -1, -88});
}

void addBigWheel(Object& root, Vec3 foot, float heading) {
  // The hub's height follows from the rest: a cabin reaches 2.4 below its place on the rim, so at
  // the bottom it clears the ground by 14.5 - 12 - 2.4 = 0.1 m. A larger wheel or a deeper cabin
  // needs a higher hub.
  constexpr float kRadius = 12, kHub = 14.5f, kTurnRate = 7;
  constexpr int kCabins = 10;
  MeshBuilder legs, rim;
  legs.mirrored([&] {
    for (const float z : {-1.6f, 1.6f})
      legs.beam({5, 0, 1.5f * z}, {0, kHub, z}, Vec2(0.45f), art::kAzure);
  });
  art::spokedWheel(rim, kRadius, 0.25f, kCabins, art::kCloth);
  Object& stand = addObstacle(root, "BigWheel", legs.build(), foot, heading);
  Object& wheel = addModel(stand, "Wheel", rim.build(), kUp * kHub);
  wheel.add<Spinner>(Vec3(0, 0, kTurnRate));
  for (int i = 0; i < kCabins; ++i) {
    MeshBuilder b;
    const Color dye = art::cycled(art::kDyes, i);
    b.frustum(kUp * -2.4f, kUp * -1.5f, 0.8f, 1.1f, dye, 6);
    b.cylinder(kUp * -1.5f, {}, 0.08f, art::kCloth, 3);
    b.cone(kUp * -0.6f, {}, 1.2f, dye, 6);
    // Only the cabin's place is rotated round the rim, not the cabin. As a child of the wheel it
    // would tilt with it, so it spins back at the same rate and stays upright.
    addModel(wheel, "Cabin", b.build(), fromEuler({0, 0, 360.f * i / kCabins}) * kUp * kRadius)
        .add<Spinner>(Vec3(0, 0, -kTurnRate));
  }
}

void plantGardens(art::Scenery& scenery) {
  // Kept clear before anything is scattered. Three of these are the buildings placed below, and
  // (55, 12) is the foot of the big wheel that buildPark adds.
  for (const Vec2& fair : {Vec2(-55, -12), Vec2(55, 12), Vec2(-14, 41), Vec2(12, -40)})
    scenery.keepClear(fair, 9);
  scenery.place(art::pavilion(art::kScarlet), {-14, 0, 41}, 180, 1.6f, Solid::kBox);
  scenery.place(art::pavilion(art::kPlum), {-55, 0, -12}, 90, 1.4f, Solid::kBox);
  scenery.place(art::fountain(), {12, 0, -40}, 0, 1.6f, Solid::kBox);
  // Makes a test for scatter: inside the railings, off the lake and its bank, and at least
  // `margin` from the edge of a path.
  const auto onLawn = [](float margin) {
    return [margin](Vec2 place) {
      return place.y > kSeaWall + 2 && glm::all(glm::lessThan(glm::abs(place), kBounds - 2.f)) &&
             glm::length(place / kLake) > 1.1f && !nearPath(place, margin);
    };
  };
  scenery.scatter({.models = {art::fruitTree(0, kBlossom), art::broadleafTree(1),
                              art::broadleafTree(2, kBlossom), art::poplar(0)},
                   .count = 46,
                   .outer = 100,
                   .smallest = 1,
                   .largest = 1.4f,
                   .solid = Solid::kTrunk,
                   .allowed = onLawn(3.5f)});
  // Beds line the paths: more than 0.8 m from the edge, but less than 4 m.
  scenery.scatter(
      {.models = {art::flowers(art::kSaffron), art::bush(0), art::flowers(art::kScarlet),
                  art::flowers(art::kPlum)},
       .count = 110,
       .outer = 100,
       .smallest = 1,
       .largest = 1.6f,
       .allowed = [&](Vec2 place) { return onLawn(0.8f)(place) && nearPath(place, 4); }});
  const MeshPtr bench = art::bench(), lantern = art::lantern();
  for (const Polyline& loop : std::span(paths()).first(2)) {
    // Lanterns and benches take turns every 21 m, set 1 m off the path's edge. Where another path
    // joins, the spot is skipped, and the turns go on as if it had been filled.
    for (int i = 0; i * 21 < loop.length(); ++i) {
      const Vec3 spot = loop.beside(i * 21.f, -kPathWidth / 2 - 1);
      if (nearPath({spot.x, spot.z}, 0.8f)) continue;
      scenery.place(i % 2 ? bench : lantern, spot, headingOf(loop.directionAt(i * 21.f)) + 90,
                    1.2f);
    }
  }
}

void enclose(Object& root, art::Scenery& scenery) {
  addTerrace(root, {-kBounds.x, 0, kBounds.y}, {kBounds.x, 0, kBounds.y}, 5, 3);
  for (const float side : {-1.f, 1.f}) {
    scenery.line(railing(), kRailingLength,
                 {{side * kBounds.x, kSeaWall}, {side * kBounds.x, kBounds.y}});
    // The middle is moved out by half the thickness, so the inner face lies on the railing. The
    // walls are far longer than the park, so that they cross at the corners and leave no gap.
    addWall(root, {side * (kBounds.x + 3), 0, 0}, {6, 3 * kBounds.y});
  }
  addWall(root, {0, 0, kSeaWall - 3}, {3 * kBounds.x, 6});
  addWall(root, {0, 0, kBounds.y + 3}, {3 * kBounds.x, 6});
  scenery.scatter({.models = {art::distantTree(0), art::distantTree(1, rgb(0x3f9440))},
                   .count = 110,
                   .inner = 90,
                   .outer = 160,
                   .smallest = 1.3f,
                   .largest = 2.1f,
                   .allowed = [](Vec2 place) {
                     // None grow at the shore or beyond it, which leaves the view of the sea open.
                     return place.y > kShore && (std::abs(place.x) > kBounds.x + 4 || place.y > 85);
                   }});
  // Nine hills on the horizon, from heading -84 to 84 in steps of 21 degrees. The rest of the
  // circle is left to the sea.
  for (int i = 0; i < 9; ++i)
    scenery.place(art::landform(art::Land::kFarm, i), headingVector(i * 21.f - 84) * 290.f,
                  i * 40.f);
}

}  // namespace

void buildPark(Object& root) {
  art::Scenery scenery(root, shoreland());
  // The ducks and boats float at this same level. buildLake adds no water of its own.
  art::addSea(root.addChild("Sea", kUp * kWaterLevel), rgb(0x2fb4d8), 0.05f);
  std::vector<Road> laid;
  for (const Polyline& path : paths()) {
    laid.push_back(
        {.line = path, .width = kPathWidth, .pavement = 0, .marked = false, .surface = kGravel});
  }
  // Lifted a little, so that the paths and level ground do not lie in one plane and flicker.
  addRoads(root.addChild("Paths", kUp * 0.01f), laid);
  buildLake(root, scenery);
  buildBeach(root, scenery);
  addBigWheel(root, {55, 0, 12}, 60);
  plantGardens(scenery);
  enclose(root, scenery);
  scenery.finish();

  // Strollers keep 0.4 m inside the edge that is further from the lake, which leaves the middle to
  // the cycle.
  const float verge = kPathWidth / 2 - 0.4f;
  int variant = 0;
  for (const float z : {kShore - verge, -kLakeZ - verge, kLakeZ + verge, kAvenue + verge}) {
    addStroller(root, art::townOutfit(variant++), {-22, 0, z}, {22, 0, z});
  }
}

// `way` is in metres, as the tubs hang under the scaled root. `spacing` has to be above 0, or the
// loop would not end. The last 12 m stay free for the customer: on a way of 100 m with a spacing
// of 30, tubs stand at 30 and 60, but not at 90.
void addChicanes(Object& root, const Polyline& way, float spacing) {
  MeshBuilder b;
  b.frustum({}, kUp * 0.6f, 0.55f, 0.7f, topped(art::kClay, art::kDarkWood));
  b.around(3, [&](int i) {
    b.at({0.25f, 0.55f, 0}, {}, 1.3f)->append(art::flowers(art::kDyes[i * 2]));
  });
  const MeshPtr tub = b.build();
  float side = 1;
  for (float at = spacing; at < way.length() - 12; at += spacing, side = -side) {
    Object& planter = addModel(root, "Tub", tub, way.beside(at, side * 1.7f));
    planter.add<CapsuleCollider>(0.65f, 4);
  }
}

}  // namespace wf::cycle
