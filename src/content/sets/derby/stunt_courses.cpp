// The four stunt courses, the car that drives them and the country below.
#include "content/art/buildings.h"
#include "content/art/effects.h"
#include "content/art/fairground.h"
#include "content/art/nature.h"
#include "content/art/people.h"
#include "content/kit/stadium.h"
#include "content/kit/wreckage.h"
#include "content/sets/derby/derby.h"
#include "content/sets/derby/stunts.h"
#include "engine/physics/collider.h"
#include "game/combat/endings.h"
#include "game/combat/hazards.h"
#include "game/combat/stunt_course.h"
#include "game/combat/wrecks.h"
#include "game/level/level_table.h"
#include "game/vehicles/vehicle.h"

namespace wf::derby {
namespace {

using art::Land;

// The pieces are functions, called in this order, and each one continues where the last ended.
struct Plan {
  int level;
  std::string_view name;
  Land land;
  std::vector<Piece> pieces;
};

// The plans are built once and live on, so the returned reference stays valid. Each begins with
// start and ends with finish. No plan has more than two weightless gaps or more than one set of
// springs, which is as many as the car's components have slots for.
const Plan& planOf(int level) {
  static const std::array kPlans{
      Plan{3,
           "Over the fields",
           Land::kFarm,
           {start, bumpers, right, boostJump, right, hammers, left, fallingBridge, finish}},
      Plan{6,
           "Hot tin road",
           Land::kDesert,
           {start, firePits, left, roundabout, springs, left, boostJump, left, spikes, right,
            guardedYard, fallingBridge, finish}},
      Plan{9,
           "Thin air",
           Land::kSnow,
           {start, rollers, right, weightlessGap, lorryCrossing, right, hammers, roundabout, right,
            weightlessGap, left, guardedYard, finish}},
      Plan{
          11,
          "The works",
          Land::kDesert,
          {start, spikes, lorryCrossing, left, hammers, weightlessGap, left, rollers, roundabout,
           firePits, left, guardedYard, left, right, fallingBridge, right, weightlessGap, finish}}};
  // The result is used unchecked, so the level must be 3, 6, 9 or 11.
  return *std::ranges::find(kPlans, level, &Plan::level);
}

constexpr const char* kHowToSurvive =
    "Four knocks, a fire or a lorry send you back to the last sign.\n"
    "A fall is the end. Read the signs!\n"
    "Keys: arrows or WASD drive, Shift brakes, C is the view.";

struct Country {
  std::vector<MeshPtr> trees, buildings;
};

Country countryOf(Land land) {
  if (land == Land::kFarm) {
    return {{art::distantTree(0), art::distantTree(1), art::distantTree(2, rgb(0x8cc63f))},
            {art::barn(), art::cottage(0), art::silo(), art::pavilion()}};
  }
  if (land == Land::kDesert) {
    return {{art::cactus(), art::rock(land), art::rock(land, 1)},
            {art::cliff(land, {12, 12, 10}), art::minaret(), art::cliff(land, {9, 16, 9}, 1),
             art::adobeHouse()}};
  }
  // Any land other than farm and desert gets the snow country.
  return {{art::distantPine(true)}, {art::logCabin(), art::stoneTower(true), art::chapel()}};
}

/// Level country under the whole track. To come down on it is to crash.
void buildCountry(const Track& track, Land land) {
  Bounds extent;
  std::vector<Vec3> road;
  for (const Course& leg : track.legs) {
    // Takes a point every 15 units of each leg. The same points later give the size of the
    // country, the strips to keep free and the places of the balloons.
    for (float along = 0; along < leg.line.length(); along += 15)
      road.push_back(leg.line.at(along));
  }
  for (const Vec3& point : road) extent.include(point);
  // Half the diagonal of the ground the road covers, plus a margin: 300 by 400 gives 500 / 2 + 30
  // = 280.
  const float radius = glm::length(flat(extent.size())) / 2 + 30;
  Object& root = makeObject("Country", flat(extent.centre()) + kUp * kWreckHeight);
  const Vec3 plain{2 * radius + 200, 2, 2 * radius + 200};
  // One flat box is the solid ground, its top level with the root.
  root.add<BoxCollider>(plain, -kUp);
  // The trigger starts 1 below the ground and ends 1 above it, so a car that comes down is inside
  // it even though the solid box stops its fall.
  addZone(root, "road", -kUp, plain).add<terrainGameOver>();

  art::Terrain terrain(land, radius);
  terrain.cell = radius / 16;
  terrain.cellsOut = 18;
  terrain.reach = 900;
  terrain.solidReach = 0;
  art::Scenery scenery(root, terrain);
  // The road's points are in world coordinates, while the scenery is laid out about the root.
  const auto onPlain = [&](Vec3 point) {
    return Vec2(root.toLocal(point).x, root.toLocal(point).z);
  };
  // Puts water below each gap the pieces have reported, so this needs the finished track.
  for (const Vec3& gap : track.gaps)
    scenery.clearing(onPlain(gap), Vec2(34), art::paletteOf(land).water);
  for (const Vec3& point : road) scenery.keepClear(onPlain(point), 15);
  const Country country = countryOf(land);
  scenery.scatter({.models = country.trees,
                   .count = 520,
                   .outer = radius + 70,
                   .smallest = 1,
                   .largest = 1.7f});
  // Widens the free strip from 15 to 42 for the buildings, which are larger. It has to come after
  // the trees are scattered, or they would be kept as far away too.
  for (const Vec3& point : road) scenery.keepClear(onPlain(point), 42);
  scenery.scatter({.models = country.buildings,
                   .count = 30,
                   .outer = radius + 20,
                   .smallest = 1.4f,
                   .largest = 2});
  scenery.skyline(land, radius + 190);
  scenery.finish();
  // Every eighth point from the fifth on, so about 120 units of road between balloons.
  for (std::size_t i = 4; i < road.size(); i += 8) {
    // Steps of 137 degrees a point spread the balloons to differing sides of the road, 55 away.
    // The height is 14, 20 or 26: point 4 gives 20, point 12 gives 14.
    const Vec3 aside = roundAbout(137.f * i, 55) + kUp * (14.f + i % 3 * 6);
    art::addHotAirBalloon(root, root.toLocal(road[i]) + aside, i % 7);
  }
}

/// The stunt driver, who rides with his head out of the roof.
Object& addDriver(const Vehicle& vehicle) {
  // Fixed to the body and not to the car, so the driver leans with it. The height is measured down
  // from the roof, which fits him to cars of any size.
  const MeshPtr figure =
      art::figureMesh({.top = art::kCloth, .hat = art::Hat::kHelmet}, art::seatedPose());
  return addModel(*vehicle.body, "Driver", figure, {0, vehicle.size.y - 1.05f, -0.35f});
}

// Gives the car the components that the pieces and their triggers rely on. It must run before the
// pieces, because springs looks up the damager and finish looks up the StuntCourse.
void fitHazards(Object& car, const GameplayKit& kit, const DrivingRig& rig) {
  const Refs<Object> controls{rig.steering, rig.pedals, rig.map, rig.viewButton};
  // Each fire is made inactive and handed to the component that owns it: two to `fires`, and one
  // further forward to `damager`.
  const auto flames = [&](float z, float scale) -> Object& {
    return art::addFire(car, {0, 1, z}, scale).object().setActive(false);
  };
  auto& burning = car.add<fires>();
  burning.fir = {flames(0, 2.6f), flames(-1.2f, 2.6f)};
  burning.controls = controls;
  // Found by its name, so the text must exist by now. A change of that name has to be made here
  // too.
  burning.timer = namedObject("TimerText");

  auto& wear = car.add<damager>();
  wear.bar = addHealthBar(kit, 0, ui::kGreen, icons::car()).object();
  // The parent of the bar itself, so the two must stay nested as addHealthBar makes them.
  wear.bar1 = wear.bar->parent();
  wear.man = addDriver(car.get<Vehicle>());
  wear.fire = flames(1.2f, 2);
  wear.controls = controls;

  car.add<gameoverTrigger>();
  car.add<gameover>().controls.assign(kCarControls, rig.panel);
  car.add<StuntCourse>().controls = rig.panel;
  addRamSparks(car);
  storePlayerWreck(rig);
}

}  // namespace

// Goes from the plan to the screens and the rig, then the car, the pieces, and last the route and
// the country, which need the whole track.
void buildStuntCourse(int level) {
  const Plan& plan = planOf(level);
  const art::Palette& palette = art::paletteOf(plan.land);
  const GameplayKit kit = buildGameplayKit({.title = fmt::format("{}. {}", level, plan.name),
                                            .goal = "Reach the chequered flag in one piece.",
                                            .howToPlay = kHowToSurvive,
                                            .gameOver = "Ouch! Go on from the last sign?",
                                            .levelOver = "That was a long way down. Try again!"});
  const DrivingRig rig =
      buildDrivingRig(kit, {.mapReach = 70, .mapGround = shade(palette.ground, 0.65f)});
  kit.controller.skyboxes.assign(kEnvironments, ringSky(plan.land));

  // The country is set at the same height, so the road lies kDeckHeight above the plain. The car
  // is placed on the road by the same two constants.
  Object& root = makeObject("Track", kUp * kWreckHeight);
  Object& car = startIn(
      kit, makeVehicle("Player", playerCar(game().carsno), root.toWorld(kUp * kDeckHeight)));
  fitHazards(car.setTag("myCar"), kit, rig);
  Site site{Track(root), kit, car};
  // Each call moves the track on, so the order of the plan is the shape of the course.
  for (const Piece piece : plan.pieces) piece(site);
  addRoute(kit.levelRoot, site.track.legs);
  buildCountry(site.track, plan.land);
}

}  // namespace wf::derby
