/*
 * Lays out the car park and the town around it under one root, and lists the bays that the rest of
 * the set works from. buildCarPark sets up the terrain before the scenery takes it, then lays
 * streets, paint, hedges and lawn, and finishes the scenery last. The painted lines and the cars
 * that are parked later both come from allBays, so they agree. Gates, hedges and lawn are measured
 * from kLot and kRing.
 */
#include "content/sets/parking/car_park.h"

#include "content/art/nature.h"
#include "content/art/scenery.h"
#include "content/art/town.h"
#include "content/kit/driving_rig.h"
#include "content/kit/streets.h"
#include "engine/physics/collider.h"

namespace wf::parking {
namespace {

constexpr Vec2 kLot{32, 22};  ///< Half its size.
constexpr float kRingWidth = 12, kGateWidth = 9;
// Half the road and 4 of pavement beyond the centre line: 52 + 6 + 4 = 62 along x, and 42 + 6 + 4
// = 52 along z.
constexpr Vec2 kFronts = kRing + kRingWidth / 2 + 4.f;  ///< Where the houses stand.

void addStreets(Object& root) {
  const Polyline ring({{-kRing.x, 0, -kRing.y},
                       {kRing.x, 0, -kRing.y},
                       {kRing.x, 0, kRing.y},
                       {-kRing.x, 0, kRing.y}},
                      11, true);
  // The gate roads begin inside the ring road, so that no gap shows at the join: the southern one
  // starts at 5.9 - 42 - 4 = -40.1, while the ring's inner edge is at -36.
  const float kerb = kRingWidth / 2 - 0.1f;
  addRoads(root, {{.line = ring, .width = kRingWidth, .pavement = 4, .lampSpacing = 44},
                  {.line = {{{-kLot.x, 0, 0}, {kLot.x, 0, 0}}},
                   .width = 2 * kLot.y,
                   .pavement = 0,
                   .marked = false},
                  {.line = {{{0, 0, kerb - kRing.y - 4}, {0, 0, -kLot.y}}},
                   .width = kGateWidth,
                   .pavement = 1.5f},
                  {.line = {{{kRing.x - kerb + 4, 0, kAisle}, {kLot.x, 0, kAisle}}},
                   .width = kGateWidth,
                   .pavement = 1.5f}});
  for (const float x : {-14.f, 40.f})
    addModel(root, "Crossing", art::crossing(kRingWidth), {x, 0, -kRing.y}, {0, 90, 0});

  // The terraces close the town in.
  const Vec3 corners[] = {{kFronts.x, 0, kFronts.y},
                          {kFronts.x, 0, -kFronts.y},
                          {-kFronts.x, 0, -kFronts.y},
                          {-kFronts.x, 0, kFronts.y}};
  for (int side = 0; side < 4; ++side)
    addTerrace(root, corners[side], corners[(side + 1) % 4], side + 1, 4);
}

void paintBays(Object& root) {
  const Vec2 half = kBaySize / 2.f;
  MeshBuilder b, map;
  for (const Vec3& bay : allBays()) {
    map.patch(bay + kUp, kBaySize, shade(art::kAsphalt, 1.25f));
    const auto inBay = b.at(bay + kUp * art::kMarkingLevel);
    b.mirrored([&] { b.patch({half.x, 0, 0}, {0.14f, kBaySize.y}, art::kRoadPaint); });
    // The line across the end of the bay. The outer rows have it on the side away from the aisle.
    // The middle rows share one at z = 0, so a bay at z = -3 paints it at 3 in its own frame.
    b.patch({0, 0, std::abs(bay.z) > kAisle ? glm::sign(bay.z) * half.y : -bay.z},
            {kBaySize.x, 0.14f}, art::kRoadPaint);
  }
  for (const float z : {-kAisle, kAisle}) {
    for (const float x : {-16.f, 8.f}) {
      const auto arrow = b.at({x, art::kMarkingLevel, z}, {0, z < 0 ? 90 : -90, 0});
      b.patch({0, 0, -0.8f}, {0.3f, 1.8f}, art::kRoadPaint);
      b.triangle({-0.55f, 0, 0}, {0, 0, 1.3f}, {0.55f, 0, 0}, art::kRoadPaint);
    }
  }
  addModel(root, "BayLines", b.build()).get<MeshRenderer>().casting = Casting::kNone;
  addToMap(root, map.build());
}

/// A hedge all round the car park, but for its two gates.
void plantHedges(art::Scenery& scenery) {
  // Half the opening at a gate: 4.5 of road, then 1.6 that clears the 1.5 of pavement, 6.1 in all.
  constexpr float kLength = 3, kGate = kGateWidth / 2 + 1.6f;
  MeshBuilder b;
  b.block({}, {kLength, 0.22f, 1.3f}, art::kPaving);
  b.jitter = 0.06f;
  b.block({0, 0.2f, 0}, {kLength, 0.85f, 1}, topped(rgb(0x3f8f38), art::kLeaf), {0.97f, 0.75f});
  const MeshPtr hedge = b.build();
  const Vec2 edge = kLot + 0.6f;
  scenery.line(hedge, kLength,
               {{-kGate, -edge.y}, -edge, {-edge.x, edge.y}, edge, {edge.x, kAisle + kGate}},
               art::Solid::kBox);
  scenery.line(hedge, kLength, {{kGate, -edge.y}, {edge.x, -edge.y}, {edge.x, kAisle - kGate}},
               art::Solid::kBox);
}

void plantGreen(art::Scenery& scenery) {
  // A strip 5 wide between the hedge and the ring road, broken at the gates: (37, -10) is lawn,
  // (37, 10) is too near the east gate, and (20, 10) is inside the car park.
  const auto onLawn = [](Vec2 place) {
    const Vec2 out = glm::abs(place);
    const bool atGate =
        (out.x < 8 && place.y < 0) || (place.x > 0 && std::abs(place.y - kAisle) < 8);
    return !atGate && glm::any(glm::greaterThan(out, kLot + 3.f)) &&
           glm::all(glm::lessThan(out, kRing - 12.f));
  };
  scenery.scatter({.models = {art::broadleafTree(0), art::broadleafTree(1, rgb(0x8cc63f)),
                              art::fruitTree(2, rgb(0xffc4dc))},
                   .count = 30,
                   .inner = 24,
                   .outer = 50,
                   .solid = art::Solid::kTrunk,
                   .allowed = onLawn});
  scenery.scatter(
      {.models = {art::bush(0), art::flowers(art::kSaffron), art::flowers(art::kScarlet)},
       .count = 36,
       .inner = 24,
       .outer = 50,
       .allowed = onLawn});
  for (const float x : {-22.f, 22.f}) {
    for (const float heading : {90.f, -90.f})
      scenery.place(art::lampPost(), {x, 0, 0}, heading, 1, art::Solid::kTrunk);
  }
}

}  // namespace

// The order counts: parkOtherCars draws its random numbers as it walks this list, so a reordered
// row changes which bays are taken in a level.
std::vector<Vec3> allBays() {
  std::vector<Vec3> bays;
  for (const float row : {kSouthRow, kLowerRow, kUpperRow, kNorthRow}) {
    const int outermost = std::abs(row) > kAisle ? 8 : 6;
    for (int column = -outermost; column <= outermost; ++column) {
      // The three middle columns of the south row stay open as the way in, 9.6 wide against the
      // gate's 9.
      if (row != kSouthRow || std::abs(column) > 1) bays.push_back(bayAt(column, row));
    }
  }
  return bays;
}

void buildCarPark(Object& root) {
  art::Terrain terrain(art::Land::kFarm, 110);
  terrain.cell = 8;
  terrain.cellsOut = 12;
  terrain.solidReach = 90;
  art::Scenery scenery(root, terrain);
  addStreets(root);
  paintBays(root);
  plantHedges(scenery);
  plantGreen(scenery);
  scenery.skyline(art::Land::kFarm);
  scenery.finish();
}

}  // namespace wf::parking
