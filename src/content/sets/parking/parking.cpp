/*
 * Builds the gameplay scene of one parking level. A table row becomes one leg forward and perhaps
 * one backward; the start of the first places the car, and the end of the last places and turns
 * the bay. The bay object carries the checkDistance component, which wireBay connects to the car,
 * the panel, the map and the victory camera. The other cars are parked after that, because they
 * are chosen by their distance from the bay.
 */
#include "content/sets/parking/parking.h"

#include "content/art/palette.h"
#include "content/art/town.h"
#include "content/kit/driving_rig.h"
#include "content/kit/fleet.h"
#include "content/kit/streets.h"
#include "content/sets/parking/car_park.h"
#include "content/sets/parking/levels.h"
#include "engine/core/random.h"
#include "engine/motion/animation.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/world.h"
#include "game/level/level_table.h"
#include "game/missions/parking_bay.h"

namespace wf::parking {
namespace {

constexpr float kTurningRadius = 4.6f, kParkingSpeed = 11, kBackingSpeed = 3;
constexpr float kConeSpacing = 2.4f;
constexpr int kControlsHiddenAtWin = 8;

Vec3 onGround(Vec2 point) { return {point.x, 0, point.y}; }

// `forward` must not be empty, since its last point also opens the reverse leg; without that
// shared point the two lines would not join. The result has one leg at least, so the caller can
// take its front and back.
Array<Course> legsOf(const Level& row) {
  std::vector<Vec3> forward, backward{onGround(row.forward.back())};
  std::ranges::transform(row.forward, std::back_inserter(forward), onGround);
  std::ranges::transform(row.backward, std::back_inserter(backward), onGround);
  Array<Course> legs{{.line = {forward, kTurningRadius}, .speed = kParkingSpeed, .stop = true}};
  if (!row.backward.empty()) {
    legs.push_back({.line = {backward, kTurningRadius},
                    .speed = kBackingSpeed,
                    .reverse = true,
                    .stop = true});
  }
  return legs;
}

/// A frame on the ground, with an arrow that shows which way the car has to face.
MeshPtr bayMarker() {
  const Vec2 half = kBaySize / 2.f - 0.2f;
  // Lies above the painted lines, with the pale fill 0.01 below the frame, so that surfaces at one
  // height do not flicker.
  const float lift = art::kMarkingLevel + 0.02f;
  MeshBuilder b;
  b.patch(kUp * (lift - 0.01f), half * 2.f, withAlpha(kWhite, 0.22f));
  for (const float side : {-1.f, 1.f}) {
    b.patch({side * half.x, lift, 0}, {0.3f, 2 * half.y + 0.3f}, kWhite);
    b.patch({0, lift, side * half.y}, {2 * half.x, 0.3f}, kWhite);
  }
  b.patch({0, lift, -0.7f}, {0.6f, 2}, kWhite);
  b.triangle({-0.9f, lift, 0.3f}, {0, lift, 1.8f}, {0.9f, lift, 0.3f}, kWhite);
  return b.build();
}

void parkOtherCars(Object& root, const Level& row, const Object& bay) {
  constexpr std::array kPaints{0xe9ecef, 0x3b4654, 0x9b3fb5, 0x21a5a0,
                               0xb8bec6, 0xd94f7c, 0x8fc93a};
  std::vector<MeshPtr> cars;
  for (const int paint : kPaints) {
    cars.push_back(art::parked(playerCar(cars.size() % kPlayerCars).model(rgb(paint))));
  }
  // Seeded by the level, so a retry finds the same cars. One more draw anywhere below would change
  // the layout after it.
  Random random(game().i_CurrentLevel);
  const auto park = [&](Vec3 place, float heading) {
    addObstacle(root, "ParkedCar", cars[random.integer(0, cars.size())], place, heading);
  };
  for (const Vec3& place : allBays()) {
    // From the third level on, the bay is hemmed in.
    const float gap = glm::distance(place, bay.position());
    // Bays side by side are 3.2 apart, and one across the middle line is 6 away, so this picks out
    // those beside the target. In the first two levels they stay empty whatever the crowd. The
    // target itself has a gap of 0 and is left out by the test below.
    const bool neighbour = gap < kBaySize.x + 0.1f;
    const bool taken = neighbour ? game().i_CurrentLevel >= 3 : random.chance(row.crowd);
    if (gap > 1 && taken) park(place, random.chance(0.5f) ? 0 : 180);
  }
  for (const Vec2& place : row.kerbside) park(onGround(place), bay.euler().y);
}

void addObstacles(Object& root, const Level& row) {
  for (const auto& [from, to] : row.cones) {
    // A run of 8 gives 8 / 2.4 = 3.33, so 3 steps and 4 cones; the 1 added is for the cone at the
    // start.
    addCones(root, onGround(from), onGround(to),
             static_cast<int>(glm::distance(from, to) / kConeSpacing) + 1);
  }
  for (const auto& [from, to] : row.barriers) addBarriers(root, onGround(from), onGround(to));
}

/// Circles the parked car.
Object& addVictoryCamera(Object& bay) {
  Object& pivot = bay.addChild("VictoryView").setLocalEuler({0, 150, 0}).setActive(false);
  pivot.add<Animation>().add(spinClip({0, 14, 0}));
  // From a height of 6, a pitch of 46 meets the ground about 5.8 ahead, so the view centres just
  // past the middle of the bay.
  pivot.addChild("VictoryCamera", {0, 6, -5}).setLocalEuler({46, 0, 0}).add<Camera>().depth = 1;
  return pivot;
}

void wireBay(Object& bay, const GameplayKit& kit, const DrivingRig& rig, Object& car) {
  auto& test = bay.add<checkDistance>();
  auto& marker = bay.add<MeshRenderer>(bayMarker(), Material{.unlit = true, .translucent = true});
  test.parkingmt = {marker.materials[0]};

  Object& top = ui::pinned(rig.panel, "Progress", edge::kTop, {0, -1.45f});
  test.filling =
      ui::bar(top, "ParkingBar", {}, {3.6f, 0.42f}, ui::kGreen, icons::parking()).object();
  test.bar = test.filling->parent()->setActive(false);

  Object& corner = ui::pinned(rig.panel, "Recover", edge::kBottomLeft, {0.62f, 5.26f});
  test.refers =
      ui::iconButton(corner, "refresh", icons::replay(), {}, {car, "recover"}, ui::kBlue, 0.72f);
  test.cambtn = rig.viewButton;
  test.map = rig.map;
  test.controls.assign(kControlsHiddenAtWin, rig.panel);
  test.camers = {addVictoryCamera(bay)};
  test.player = car;
  test.players = kit.controller.cars;
}

}  // namespace

void buildGameplay() {
  const Level& row = level(game().i_CurrentLevel);
  const GameplayKit kit =
      buildGameplayKit({.goal = std::string(row.goal), .howToPlay = kHowToDrive});
  const DrivingRig rig = buildDrivingRig(kit, {.mapReach = 38});
  kit.controller.skyboxes.assign(kEnvironments, art::paletteOf(art::Land::kFarm).sky);
  Object& town = makeObject("Town");
  buildCarPark(town);

  const Array<Course> legs = legsOf(row);
  const Polyline &first = legs.front().line, &last = legs.back().line;
  Object& car = startIn(kit, makeVehicle("Player", playerCar(game().carsno), first.at(0),
                                         headingOf(first.directionAt(0))));
  // On a reverse leg the car faces against its line. The fourth level backs in along -z, a heading
  // of 180, and 180 more leaves the bay facing +z.
  const float facing = headingOf(last.directionAt(last.length())) + (legs.back().reverse ? 180 : 0);
  Object& bay = makeObject("Bay", last.points().back()).setLocalEuler({0, facing, 0});
  wireBay(bay, kit, rig, car);
  addRoute(addBeacon(kit.levelRoot, bay.position(), ui::kGold, 0), legs);

  parkOtherCars(town, row, bay);
  addObstacles(town, row);
}

}  // namespace wf::parking
