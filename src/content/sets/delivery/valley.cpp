/*
 * Builds the farmland west of x = -10 and the city east of it, in and around a ring road centred
 * on the origin; x runs east and z north. roads() is the one plan of the streets: it shapes the
 * drawn roads, keeps plants to the verges and serves the routes. buildValley makes the terrain and
 * a Scenery on it, passes that through the builders and calls finish() last.
 */
#include "content/sets/delivery/valley.h"

#include "content/art/animals.h"
#include "content/art/buildings.h"
#include "content/art/carriers.h"
#include "content/art/nature.h"
#include "content/art/props.h"
#include "content/art/scenery.h"
#include "content/kit/streets.h"
#include "content/kit/town_kit.h"

namespace wf::delivery {
namespace {

using art::Solid;

constexpr Vec2 kRing{120, 50};  ///< Half the ring road's size.
constexpr Vec2 kBounds{152, 76};
constexpr float kRoadWidth = 10, kPavement = 4, kBend = 12;
constexpr float kFront = kRoadWidth / 2 + kPavement;  ///< From a street's middle to its houses.
constexpr float kCityLimit = -10, kAvenue = 60;

// The ring road is laid as two open halves that meet at the city limit, because the city half has
// a pavement and the country half has none.
void layRoads(Object& root) {
  const auto half = [](float x) {
    return Polyline(
        {{kCityLimit, 0, kRing.y}, {x, 0, kRing.y}, {x, 0, -kRing.y}, {kCityLimit, 0, -kRing.y}},
        kBend);
  };
  std::vector<Road> laid{{half(kRing.x), kRoadWidth, kPavement, true, 46},
                         {half(-kRing.x), kRoadWidth, 0}};
  // Skips the four sides of the ring road, laid above, so roads() must keep them first. The street
  // at x = -60 gets no pavement; the others, from x = 0 on, do.
  for (const Street& street : std::span(roads()).subspan(4)) {
    laid.push_back(
        {{{street.from, street.to}}, kRoadWidth, street.from.x > kCityLimit ? kPavement : 0});
  }
  addRoads(root, laid);
}

/// Houses all round the block that lies north-east of a junction.
void addCityBlock(Object& root, Vec3 junction, std::uint32_t seed) {
  constexpr float kDepth = 12;
  // For a junction at x = 0, z = -50 the block reaches from (9, -41) to (51, -9), which is 9 in
  // from the middle of each street.
  const Vec3 low = junction + Vec3(kFront, 0, kFront);
  const Vec3 high = junction + Vec3(kAvenue - kFront, 0, kRing.y - kFront);
  addTerrace(root, {low.x, 0, high.z}, low, seed, 4);
  addTerrace(root, {high.x, 0, low.z}, high, seed + 1, 4);
  // These two rows keep 12 away from the corners, which the first two already fill: with low.x at
  // 9 they run between 21 and 39.
  addTerrace(root, low + kRight * kDepth, {high.x - kDepth, 0, low.z}, seed + 2, 3);
  addTerrace(root, high - kRight * kDepth, {low.x + kDepth, 0, high.z}, seed + 3, 3);
}

void buildCity(Object& root, art::Scenery& scenery) {
  const Vec2 edge = kRing + kFront;
  addTerrace(root, {0, 0, edge.y}, {edge.x, 0, edge.y}, 1, 4);
  addTerrace(root, {edge.x, 0, edge.y}, {edge.x, 0, -edge.y}, 2, 6);
  addTerrace(root, {edge.x, 0, -edge.y}, {0, 0, -edge.y}, 3, 4);
  addCityBlock(root, {0, 0, -kRing.y}, 10);
  addCityBlock(root, {kAvenue, 0, -kRing.y}, 20);
  addCityBlock(root, {kAvenue, 0, 0}, 30);

  // The fourth block is the market square.
  const Vec3 square(kAvenue / 2, 0, kRing.y / 2);
  MeshBuilder paving;
  paving.patch(kUp * 0.09f, Vec2(kAvenue, kRing.y) - 2 * kFront, shade(art::kPaving, 1.06f));
  scenery.place(paving.build(), square);
  scenery.place(art::fountain(), square, 0, 1.5f, Solid::kBox);
  for (int i = 0; i < 8; ++i) {
    const float heading = i * 45 + 22.5f;
    // Subtracting the heading puts each stall opposite to where it faces, so all eight look in at
    // the fountain from an oval of 15 by 11.
    scenery.place(art::marketStall(art::cycled(art::kDyes, i)),
                  square - headingVector(heading) * Vec3(15, 0, 11), heading, 1.1f, Solid::kBox);
    // Odd steps are the diagonals, where sign() turns the direction into a corner: 45 degrees
    // gives (19, 14), 2 inside the paving's corner at (21, 16).
    if (i % 2)
      scenery.place(art::broadleafTree(i),
                    square + glm::sign(headingVector(i * 45.f)) * Vec3(19, 0, 14), 0, 1,
                    Solid::kTrunk);
  }
  // The four walks lie at z offsets of -8, -4.6, 4.8 and 8.2, which leaves the middle to the
  // fountain.
  for (int i = 0; i < 4; ++i) {
    addStroller(root, art::townOutfit(i), square + Vec3(-9, 0.1f, i * 3.4f - 5 + (i < 2 ? -3 : 3)),
                square + Vec3(6 + i, 0.1f, i * 3.4f - 5 + (i < 2 ? -3 : 3)));
  }
}

void plantOrchard(art::Scenery& scenery, Vec3 corner, glm::ivec2 trees, Color fruit) {
  const MeshPtr tree = art::fruitTree(trees.x, fruit);
  // Counts along x first: with four trees to a row, tree 5 stands at column 1, row 1. The turn of
  // 77 degrees keeps neighbours that share the mesh from looking alike.
  for (int i = 0; i < trees.x * trees.y; ++i) {
    scenery.place(tree, corner + Vec3(i % trees.x, 0, i / trees.x) * 10.f, i * 77.f,
                  scenery.random.between(1.05f, 1.35f), Solid::kTrunk);
  }
}

void sowField(art::Scenery& scenery, Vec3 centre, Vec2 size, Color crop) {
  MeshBuilder b;
  b.patch(kUp * 0.05f, size, rgb(0x9a6b40));
  b.jitter = 0.05f;
  // Rows 1.5 wide stand 2.4 apart, the first 1.2 in from the edge, so a field 24 wide gets ten.
  for (float x = 1.2f - size.x / 2; x < size.x / 2; x += 2.4f) {
    b.block({x, 0, 0}, {1.5f, 0.45f, size.y - 1}, crop, {0.45f, 0.99f});
  }
  scenery.place(b.build(), centre);
}

void buildCountry(Object& root, art::Scenery& scenery) {
  scenery.clearing({-134, 2}, {10, 24}, art::paletteOf(art::Land::kFarm).path);
  scenery.place(art::barn(), {-142, 0, 14}, 90, 1.1f, Solid::kBox);
  scenery.place(art::silo(), {-143, 0, 1}, 0, 1, Solid::kBox);
  for (const Vec3& stack : {Vec3(-134, 0, 28), {-138, 0, 31}, {-78, 0, 62}}) {
    scenery.place(art::haystack(), stack, 0, 1, Solid::kBox);
  }
  art::addWindmill(root, {-78, 0, 4}, 90).setLocalScale(1.3f);
  plantOrchard(scenery, {-108, 0, 18}, {4, 3}, art::kScarlet);
  plantOrchard(scenery, {-108, 0, -38}, {3, 3}, rgb(0xffb02e));
  plantOrchard(scenery, {-48, 0, 28}, {4, 2}, rgb(0xffc4dc));
  sowField(scenery, {-31, 0, -24}, {38, 32}, art::kStraw);
  sowField(scenery, {-98, 0, 0}, {24, 18}, art::kLeaf);
  sowField(scenery, {-80, 0, -68}, {50, 12}, rgb(0x9a7fd6));
  scenery.place(art::scarecrow(), {-31, 0, -24}, 200, 1.4f);
  // The first point comes again at the end to close the pen. The animals below stay within 8.5 of
  // its centre, 1.5 short of the nearest fence.
  scenery.line(art::fence(), art::kFenceLength,
               {{-50, -2}, {-12, -2}, {-12, 18}, {-50, 18}, {-50, -2}}, Solid::kBox);
  scenery.scatter(
      {.models = {art::cow(), art::sheep()}, .count = 7, .centre = {-31, 8}, .outer = 8.5f});

  // A hedge keeps the bike in the valley.
  MeshBuilder hedge;
  // Each piece is 0.4 longer than the step of 12, so neighbours overlap without a gap.
  hedge.block({}, {12.4f, 1.7f, 2}, topped(rgb(0x3f8f38), art::kLeaf), {0.98f, 0.6f});
  scenery.line(
      hedge.build(), 12,
      {{0, 60}, {0, kBounds.y}, {-kBounds.x, kBounds.y}, -kBounds, {0, -kBounds.y}, {0, -60}},
      Solid::kBox);
  // The ring of scattered trees also crosses the valley, so this test drops places inside the
  // hedge: (-152, 0) is 82 from the centre, within 80 to 135, but not beyond x = -156.
  const auto beyondHedge = [](Vec2 at) {
    return glm::any(glm::greaterThan(glm::abs(at), kBounds + 4.f));
  };
  scenery.scatter(
      {.models = {art::distantTree(0), art::distantTree(1, rgb(0x3f9440)), art::distantPine()},
       .count = 170,
       .centre = {-70, 0},
       .inner = 80,
       .outer = 135,
       .smallest = 1.2f,
       .largest = 2,
       .allowed = beyondHedge});
  // Each test covers all the streets, so the verge of one does not put plants on another where
  // they meet.
  const auto onVerge = [](Vec2 at) {
    const auto within = [&](float margin) {
      return std::ranges::any_of(roads(), [&](const Street& it) {
        return it.holds({at.x, 0, at.y}, margin);
      });
    };
    return at.x < kCityLimit && within(5) && !within(1);
  };
  scenery.scatter({.models = {art::bush(0), art::flowers(art::kSaffron), art::sunflower(),
                              art::flowers(art::kScarlet)},
                   .count = 90,
                   .centre = {-65, 0},
                   .outer = 85,
                   .allowed = onVerge});
}

/// A stall under a sign and, out of town, the house behind them.
void dressAddress(Object& root, art::Scenery& scenery, const Address& address, int variant) {
  // `along` is level and at right angles to `out`: a door to the north has it pointing east. The
  // stall goes on that side and the crates on the other.
  const Vec3 out = headingVector(address.bearing), along = glm::cross(kUp, out);
  const float facing = address.bearing + 180;
  const bool rural = address.kerb.x < kCityLimit;
  if (rural) {
    scenery.place(art::cottage(variant), address.door() + out * 5.f, facing, 1.2f, Solid::kBox);
    scenery.clearing({address.door().x, address.door().z}, Vec2(2.8f),
                     art::paletteOf(art::Land::kFarm).path);
  }
  MeshBuilder posts;
  posts.mirrored([&] { posts.block({2.7f, 0, -0.2f}, {0.18f, 4, 0.18f}, art::kDarkWood); });
  scenery.place(posts.build(), address.door(), facing);
  addShopSign(root, address.name, address.door() + kUp * 4.2f, facing, address.color);
  scenery.place(art::marketStall(address.color), address.door() + along * 4.6f - out * 0.6f, facing,
                1, Solid::kBox);
  for (int i = 0; i < 4; ++i) {
    // The first three crates stand 3.4, 4 and 4.6 to the side; the fourth goes on top of the
    // first, 0.4 higher.
    scenery.place(art::fruitCrate(art::cycled(art::kDyes, 2 * i)),
                  address.door() - along * (3.4f + i % 3 * 0.6f) + kUp * (0.1f + i / 3 * 0.4f),
                  facing);
  }
}

MeshPtr fuelPump() {
  MeshBuilder b;
  b.block({}, {3.4f, 0.25f, 1.4f}, art::kStone);
  b.box({0, 3.4f, 0.4f}, {4, 0.4f, 2.4f}, topped(art::kScarlet, art::kCloth));
  b.mirrored([&] {
    b.cylinder({1.5f, 0, 0}, {1.5f, 3.3f, 0}, 0.09f, art::kCloth, 5);
    b.bevelledBox({0.6f, 1.1f, 0}, {0.8f, 1.7f, 0.6f}, 0.08f, art::kScarlet);
    b.box({0.6f, 1.5f, 0.3f}, {0.55f, 0.4f, 0.04f}, glowing(art::kCloth));
  });
  return b.build();
}

}  // namespace

// A street added here is both drawn and open to routes. The plan is built once and shared by
// reference.
const StreetPlan& roads() {
  const auto northward = [](float x) {
    return Street{{x, 0, -kRing.y}, {x, 0, kRing.y}, kRoadWidth};
  };
  const auto eastward = [](float from, float z) {
    return Street{{from, 0, z}, {kRing.x, 0, z}, kRoadWidth};
  };
  // The ring road comes first.
  static const StreetPlan kPlan{eastward(-kRing.x, kRing.y), eastward(-kRing.x, -kRing.y),
                                northward(-kRing.x),         northward(kRing.x),
                                northward(-kAvenue),         northward(0),
                                northward(kAvenue),          eastward(0, 0)};
  return kPlan;
}

Polyline ringLane() {
  // Lies 3 inside the road's middle, at 117 by 47, and so still on a road that reaches 5 to each
  // side. The bends tighten by 2 to suit.
  const Vec2 lane = kRing - 3.f;
  return {{{-lane.x, 0, lane.y}, {lane.x, 0, lane.y}, {lane.x, 0, -lane.y}, {-lane.x, 0, -lane.y}},
          kBend - 2,
          true};
}

void buildValley(Object& root, const Address& store) {
  art::Terrain terrain(art::Land::kFarm, 180);
  terrain.cell = 12;
  terrain.cellsOut = 14;
  terrain.solidReach = 165;
  art::Scenery scenery(root, terrain);
  layRoads(root);
  buildCity(root, scenery);
  int variant = 0;
  for (const Address& address : {kFruitFarm, kHillFarm, kCottage, kMill, kMarket, store, kFruitShop,
                                 kCornerShop, kCafe, kOffices, kFlats}) {
    dressAddress(root, scenery, address, variant++);
  }
  for (const auto& [can, bearing] : kFillingStations) {
    // The pump stands 3.2 beyond the can and faces back to the road.
    scenery.place(fuelPump(), can + headingVector(bearing) * 3.2f, bearing + 180, 1, Solid::kTrunk);
  }
  buildCountry(root, scenery);
  scenery.skyline(art::Land::kFarm, 320);
  scenery.finish();
}

}  // namespace wf::delivery
