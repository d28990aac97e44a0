/*
 * Lays out the whole building site round the origin, from the ground and roads to the city outside
 * the fence. buildSite makes one Scenery with the terrain and passes it from one private function
 * to the next; most still models go into it, while things that move or are switched become objects
 * under the root. Those functions share the scenery's random generator, so changing their order or
 * their number of draws changes what comes later. finish follows the last of them. addRoadworks
 * stands apart and needs only a root and a place.
 */
#include "content/sets/cargo/site.h"

#include "content/art/nature.h"
#include "content/art/scenery.h"
#include "content/art/town.h"
#include "content/kit/driving_rig.h"
#include "content/kit/streets.h"
#include "content/sets/cargo/machine_models.h"
#include "content/sets/cargo/site_models.h"
#include "content/sets/cargo/street_traffic.h"
#include "engine/motion/path_follower.h"
#include "engine/physics/collider.h"
#include "game/level/blinkers.h"

namespace wf::cargo {
namespace {

using art::Solid;

constexpr Vec2 kFence{72, 58}, kStreet = kFence + 8.f;
constexpr Vec3 kTower{-25, 0, 18}, kStockYard{25, 0, -18};
constexpr Color kDirt = rgb(0xd9a564), kDampDirt = rgb(0xbf8449), kHardcore = rgb(0xb3a594);
constexpr Color kHoarding = rgb(0x2c74c9);

// The order runs round the rectangle, so callers can join neighbours into a closed line; with two
// entries swapped, roads and barriers would cross the middle. A half of {1, 1} gives the four sign
// pairs that addLitter mirrors with.
std::vector<Vec3> cornersOf(Vec2 half) {
  return {{-half.x, 0, -half.y}, {-half.x, 0, half.y}, {half.x, 0, half.y}, {half.x, 0, -half.y}};
}

bool within(Vec2 place, Vec2 half) { return glm::all(glm::lessThan(glm::abs(place), half)); }

art::Terrain siteGround() {
  art::Terrain terrain(art::Land::kFarm, 150);
  terrain.cell = 5;
  terrain.cellsOut = 18;
  terrain.solidReach = 85;
  // The grass pattern is copied into the lambda before coat is overwritten, so the new pattern can
  // still fall back on it beyond the street's centre line.
  terrain.coat = [grass = terrain.coat.pattern](Vec3 centre, Vec3 normal) {
    const Vec2 place(centre.x, centre.z);
    if (!within(place, kStreet)) return grass(centre, normal);
    return glm::mix(kDirt, kDampDirt,
                    clamp01(0.4f + art::swell(place, 9) + art::swell(place, 3) / 3));
  };
  return terrain;
}

void addHaulRoads(Object& root) {
  // The first road of the cross starts at the south fence, where the gate is, and not at the ring.
  const Polyline roads[] = {{cornersOf({kEast, kNorth}), 9, true},
                            {{{0, 0, -kFence.y}, {0, 0, kNorth}}},
                            {{{kWest, 0, 0}, {kEast, 0, 0}}}};
  const Vec2 edges(-kRoadWidth / 2, kRoadWidth / 2);
  MeshBuilder b, map;
  for (const Polyline& road : roads) {
    // The layers lie at 0.015, 0.03 and 0.045 so that they don't fight for the same depth. The
    // widened one reaches 6.16 from the centre line against the road's 5.5, which leaves a
    // shoulder of 0.66 on both sides.
    art::band(b, road, edges * 1.12f, 0.015f, glm::mix(kHardcore, kDampDirt, 0.6f));
    art::band(b, road, edges, 0.03f, kHardcore);
    for (const float rut : {-3.2f, -1.1f, 1.1f, 3.2f}) {
      art::band(b, road, Vec2(-0.3f, 0.3f) + rut, 0.045f, shade(kHardcore, 0.92f));
    }
    art::band(map, road, edges, 1, art::kPaving);
  }
  map.patch(kTower + kUp, kTowerSize, kSteel);
  // Covers the three decks of the steel frame: 5.5 wide each, with their middles 5.5 apart, they
  // span -8.25 to 8.25.
  map.patch(kCraneYard + kHighDeck, {16.5f, 6}, kSteel);
  art::band(map, {cornersOf(kFence), 0, true}, {-1, 1}, 1, kHoarding);
  addModel(root, "HaulRoads", b.build()).get<MeshRenderer>().casting = Casting::kNone;
  addToMap(root, map.build());
}

/// Warning lamps on the posts of the gate, which flash in turn.
void addGateLamps(Object& root, art::Scenery& scenery, float gate) {
  auto& flashing = root.addChild("GateLamps").add<lightseffect>();
  for (const float side : {-1.f, 1.f}) {
    const Vec3 foot(side * gate, 0, -kFence.y - 0.35f);
    scenery.place(gatePost(), foot);
    Object& lamp =
        addModel(flashing.object(), "GateLamp", gateLamp(), foot + kUp * kGateLampHeight);
    lamp.get<MeshRenderer>().casting = Casting::kNone;
    (side < 0 ? flashing.lig : flashing.lig1) = lamp;
  }
  // Has to follow the loop, which fills lig1. One lamp starts lit and the other dark, so the pair
  // is out of step from the beginning.
  flashing.lig1->setActive(false);
}

void addFence(Object& root, art::Scenery& scenery) {
  // Half the gate's width. The hoarding starts at x = -6 and goes round to x = 6, leaving a gap of
  // 12; the lamp posts stand at 6.4, and the boom of 12.8 spans from one to the other.
  constexpr float kGate = 6;
  addGateLamps(root, scenery, kGate + 0.4f);
  scenery.line(hoarding(kHoarding), kHoardingLength,
               {{-kGate, -kFence.y},
                -kFence,
                {-kFence.x, kFence.y},
                kFence,
                {kFence.x, -kFence.y},
                {kGate, -kFence.y}});
  scenery.place(gateBoom(2 * kGate + 0.8f), {0, 0, -kFence.y - 0.35f});
  for (const float side : {-1.f, 1.f}) {
    // The boxes are 2 thick with their middles 1 outside the fence, so their inner faces lie on
    // it. Centred on the ground, they end at 2.4, as high as the hoarding. The pair along x has no
    // gap, so physics closes the gate too.
    root.addChild("Fence").add<BoxCollider>(Vec3(2, 4.8f, 2 * kFence.y),
                                            kRight * side * (kFence.x + 1));
    root.addChild("Fence").add<BoxCollider>(Vec3(2 * kFence.x, 4.8f, 2),
                                            kForward * side * (kFence.y + 1));
  }
}

/// What fills the strip between the ring and the fence.
void addCompound(art::Scenery& scenery) {
  const auto solid = [&](const MeshPtr& model, Vec3 place, float heading = 0) {
    scenery.place(model, place, heading, 1, Solid::kBox);
  };
  // Upper cabins rest at 2.9, where the roof trim of the lower ones ends (2.6 + 0.3), and their
  // height alone picks the colour.
  for (const Vec3& place :
       {Vec3(14, 0, -52), {22, 0, -52}, {18, 2.9f, -52}, {-14, 0, 52}, {-14, 2.9f, 52}}) {
    solid(siteCabin(place.y > 0 ? kSignal : art::kAzure), place);
  }
  for (int i = 0; i < 3; ++i)
    solid(toilet(art::cycled(art::kDyes, 2 * i + 1)), {29 + 1.6f * i, 0, -51});
  // One counter runs through the boxes, heaps and goods. The 11 boxes leave it at 11 and the 10
  // heaps at 21, so an entry added to one list shifts the colours and goods of the lists after it.
  int dye = 0;
  for (const Vec3& place : {Vec3(66, 0, 14),
                            {66, 0, 17},
                            {66, 0, 20},
                            {66, 2.6f, 15.5f},
                            {66, 2.6f, 18.5f},
                            {-66, 0, -2},
                            {-66, 0, 1},
                            {-66, 2.6f, 0},
                            {38, 0, 52},
                            {45, 0, 52},
                            {41, 2.6f, 52}}) {
    solid(freightBox(art::cycled(art::kDyes, dye++)), place, 90);
  }
  solid(cementPlant(), {66, 0, -8}, 90);
  solid(cementPlant(), {6, 0, 52}, 180);

  const Color kHeaps[] = {kSand, kGravel, kEarth};
  // Here y is the heap's height and not its place: flat drops it, and the footprint grows with it,
  // so a height of 5 gives 6 + 6 = 12 across.
  for (const Vec3& at : {Vec3(64, 5, -27),
                         {63, 6, -46},
                         {-64, 6, -47},
                         {-64, 5, -22},
                         {-46, 4, -51},
                         {-64, 5, 20},
                         {-62, 7, 49},
                         {63, 6, 47},
                         {24, 4, 51},
                         {-22, 4, -51}}) {
    scenery.place(heap({6 + at.y * 1.2f, at.y, 6 + at.y * 1.2f}, art::cycled(kHeaps, dye++)),
                  flat(at), 0, 1, Solid::kMesh);
  }
  const Goods* kStock[] = {&kPipes, &kBricks, &kTimber, &kCement, &kGirders, &kCable, &kSlab};
  for (const Vec3& place : {Vec3(-30, 0, 49),
                            {-34, 0, 50},
                            {-39, 0, 49},
                            {-43, 0, 50},
                            {-31, 0, -49},
                            {-35, 0, -50},
                            {-11, 0, -50},
                            {40, 0, -49},
                            {44, 0, -50},
                            {48, 0, -49},
                            {63, 0, 28},
                            {64, 0, 34},
                            {-63, 0, 9},
                            {-64, 0, 31},
                            {-63, 0, -11},
                            {-63, 0, -34}}) {
    scenery.place(art::cycled(kStock, dye++)->model(), place, scenery.random.between(-12, 12), 1.1f,
                  Solid::kBox);
  }
  for (const Vec3& corner : cornersOf({kEast + 7, kNorth + 7}))
    solid(workLight(), corner, headingOf(corner));
}

/// The yards keep their middles clear for the work.
void addYards(art::Scenery& scenery) {
  constexpr float kSlab = 5.8f;
  MeshBuilder apron;
  apron.jitter = 0.05f;
  // Six columns by four rows make 34.8 by 23.2. The half steps centre the grid on its origin, and
  // the 0.12 taken off a slab leaves the joints. Round kStockYard it spans x 7.6 to 42.4, between
  // the road edges at 5.5 and 44.5.
  for (int column = -3; column < 3; ++column) {
    for (int row = -2; row < 2; ++row) {
      apron.patch({(column + 0.5f) * kSlab, 0.03f, (row + 0.5f) * kSlab}, Vec2(kSlab - 0.12f),
                  rgb(0xcdc6b8));
    }
  }
  scenery.place(apron.build(), kStockYard);
  scenery.keepClear({kStockYard.x, kStockYard.z}, 19);

  int kind = 0;
  const Goods* kStock[] = {&kCement, &kDrums, &kCable, &kTimber, &kGenerator, &kPipes};
  for (const Vec3& place : {Vec3(11, 0, -8.5f),
                            {13.5f, 0, -8.5f},
                            {27, 0, -8.5f},
                            {31, 0, -8.5f},
                            {35, 0, -8.5f},
                            {39, 0, -8.5f},
                            {12, 0, -28.6f},
                            {14.5f, 0, -28.6f},
                            {17, 0, -28.6f},
                            {22, 0, -28.6f},
                            {40, 0, 23},
                            {-33, 0, -28.6f}}) {
    scenery.place(art::cycled(kStock, kind++)->model(), place, 90, 1, Solid::kBox);
  }
  scenery.place(footing({8, 3.6f}), {-37, 0, -10}, 0, 1, Solid::kBox);
  scenery.place(heap({5, 2.2f, 5}, kEarth), {-9.8f, 0, -26}, 0, 1, Solid::kMesh);
  scenery.clearing({kDigYard.x, kDigYard.z + 1}, {11, 8.5f}, shade(kDampDirt, 0.95f));
  for (const Vec2& puddle : {Vec2(-13, -8.8f), {-40, -24}, {36, 10}, {-41, 12}}) {
    scenery.clearing(puddle, {2, 1.2f}, rgb(0x8fb4c4));
  }
}

void addLitter(art::Scenery& scenery) {
  // The absolute values fold the site into one quarter. There gap is the distance to the nearest
  // centre line of cross or ring, and it must exceed 5.5 + 0.8 = 6.3: (30, 20) is 16 from the
  // ring's north side and passes, (45, 20) is 5 from its east side and fails.
  const auto offRoad = [](Vec2 place) {
    const Vec2 out = glm::abs(place);
    const float gap = std::min({out.x, out.y, std::abs(out.x - kEast), std::abs(out.y - kNorth)});
    return within(place, kFence - 1.f) && gap > kRoadWidth / 2 + 0.8f;
  };
  scenery.scatter({.models = {art::rock(art::Land::kDesert, 0), art::rock(art::Land::kFarm, 1)},
                   .count = 70,
                   .outer = 90,
                   .smallest = 0.12f,
                   .largest = 0.3f,
                   .allowed = offRoad});
  scenery.scatter({.models = {art::grassTuft(rgb(0x8fae3e))},
                   .count = 110,
                   .outer = 90,
                   .largest = 1.8f,
                   .allowed = offRoad});
  const MeshPtr cone = art::trafficCone();
  // Multiplying by the sign pairs mirrors the four cones into each quarter, 16 in all.
  for (const Vec3& quarter : cornersOf({1, 1})) {
    for (const Vec3& place :
         {Vec3(7.5f, 0, 7.5f), {7.5f, 0, 28.5f}, {42.5f, 0, 7.5f}, {41, 0, 27}}) {
      scenery.place(cone, place * quarter, 0, 1.2f);
    }
  }
}

void addCity(Object& root, art::Scenery& scenery) {
  const Polyline street(cornersOf(kStreet), 10, true);
  MeshBuilder b;
  art::band(b, street, {-8, 7.5f}, 0.05f, art::kPaving);
  art::band(b, street, {-4.5f, 4.5f}, 0.1f, art::kAsphalt);
  addModel(root, "Street", b.build()).get<MeshRenderer>().casting = Casting::kNone;
  for (float along = 0; along < street.length(); along += 11) {
    scenery.place(art::distantTree(static_cast<int>(along)), street.beside(along, -10), along,
                  scenery.random.between(1.1f, 1.6f));
  }

  constexpr std::array kWalls{0xf3e3c3, 0xe7a98c, 0xdfe6ee, 0x9fc4d6, 0xf2cf87, 0xc9b6d8};
  const Polyline fronts(cornersOf(kStreet + 30.f), 30, true);
  int wall = 0;
  // Blocks are at most 19 wide, so a step of 21 keeps neighbours on a straight side apart.
  for (float along = 0; along < fronts.length(); along += 21) {
    Random& random = scenery.random;
    const bool tall = ++wall % 3 == 0;
    const Vec3 size(random.between(14, 19), tall ? random.between(34, 56) : random.between(13, 26),
                    random.between(14, 19));
    // The added wall / 6 moves the palette on by one after six blocks. Without it the tall blocks,
    // every third, would keep to two of the six colours: 3, 9 and 15 would share one, while now
    // they take entries 3, 4 and 5.
    scenery.place(cityBlock(size, rgb(art::cycled(kWalls, wall + wall / 6))),
                  fronts.beside(along, tall ? -20 : 0), headingOf(fronts.directionAt(along)));
  }

  auto& round = addMixerTruck(root, street.at(0), 0).add<PathFollower>();
  // Raised to the height of the asphalt band, so that the wheels run on it and not in it.
  for (const Vec3& point : street.points()) round.waypoints.push_back({point + kUp * 0.1f});
  round.speed = 9;
  round.loop = Loop::kRepeat;
  addStreetTraffic(root, street, kStreet, round.object());
}

void addWorkers(Object& root) {
  struct Worker {
    Vec3 place;
    float heading;
    const char* clip;
  };
  int variant = 0;
  for (const auto& [place, heading, clip] : {Worker{{-8.5f, 0, -44}, 120, "wave"},
                                             {{-9, 0, 12}, 100, "idle"},
                                             {{-31.5f, 0, -8}, 160, "wave"},
                                             {{14, 0, 27}, 170, "wave"},
                                             {{59.5f, 0, 5}, -90, "idle"},
                                             {{-22, 0, 46}, 180, "wave"}}) {
    Object& worker = root.addChild("Worker", place).setLocalEuler({0, heading, 0});
    art::addFigure(worker, workClothes(variant++)).play(clip);
    worker.add<CapsuleCollider>(0.5f, 1.8f, kUp * 0.9f);
  }
}

}  // namespace

void buildSite(Object& root, int level) {
  art::Scenery scenery(root, siteGround());
  addHaulRoads(root);
  addFence(root, scenery);
  addCompound(scenery);
  addYards(scenery);
  addLitter(scenery);
  addCity(root, scenery);
  scenery.skyline(art::Land::kFarm, 330);

  // The division is between integers: levels 0 to 3 give 3 floors, 4 to 7 give 4.
  addObstacle(root, "Tower", risingTower(3 + level / 4), kTower);
  addTowerCrane(root, {-40.5f, 0, 26.5f}, 39, 120, kYellow);
  addTowerCrane(root, {55, 0, 52}, 31, 230, art::kScarlet);
  addTowerCrane(root, {-55, 0, -52}, 27, 20, kYellow);
  for (const Vec3& deck : {kLeftDeck, kHighDeck, kRightDeck}) {
    const Vec3 size(5.5f, deck.y, 6);
    Object& bay = addObstacle(root, "SteelBay", steelBay(size), kCraneYard + flat(deck));
    // The posts rise 0.5 above the deck, so a box as high as the model would stop a load short of
    // it. This one ends at the deck, 3.2 up for the side bays and 6.4 for the middle one.
    bay.get<BoxCollider>().size = size;  // The hook comes down between the posts.
    bay.get<BoxCollider>().centre = kUp * size.y / 2.f;
  }
  addMixerTruck(root, {61, 0, -12}, 180).add<BoxCollider>(Vec3(2.4f, 3, 6.6f), kUp * 1.5f);
  addWorkers(root);
  scenery.finish();
}

// The pit's rim reaches 1.66 from the centre and the barriers stand at 2.2, so the closed square
// is 4.4 across, less than half of the road's 11.
void addRoadworks(Object& root, Vec3 centre) {
  addModel(root, "Hole", pit(1.3f), centre);
  const std::vector<Vec3> corners = cornersOf(Vec2(2.2f));
  for (std::size_t i = 0; i < corners.size(); ++i) {
    addBarriers(root, centre + corners[i], centre + corners[(i + 1) % corners.size()]);
  }
  MeshBuilder map;
  // At 2 above the centre the mark lies over the roads, which the map shows at 1.
  map.patch(centre + kUp * 2.f, Vec2(5), art::kScarlet);
  addToMap(root, map.build());
}

}  // namespace wf::cargo
