// The levels in which goods are carried: by truck, on a fork, in a grab or on a hook.
#include "content/kit/streets.h"
#include "content/sets/cargo/levers.h"
#include "content/sets/cargo/machine_models.h"
#include "content/sets/cargo/machines.h"
#include "content/sets/cargo/site.h"
#include "content/sound/sounds.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/world.h"
#include "game/missions/haulage.h"
#include "game/missions/work_stages.h"
#include "game/vehicles/driving_controls.h"
#include "game/vehicles/vehicle.h"

namespace wf::cargo {
namespace {

constexpr int kYardSlots = 24;
/// Of the collider on a fork: enough to clear the ground.
constexpr float kFeelerHeight = 0.5f;

/// Makes the goal of one leg of a level: 0 is the first pick-up, 1 its drop, and so on. Returns
/// the goal, and where the item stands at that end.
using LegBuilder = std::function<std::pair<Ref<Object>, Spot>(Object& parent, Goal goal, int leg)>;

/// What carries the goods.
struct Carrier {
  Object& object;    ///< Meets the triggers.
  Object& hold;      ///< Where a load rides.
  Object& controls;  ///< Hidden at the win.
  LegBuilder addLeg;
};

Object& addGoods(Object& parent, const MeshPtr& mesh, Spot spot = {}) {
  return addModel(parent, "Goods", mesh, spot.position, {0, spot.heading, 0});
}

pickitem& addHauls(const Job& job, Object& work, const Carrier& carrier) {
  const Ref<pickitem> mission = carrier.object.add<pickitem>();
  mission->fadeImg = job.kit.fade;
  mission->controls.assign(pickitem::kControlCount, job.spare);
  mission->controls[pickitem::kCarrierControls] = carrier.controls;
  const pickitem::Yard yard = mission->yard();
  for (Refs<Object>* list : {&yard.waiting, &yard.carried, &yard.zones, &yard.delivered})
    list->resize(kYardSlots);

  const std::vector<Haul> hauls = haulsOf(job.number);
  for (int i = 0; i < std::ssize(hauls); ++i) {
    const Haul& haul = hauls[i];
    const Goods& goods = *job.row.goods.at(i);
    const MeshPtr mesh = goods.model();
    Object& waiting =
        work.addChild("Waiting").setActive(i == 0 || hauls[i - 1].reveals != haul.waiting);
    const auto [pickUp, from] = carrier.addLeg(
        waiting, {haul.pickUp, "Collect", fmt::format("Pick up the {}", goods.name)}, 2 * i);
    const auto [drop, to] = carrier.addLeg(work,
                                           {.name = haul.drop,
                                            .tag = "Drop",
                                            .task = fmt::format("Deliver the {}", goods.name),
                                            .color = ui::kGreen},
                                           2 * i + 1);
    job.showWhile(*pickUp, [mission, i] { return mission->i == i; });
    addGoods(waiting, mesh, from);
    yard.waiting[haul.waiting] = waiting;
    yard.zones[haul.zone] = drop->setActive(false);
    yard.delivered[haul.delivered] = landing(addGoods(work, mesh, to));
    if (!yard.carried[haul.carried])
      yard.carried[haul.carried] = landing(addGoods(carrier.hold, mesh));
    if (haul.replaces) {
      Object& ghost = addGoods(work, mesh, to);
      ghost.get<MeshRenderer>().material().tint = withAlpha(kWhite, 0.35f);
      yard.delivered[*haul.replaces] = ghost;
    }
  }
  job.addTally(icons::crate(), static_cast<int>(hauls.size()), [mission] { return mission->i; });
  return *mission;
}

/// Each leg is a way of the level. Goods wait on the road and are set down beside it.
LegBuilder roadLegs(const Job& job) {
  return [&job](Object& parent, Goal goal, int leg) {
    const Polyline line = job.lineOf(leg);
    const float aside = leg % 2 ? kRoadWidth / 2 + 1 : 0;
    return std::pair(Ref<Object>(addDestination(parent, std::move(goal), line)),
                     Spot{line.beside(line.length(), aside), finalHeading(line)});
  };
}

/// Each leg ends at a spot of the level, which the tool has to come within that height of.
LegBuilder armLegs(const Job& job, Vec3 machine, float toolHeight, float radius) {
  return [=, &job](Object& parent, Goal goal, int leg) {
    Spot spot = job.row.spots.at(leg);
    goal.position = spot.position += machine;
    goal.radius = radius;
    goal.lift = toolHeight;
    return std::pair(Ref<Object>(addGoal(parent, goal)), spot);
  };
}

pickitem& addTruckHauls(const Job& job) {
  Object& truck = startIn(job.kit, job.addVehicle("Truck", truckSpec(), 0));
  Object& bed = truck.get<Vehicle>().body->addChild("Bed", {0, art::kTruckDeck + 0.08f, -1.15f});
  return addHauls(job, job.kit.levelRoot, {truck, bed, job.driving, roadLegs(job)});
}

void addGrabbing(const Job& job) {
  const ArmMachine grabber = addGrabber(job);
  grabber.view.setActive(true);
  job.driving.setActive(false);
  addHauls(job, makeObject("Grabbing"),
           {grabber.tool, grabber.grip, grabber.panel.setActive(true),
            armLegs(job, kDigYard, kGrabHeight, 1.1f)});
}

/// A way from a rack: back to its first corner, and then on.
Array<Course> backingOut(const Job& job, int way) {
  const Polyline onward = job.lineOf(way, true);
  return {{.line = {{onSite(job.row.ways[way - 1].back()), onward.at(0)}},
           .speed = 4,
           .reverse = true,
           .stop = true},
          {.line = onward, .speed = 8}};
}

/// One stage of the lifter's work: a rack, the way to it, and the button that lines the lifter up.
/// Returns the place of the pallet on the rack.
Spot addRack(const Job& job, Object& work, load& stages, int stage, int way) {
  constexpr float kShelves[] = {1, 2.1f, 1.6f}, kNear = 4;
  constexpr const char* kTasks[] = {"Take the bricks off the rack",
                                    "Put the bricks on the high shelf", "Fetch the second pallet"};
  const Ref<Object> lifter = stages.object();
  const Polyline line = job.lineOf(way, true);
  const float heading = finalHeading(line);
  const Vec3 stand = endOf(line),
             shelf = stand + headingVector(heading) * kForkReach + kUp * kShelves[stage];
  Object& racking =
      addModel(makeObject("Racking"), "Rack", rack(kShelves[stage]), flat(shelf), {0, heading, 0});
  racking.add<BoxCollider>(Vec3(2.4f, 3, 0.2f), Vec3(0, 1.5f, 0.88f));
  for (const float side : {-1.15f, 1.15f})
    racking.add<BoxCollider>(Vec3(0.16f, 3, 1.9f), Vec3(side, 1.5f, 0));

  // Only the fork can reach into the rack, and only by rising to the shelf.
  Object& goal = work.addChild("Stage");
  goal.addChild("Shelf", shelf + kUp * (1 + kFeelerHeight))
      .setTag(load::kTags[stage])
      .add<BoxCollider>(Vec3(0.8f, 2, 0.8f))
      .trigger = true;
  addRoute(goal, stage == 0 ? Array<Course>{{.line = line, .speed = 8}} : backingOut(job, way))
      .legs.back()
      .stop = true;
  addTask(goal, kTasks[stage]);
  job.showWhile(goal, [stages = Ref<load>(stages), stage] {
    return std::ranges::count(stages->check, true) == stage;
  });
  const auto linedUp = [driving = Ref<Object>(job.driving)] { return !isShown(*driving); };
  Object& prompt = goal.addChild("Prompt");
  addTask(prompt, "Hold Fork up");
  const Vec3 side = headingVector(heading + 90);
  addView(prompt, stand + side * 6.5f + kUp * 3.6f - headingVector(heading) * 2.f,
          glm::mix(stand, shelf, 0.6f) + kUp * 0.6f)
      .setActive(true);
  job.showWhile(prompt, linedUp);
  job.showWhile(addBeacon(goal, stand, ui::kGold, 2), std::not_fn(linedUp));

  // The mission parks the lifter at a fixed pose in its parent, so each rack lends it a parent.
  const Ref<Object> frame = frameFor(GameWin::kLoadingPoses[0], stand, fromEuler({0, heading, 0}));
  const auto inReach = [=, goal = Ref<Object>(goal)] {
    return goal->activeInScene() && !linedUp() && glm::distance(lifter->position(), stand) < kNear;
  };
  Object& panel = job.addPanel("RackPanel");
  SpriteButton& button = *addActionButton(panel, "Line up", icons::crosshair(), *lifter, "hide1")
                              .findBelow<SpriteButton>()[0];
  button.ButtonDownEvent.push_back([=](SpriteButton&) { lifter->setParent(frame); });
  button.ButtonPressedEvent.push_back([=](SpriteButton&) {
    auto& body = lifter->get<RigidBody>();
    body.velocity = body.angularVelocity = {};
  });
  job.showWhile(panel, inReach);
  return {shelf, heading};
}

/// The lifter's part of a level, which begins at that way.
void addStacking(const Job& job, pickitem& hauls, int way) {
  Object& lifter = job.addVehicle("ForkLifter", lifterDesign(), way);
  const Fork fork = addFork(job, lifter);
  // Solid: as a trigger it would report all that it brushed, and any report counts as a stage.
  fork.tines.add<BoxCollider>(Vec3(0.6f, 0.1f, 0.6f), kUp * kFeelerHeight);
  Object& work = makeObject("Stacking").setActive(false);
  parkUntil(work, lifter);
  hauls.controls[pickitem::kFirstLayout] = job.driving;
  hauls.controls[pickitem::kFirstLifter] = hauls.controls[pickitem::kSecondLifter] = fork.panel;
  Refs<Object>& stops = hauls.yard().zones;
  stops[pickitem::kCarrierStop] = stops[pickitem::kOtherLifterStop] = job.spare;
  stops[pickitem::kLifterStop] = work;

  GameWin& mission = job.addTriggerMission(lifter);
  mission.controls[GameWin::kExtraControl] = mission.liftcontrol = fork.panel;
  mission.timer = fork.panel.add<AudioSource>(sounds::coin()).object();
  auto& stages = lifter.add<load>();
  stages.up1 = fork.carriage;
  std::array<Spot, load::kStages> shelves;
  for (int stage = 0; stage < load::kStages; ++stage)
    shelves[stage] = addRack(job, work, stages, stage, way + stage);
  const MeshPtr pallet = kBricks.model();
  Object& racked = makeObject("Pallets");
  stages.loads = {
      addGoods(racked, pallet, shelves[0]), addGoods(fork.tines, pallet).setActive(false),
      landing(addGoods(racked, pallet, shelves[1])), addGoods(racked, pallet, shelves[2])};

  const Array<Course> home = backingOut(job, way + load::kStages);
  Object& goal = addGoal(work, {"4complete", "MissionCollider", "Deliver the bricks",
                                endOf(home.back().line), 2.5f, 0.5f, ui::kGreen});
  addRoute(goal, home);
  mission.stops[job.number == 4 ? 0 : 2] = goal;
  job.showWhile(goal, [stages = Ref<load>(stages)] { return stages->check.back(); });
}

}  // namespace

void haulByTruck(const Job& job) { addTruckHauls(job); }

void haulAndStack(const Job& job) {
  addStacking(job, addTruckHauls(job), 2 * static_cast<int>(job.row.goods.size()));
}

void haulByLifter(const Job& job) {
  Object& lifter = startIn(job.kit, job.addVehicle("ForkLifter", lifterDesign(), 0));
  const Fork fork = addFork(job, lifter);
  fork.carriage.setLocalPosition(kUp * 0.14f);  // High enough for the load to be seen from behind.
  job.showWhile(fork.panel, [driving = Ref<Object>(job.driving)] { return driving->active(); });
  addHauls(job, job.kit.levelRoot, {lifter, fork.tines, job.driving, roadLegs(job)});
}

void driveAndHoist(const Job& job) {
  GameWin& arrival =
      job.addTriggerMission(startIn(job.kit, job.addVehicle("Truck", truckSpec(), 0)));
  const ArmMachine crane = addCrane(job);
  // The mission puts its machine at a fixed pose, so the crane is given a parent that suits it.
  const LocalPose pose = GameWin::machinePose(job.number);
  crane.object.setParent(frameFor(pose, kCraneYard, {}));
  Object& work = makeObject("Hoisting").setActive(false);
  crane.view.setParent(work);
  crane.view.setActive(true);

  const bool first = job.number == 5;
  arrival.stops[first ? 0 : 1] = addDestination(
      job.kit.levelRoot, {"5complete", "MissionCollider", "Drive to the crane"}, job.lineOf(0));
  arrival.stops[first ? 2 : 3] = work;
  arrival.chart[GameWin::kMachine] = crane.object;
  arrival.controls[GameWin::kMachineControls] = crane.panel;
  addHauls(job, work,
           {crane.tool, crane.grip, crane.panel, armLegs(job, kCraneYard, kHookHeight, 1.3f)});
}

void loadLogs(const Job& job) {
  const Vec3 bed = kDigYard + flat(job.row.spots.back().position);
  addModel(makeObject("Lorry"), "Truck", art::parked(art::flatbedTruck(truckSpec().paint)),
           bed + kForward * 1.15f)
      .add<BoxCollider>(Vec3(2.3f, art::kTruckDeck + 0.1f, 6.6f), kUp * 0.65f);
  addGrabbing(job);
}

void setTanks(const Job& job) {
  Object& plinths = makeObject("Plinths");
  for (const auto& [position, heading] : job.row.spots) {
    if (position.y > 0)
      addObstacle(plinths, "Plinth", plinth(position.y), kDigYard + flat(position), heading);
  }
  addGrabbing(job);
}

}  // namespace wf::cargo
