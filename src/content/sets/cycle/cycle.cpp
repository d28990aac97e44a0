#include "content/sets/cycle/cycle.h"

#include "content/art/fruit.h"
#include "content/kit/fleet.h"
#include "content/kit/streets.h"
#include "content/kit/town_kit.h"
#include "content/sets/cycle/ice_cream_cycle.h"
#include "content/sets/cycle/park.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/world.h"
#include "game/level/level_table.h"
#include "game/missions/ride_goals.h"

namespace wf::cycle {
namespace {

using art::Land;

struct Level {
  std::string_view goal;
  Land light;     ///< Whose sky it has: morning, afternoon or dusk.
  float chicane;  ///< Metres between flower tubs; 0 for none.
  /// The corners of the way to each customer, in metres of (x, z).
  std::vector<std::vector<Vec2>> ways;
};

// clang-format off
const std::array<Level, kLevels> kTable{{
    {"Your first customer is waiting along the promenade.", Land::kFarm, 0,
     {{{-10, kShore}, {kOuterX, kShore}, {kOuterX, -36}}}},
    {"Someone wants a cornet on the far side of the bridge.", Land::kFarm, 0,
     {{{-kLakeX, 5}, {-kLakeX, -kLakeZ}, {0, -kLakeZ}, {0, kLakeZ}, {22, kLakeZ}}}},
    {"From the beach to the big red tent, before it melts.", Land::kDesert, 30,
     {{{20, kShore}, {-kLakeX, kShore}, {-kLakeX, kLakeZ}, {-10, kLakeZ}}}},
    {"Round the lake to the big wheel. Mind the flower tubs!", Land::kFarm, 20,
     {{{-5, kLakeZ}, {-kLakeX, kLakeZ}, {-kLakeX, -kLakeZ}, {kOuterX, -kLakeZ}, {kOuterX, 10}}}},
    {"A sunset order from the west bank of the lake.", Land::kSnow, 16,
     {{{5, kAvenue}, {kLakeX, kAvenue}, {kLakeX, -kLakeZ}, {-kLakeX, -kLakeZ}, {-kLakeX, 8}}}},
    {"Over the bridge and back round to the fountain.", Land::kDesert, 13,
     {{{-kLakeX, 10}, {-kLakeX, -kLakeZ}, {0, -kLakeZ}, {0, kLakeZ}, {kLakeX, kLakeZ},
       {kLakeX, -kLakeZ}, {10, -kLakeZ}}}},
    {"The long way: past the big wheel and down to the beach.", Land::kFarm, 11,
     {{{20, kAvenue}, {kOuterX, kAvenue}, {kOuterX, kShore}, {-30, kShore}}}},
    {"The last round of the summer: three customers before dark.", Land::kSnow, 14,
     {{{-kOuterX, -10}, {-kOuterX, kLakeZ}, {-10, kLakeZ}},
      {{-10, kLakeZ}, {kLakeX, kLakeZ}, {kLakeX, -kLakeZ}, {5, -kLakeZ}},
      {{5, -kLakeZ}, {-kLakeX, -kLakeZ}, {-kLakeX, 5}}}},
}};
// clang-format on

constexpr const char* kHowToPlay =
    "Hold the right button to pedal, the left ones to turn. Follow the arrow.\n"
    "Stop pedalling to turn on the spot. Keys: arrows or WASD.";

Polyline lineOf(const std::vector<Vec2>& corners, float scale) {
  std::vector<Vec3> points;
  for (const Vec2& corner : corners) points.push_back(Vec3(corner.x, 0, corner.y) * scale);
  return {points, kBendRadius * scale};
}

/// A child with a balloon, in the mission collider that the guide arrow and the level look for.
Object& addGoal(Object& parent, const Polyline& way, int stage) {
  const int level = game().i_CurrentLevel;
  const std::string name =
      fmt::format("Collider{}{}", level, level == kLevels ? std::to_string(stage) : "");
  const float facing = headingOf(-way.directionAt(way.length()));
  Object& goal = addCallingPoint(parent, name, "MissionCollider", {}, 2.6f);
  goal.setPosition(way.points().back()).setLocalScale(kParkScale);
  addModel(addCustomer(goal, {}, facing, "wave"), "Balloon",
           art::balloon(art::kScarlet, art::kCloth), {0.3f, 2.2f, 0});
  markWay(goal.addChild("Way").setLocalScale(1 / kParkScale), {way}, kParkScale * 0.8f);
  return goal;
}

/// A finger that slides off a button, or whose button goes, has to let go of the drive too.
void bindPad(SpriteButton& pad, Object& cycle, const std::string& action) {
  pad.targetObject = cycle;
  pad.ActionDown = action + "down";
  pad.ActionUp = action + "up";
  cycle.add<ui::Refresher>([&pad, &cycle, wasHeld = false]() mutable {
    if (std::exchange(wasHeld, pad.held()) != pad.held())
      cycle.send(pad.held() ? pad.ActionDown : pad.ActionUp);
  });
}

/// Of the driving rig the cycle keeps the camera and the map, and has buttons of its own.
void takeControls(const GameplayKit& kit, Object& cycle) {
  const DrivingRig rig = buildDrivingRig(kit, {.layoutSwitch = false, .mapReach = 55 * kParkScale});
  for (Object* unused : {&rig.steering, &rig.pedals, &*rig.panel.findChild("Speedometer")})
    unused->setActive(false);
  rig.miniMap.centre = cycle;
  // The camera takes its subject for a person, and looks that far above it: over the rider's
  // head, high enough in this small world that the eye stays clear of the lawn.
  rig.camera.target = cycle.addChild("CameraTarget", kUp * -0.5f);
  rig.camera.zoom = kParkScale;
  rig.camera.object().get<Camera>().nearPlane = 0.2f;
  kit.controller.drivingControls = rig.panel;

  const StridePads pads = addStridePads(rig.panel);
  bindPad(pads.forward, cycle, "move");
  bindPad(pads.left, cycle, "left");
  bindPad(pads.right, cycle, "right");
}

/// The truck that the cycle is stocked from, whose guide shows it the way.
void addGuide(const GameplayKit& kit, Object& park, Object& cycle) {
  Object& truck = addObstacle(park, "Model_Truck", art::parked(truckSpec().model(rgb(0xff8fb4))),
                              {-50, 0, kAvenue + 7}, 90);
  auto& body = truck.add<RigidBody>(5000).setKinematic(true);
  body.freezePosition = body.freezeRotation = glm::bvec3(true);
  auto& guide = truck.add<ArrowHandler>();
  guide.arrow = addGuideArrow(cycle, "1", kUp * 2.55f * kParkScale, 0.7f * kParkScale);
  cycle.add<ui::Refresher>([&guide] { guide.arrow->child(0).setActive(guide.enabled()); });
  kit.controller.guideArrow = guide;
}

Sky skyOf(Land light) {
  Sky sky = art::paletteOf(light).sky;
  sky.fogStart *= kParkScale;
  sky.fogEnd *= kParkScale;
  return sky;
}

}  // namespace

void buildGameplay() {
  const Level& row = kTable.at(game().i_CurrentLevel - 1);
  const GameplayKit kit =
      buildGameplayKit({.goal = std::string(row.goal), .howToPlay = kHowToPlay});
  kit.controller.skyboxes.assign(kEnvironments, skyOf(row.light));
  Object& park = makeObject("Park").setLocalScale(kParkScale);
  buildPark(park);

  const Polyline first = lineOf(row.ways.front(), kParkScale);
  Object& cycle = makeCycle(first.at(0), headingOf(first.directionAt(0)));
  takeControls(kit, cycle);
  addGuide(kit, park, cycle);
  cycle.add<characterCollider>();
  auto& round = cycle.add<IceCreamRound>();
  round.sale = addSaleScene(cycle);

  // The guide points at the level's root, so that stands on the first goal.
  kit.levelRoot.setPosition(first.points().back());
  for (const std::vector<Vec2>& corners : row.ways) {
    const int stage = round.customers.count();
    Object& parent = stage == 0 ? kit.levelRoot : makeObject("LaterStage");
    round.customers.push_back(
        addGoal(parent, lineOf(corners, kParkScale), stage).setActive(stage == 0));
    if (row.chicane > 0) addChicanes(park, lineOf(corners, 1), row.chicane);
  }
}

}  // namespace wf::cycle
