/*
 * Builds the whole gameplay scene of an errand. buildGameplay places the van first, since the
 * round of drop-offs starts from where it stands, then adds the walker with his way to the van,
 * and last the market office where the route ends. The level decides the goal, the light and
 * whether a cash machine comes before the van. The parts are joined through lists of controls:
 * these are padded with one spare object, and the entries that matter are named by index.
 */
#include "content/sets/errands/errands.h"

#include "content/art/carriers.h"
#include "content/kit/fleet.h"
#include "content/kit/town_kit.h"
#include "content/sets/errands/bazaar.h"
#include "content/sets/errands/drop_offs.h"
#include "content/sets/errands/money_screens.h"
#include "engine/physics/physics.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/world.h"
#include "game/level/level_table.h"
#include "game/missions/drop_off.h"
#include "game/missions/drop_off_table.h"
#include "game/missions/errand_pointers.h"
#include "game/vehicles/on_foot.h"
#include "game/vehicles/vehicle.h"

namespace wf::errands {
namespace {

using art::Land;

struct Errand {
  std::string_view goal;
  Land light;  ///< Whose sky it has: morning, afternoon or dusk.
};
// Rows go by level, the first being level 1. The texts name crates and cash by hand, so they have
// to agree with the drop-off table and kFirstCashLevel. A row left out would not stop the build
// but would leave the last level with an empty goal.
constexpr std::array<Errand, kLevels> kErrands{{
    {"Take one crate to the south lanes, then pay your dues at the market office.", Land::kFarm},
    {"Two traders are waiting for their fruit. Then pay at the office.", Land::kDesert},
    {"Four crates before the square fills up. Then pay at the office.", Land::kFarm},
    {"Six crates, and the sun is going down. Then pay at the office.", Land::kSnow},
    {"Your wallet is empty! Draw cash, make two drops and pay.", Land::kDesert},
    {"Draw cash, serve the square and the west lane, and pay.", Land::kFarm},
    {"Draw cash, cross the bazaar from end to end, and pay.", Land::kDesert},
    {"The evening market opens soon. Draw cash, deliver and pay.", Land::kSnow},
    {"Six traders in the back lanes. Draw cash, deliver and pay.", Land::kFarm},
    {"North, south and north again. Draw cash, deliver and pay.", Land::kDesert},
    {"It is the eve of the festival. Draw cash, deliver and pay.", Land::kSnow},
    {"Festival day, and a full van! Draw cash, deliver and pay.", Land::kDesert},
}};

constexpr const char* kHowToPlay =
    "Sit in the van, follow the blue trail, drag each crate off.\n"
    "Keys: arrows or WASD walk and drive, Enter sits, Shift brakes.";

const VehicleSpec kVan{
    .model = art::marketVan,
    .paint = art::kTeal,
    .mass = 800,
    .handling = {.topSpeed = 19, .acceleration = 9, .braking = 16, .lock = 40, .cornering = 13},
    .grip = 2.4f,
    .enginePitch = 1.35f};
const art::Outfit kCourier{.garment = art::Garment::kDungarees,
                           .top = art::kCloth,
                           .bottom = art::kAzure,
                           .hat = art::Hat::kCap};

// When this holds, the briefing gets a third tile, the walker starts at a fixed point, and his
// first call is the cash machine instead of the van.
bool needsCash() { return game().i_CurrentLevel >= kFirstCashLevel; }

GameplayKit buildKit() {
  const int level = game().i_CurrentLevel;
  // Levels count from 1, so level 12 reads row 11; `at` throws for a level outside the table.
  const Errand& errand = kErrands.at(level - 1);
  const GameplayKit kit = buildGameplayKit(
      {.goal = std::string(errand.goal), .howToPlay = kHowToPlay, .hasRows = true});
  kit.controller.skyboxes.assign(kEnvironments, art::paletteOf(errand.light).sky);
  kit.controller.object().add<ProgressReset>();

  // With three tiles, Draw, Deliver and Pay take places 0, 1 and 2; with two, Deliver and Pay take
  // 0 and 1. Counting the last two back from the end covers both cases.
  const int tiles = needsCash() ? 3 : 2;
  const auto dollars = [](int amount) { return fmt::format("${}", amount); };
  if (needsCash())
    addBriefingTile(kit, 0, tiles, icons::coin(), "Draw")
        .setText(dollars(atmcard::amountOf(level)));
  addBriefingTile(kit, tiles - 2, tiles, icons::crate(), "Deliver")
      .setText(std::to_string(dropOffsOf(level).size()));
  addBriefingTile(kit, tiles - 1, tiles, icons::flag(), "Pay")
      .setText(dollars(recipt::billOf(level)));
  return kit;
}

/// It waits on the square, facing its first drop-off. Its parent is the plan of the quarter.
Object& addVan() {
  // A first drop-off at x = 4 puts the van at x = 25 facing west, and one at x = 20 puts it at x =
  // 5 facing east, so it starts with the whole square ahead of it.
  const bool westward = inWorld(dropOffsOf(game().i_CurrentLevel).front().position()).x < 12;
  Object& plan = makeObject("Plan", inWorld({})).setLocalScale(kPlanScale);
  // The inverse scale cancels the plan's, which leaves the van at its true size.
  Object& van = plan.addChild("Van").setLocalScale(1 / kPlanScale);
  van.setPosition(westward ? Vec3(25, 0, -3) : Vec3(5, 0, -3))
      .setEuler({0, westward ? -90 : 90, 0});
  return fitVehicle(van, kVan);
}

Object& addWalker(Object& onFoot, Object& controls, Vec3 start, Vec3 toward) {
  Object& walker = addTownsperson(onFoot, kCourier, start, headingOf(toward - start));
  walker.setTag("Player").add<CapsuleCollider>(0.35f, 1.8f, kUp * 0.9f).friction = 0;
  // The physics may not turn the body, or the walker would topple at a bump.
  walker.add<RigidBody>(70).freezeRotation = glm::bvec3(true);
  const StridePads pads = addStridePads(controls);
  auto& legs = walker.add<Walker>();
  legs.forward = pads.forward;
  legs.left = pads.left;
  legs.right = pads.right;
  return walker;
}

/// The arrow shows only while it has somewhere to point.
void addRouteArrow(const Object& walker, const Object& van, const Round& round, Object& atVan,
                   Object& firstCall) {
  Object& arrow = addGuideArrow(makeObject("Guide"), "RouteArrow", {}, 0.8f);
  auto& points = arrow.add<ArrowLookAt>().point;
  // All entries begin at the van's calling point, so one that is not aimed below still has a
  // target.
  points.assign(ArrowLookAt::kTargets, atVan);
  const auto aim = [&](int controlSet, int code, Ref<Object> target) {
    if (const auto entry = ArrowLookAt::targetFor(game().i_CurrentLevel, controlSet, code))
      points[*entry] = target;
  };
  aim(kFirstControls, 0, firstCall);
  const int drops = round.targets.count() - 1;
  // After `done` drops the arrow count is done + 2. With three drops, counts 3 and 4 lead to the
  // second and third stops, and count 5 is the office's, which the refresher sets.
  for (int done = 1; done < drops; ++done) aim(kSecondControls, done + 2, round.targets[done]);

  arrow.add<ui::Refresher>([&arrow, &points, &walker, &van, drops, office = round.targets.back()] {
    const GameManager& state = game();
    const bool seated = state.i == kSecondControls;
    const auto entry = ArrowLookAt::targetFor(state.i_CurrentLevel, state.i, state.arrowcount);
    // One entry serves both the cash machine and, after the last drop, the office.
    if (entry && seated && state.arrowcount == drops + 2) points[*entry] = office;
    // The child is switched rather than the arrow itself, so the object that carries the refresher
    // stays active.
    arrow.child(0).setActive(entry && state.b_IsTimeEnable && !state.pointstop);
    arrow.setPosition(seated ? van.position() + kUp * 2.9f : walker.position() + kUp * 2.35f);
  });
}

/// Puts the cash machine between the walker and the van.
Object& addCashCall(Object& onFoot, controlswitch& change, Object& atVan, Object& spare) {
  Object& call = addCallingPoint(onFoot, "AtCashMachine", "AtmOn", kAtCashMachine, 1.3f, ui::kBlue);
  markWay(call, {{{change.object().position(), kAtCashMachine}}}, 0.6f);
  atVan.setActive(false);

  // Sit shows the view again, which has no effect once its parent has gone.
  Object& cashPoint = makeObject("CashPoint");
  Object& view = cashPoint.addChild("CashMachine").setActive(false);
  change.controls[controlswitch::kMachineView] = view;
  // While the cash machine is on view the walker is turned to the van, and so faces his next goal
  // when the view closes.
  view.add<ui::Refresher>([&walker = change.object(), &atVan] {
    walker.setEuler({0, headingOf(atVan.position() - walker.position()), 0});
  });
  atmcard& machine = buildCashMachine(view);
  machine.controls = {onFoot, change.controls[controlswitch::kWalkingControls], change.cam};
  machine.controls.resize(atmcard::kControlCount, spare);
  machine.controls[atmcard::kView] = cashPoint;
  machine.controls.back() = atVan;
  return call;
}

void buildOnFoot(const DrivingRig& rig, Object& van, const Round& round, Object& spare) {
  Object& onFoot = makeObject("OnFoot");
  Object& controls = ui::group(*rig.panel.parent(), "WalkingControls");
  const Vec3 parked = flat(van.position());
  // Without cash to draw he starts 13 units behind the van and 5 to the side. A van at (25, 0, -3)
  // facing west puts him at (38, 0, 2).
  const Vec3 start = needsCash() ? Vec3(14, 0, -1) : parked - van.forward() * 13.f + kForward * 5.f;
  Object& walker = addWalker(onFoot, controls, start, needsCash() ? kAtCashMachine : parked);
  Object& atVan = addCallingPoint(onFoot, "AtVan", "MissionCollider", parked, 3);
  markWay(atVan, {{{needsCash() ? kAtCashMachine : start, parked}}}, 0.6f);

  Object& seat = addModel(*van.get<Vehicle>().body, "Driver",
                          art::figureMesh(kCourier, art::seatedPose()), art::kVanDriver);
  seat.setActive(false).add<DriverSeat>(van);
  seat.add<ErrandRound>();

  auto& change = walker.add<controlswitch>();
  change.cam = makeObject("WalkingCamera").add<Camera>().object();
  change.cam->add<ChaseCamera>().target = walker;
  change.cam1 = rig.camera.object().setActive(false);
  change.sitbtn = addActionButton(controls, "Sit", {walker, "Sit"});
  change.points.assign(controlswitch::kMarkers, spare);
  // The driving panel is scaled to nothing instead of being switched off, so it is out of sight
  // but still active.
  change.controls = {onFoot, controls, rig.panel.setLocalScale(0)};
  change.controls.resize(controlswitch::kControlCount, spare);
  change.controls[controlswitch::kVehicle] = change.controls[controlswitch::kSecondBody] = van;
  change.controls[controlswitch::kFirstGoal] = round.stops.front();
  change.controls[controlswitch::kSeat] = seat;
  // Comes last, because addCashCall reads the camera and the walking controls from `change` and
  // writes its view into the list, which must have its full length by then.
  addRouteArrow(walker, van, round, atVan,
                needsCash() ? addCashCall(onFoot, change, atVan, spare) : atVan);
}

void addCrateCounter(const GameplayKit& kit) {
  Text& crates = ui::counter(kit.counters, "Crates", icons::crate(), {});
  // The count is taken afresh at each refresh, by the name that buildRound gives its crates.
  crates.object().add<ui::Refresher>(
      [&crates] { crates.setText(std::to_string(findAllNamed("Crate").size())); });
}

}  // namespace

void buildGameplay() {
  const GameplayKit kit = buildKit();
  const DrivingRig rig = buildDrivingRig(kit, {.layoutSwitch = false, .mapGround = rgb(0xd9b273)});
  buildBazaar(makeObject("Bazaar"));
  Object& spare = makeObject("Spare");  // For the entries that this scene has no use for.

  Object& van = addVan();
  const Round round = buildRound(van, rig, spare);
  buildOnFoot(rig, van, round, spare);
  addCrateCounter(kit);

  Object& office = makeObject("MarketOffice").setActive(false);
  // Cockpit is looked up by name, so it has to exist by now.
  buildPayCounter(office).timesound = namedObject("Cockpit");
  auto& control = van.add<levelcompl>().control;
  control.assign(levelcompl::kControlCount, spare);
  control[0] = rig.panel;
  control[4] = rig.camera.object();
  control[levelcompl::kRouteEnd] = office;
}

}  // namespace wf::errands
