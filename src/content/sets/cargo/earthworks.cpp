// The levels in which earth is dug, tipped and rolled.
#include "content/art/effects.h"
#include "content/sets/cargo/levers.h"
#include "content/sets/cargo/machine_models.h"
#include "content/sets/cargo/machines.h"
#include "content/sets/cargo/site.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "game/missions/tipping.h"
#include "game/missions/work_stages.h"
#include "game/vehicles/vehicle.h"

namespace wf::cargo {
namespace {

// Width, height and length of a standing truck. Both users lift the box collider by half its
// height, 1.4, so that it stands on the ground instead of being sunk into it.
constexpr Vec3 kTruckBulk{2.4f, 2.8f, 6.6f};

/// A stream of clods in a cloud of dust.
ParticleSystem& addPouring(Object& parent, Vec3 position, Color stuff, float width) {
  const Emitter clods{.shape = SpeckShape::kChunk,
                      .rate = 70,
                      .life = {0.5f, 0.7f},
                      .speed = {0.3f, 1.5f},
                      .size = {0.16f, 0.34f},
                      .direction = -kUp,
                      .spread = 60,
                      .area = {width / 2, 0.2f, 0.3f},
                      .gravity = 9,
                      .colors = {stuff, shade(stuff, 0.8f)}};
  const Emitter dust{.rate = 9,
                     .life = {1, 1.8f},
                     .speed = {0.6f, 1.6f},
                     .size = {0.7f, 1.1f},
                     .endSize = 2.6f,
                     .area = Vec3(width / 2),
                     .gravity = -0.3f,
                     .colors = {withAlpha(shade(stuff, 1.2f), 0.35f)}};
  return parent.addChild("Pouring", position).add<ParticleSystem>(std::vector{clods, dust});
}

/// The dump truck beside the excavator, and the pile that grows in it.
Object& addSpoilTruck(Vec3 position, float heading) {
  Object& truck = makeObject("SpoilTruck", position).setLocalEuler({0, heading, 0});
  truck.translate(kForward * 1.2f);
  truck.add<BoxCollider>(kTruckBulk, kUp * kTruckBulk.y / 2.f);
  Object& full = addStandingTipper(truck, kEarth).load;
  // The pile is all but flat in its own units, so it stands in a frame that is stretched to suit.
  Object& frame = full.parent()->addChild("PileFrame", full.localPosition());
  // At a pile height of kFullPile the two scales multiply to 1.25 times the height of the load
  // model. The first scale set below gives 0.45 of that, about 0.56. The load itself is hidden and
  // lends the pile its scale, place and mesh.
  frame.setLocalScale(full.setActive(false).localScale() * Vec3(1, 1.25f / digobj::kFullPile, 1));
  Object& pile = addModel(frame, "Pile", full.get<MeshRenderer>().mesh);
  return pile.setLocalScale({1, digobj::kFullPile * 0.45f, 1}).setActive(false);
}

void addDigging(const Job& job, const ArmMachine& digger, Object& work) {
  // The pits and the truck lie on one circle round kDigYard. The pits take headings from -76 to 20
  // and the truck 58, which leaves 38 degrees to the nearest pit. With five headings in the list,
  // a level can have no more than five loads.
  constexpr float kSpotHeadings[] = {-28, -52, -4, -76, 20}, kTruckHeading = 58;
  const auto around = [](float heading) {
    return kDigYard + headingVector(heading) * kDiggerReach;
  };
  auto& dig = digger.tool.add<digobj>();
  dig.controls = {digger.panel, digger.panel};
  dig.part = addPouring(digger.tool, {}, kEarth, 1.2f).object();
  dig.part->get<ParticleSystem>().playsAutomatically = false;
  // Both arrays are filled with the spare object before single slots are set, so the slots that a
  // shorter level leaves alone still refer to an object.
  dig.obje.assign(digobj::kPieceCount, job.spare);
  dig.stops.assign(digobj::kMarkerCount, job.spare);
  dig.stops[digobj::kFirstDump] = nullptr;  // The truck has its ring whenever the bucket is full.
  const Ref<Object> bucketLoad = landing(
      addModel(digger.grip, "BucketLoad", heap({1.5f, 0.95f, 1.6f}, kEarth), {0, -0.7f, -0.3f}));
  dig.obje[digobj::kBucketLoad] = bucketLoad;
  dig.obje[digobj::kPile] = addSpoilTruck(around(kTruckHeading), kTruckHeading + 90);

  const int loads = digobj::loadsOf(job.number);
  Refs<Object> holes;
  for (int i = 0; i < loads; ++i) {
    const Vec3 place = around(kSpotHeadings[i]);
    const std::string name = digobj::spotName(i + 1);
    // The first ring has its own slot and the later ones follow from kSecondSpot: i = 1 goes to
    // kSecondSpot itself, i = 2 to the slot after it. The pits below follow the same rule, so a
    // ring and its pit must keep the same index.
    dig.stops[i == 0 ? digobj::kFirstSpot : digobj::kSecondSpot + i - 1] =
        addGoal(work,
                {name, "Dig", "Lower the bucket into the ring, then Scoop", place, 1.4f, 0.3f})
            .setActive(i == 0);
    holes.push_back(landing(addModel(work, "Pit", pit(1.3f), place)));
    dig.obje[i == 0 ? digobj::kFirstHole : digobj::kSecondHole + i - 1] = holes.back();
  }
  job.showWhile(addGoal(work, {"Dump", "Enter", "Raise the bucket over the truck, then Tip",
                               around(kTruckHeading) + kUp * 2.6f, 1.4f, 1.8f, ui::kGreen}),
                [bucketLoad] { return bucketLoad->active(); });
  // A load counts once it is tipped, not once it is dug. A shown pit is a load taken out, and a
  // full bucket is one of these still on its way: with three pits shown and the bucket full, the
  // tally reads 2. This relies on the pit being shown no later than the bucket's load.
  job.addTally(heapIcon(), loads, [holes, bucketLoad] {
    return static_cast<int>(
               std::ranges::count_if(holes, [](Ref<Object> hole) { return hole->active(); })) -
           bucketLoad->active();
  });
}

/// The heap behind the tipper. The mission grows a gauge, whose range is the time of the pouring.
Object& addTippedHeap(const Job& job, Object& yard, Color stuff, damperdust::Growth growth) {
  constexpr Vec3 kSize{5.2f, 1.9f, 4.6f}, kPlace{0, 0, -5.2f};
  // Starting this far below full lets a gauge that grows by growth.speed per second reach full
  // just as kPouringSeconds run out.
  const float range = growth.speed * kPouringSeconds, start = growth.full - range;
  Object& gauge = yard.addChild("PileGauge").setLocalScale({1, start, 1}).setActive(false);
  Object& mound = addModel(yard, "Heap", heap(kSize, stuff), kPlace);
  // The heap follows the square root of the gauge's progress, so it spreads fast and then slows: a
  // quarter of the range gives half the size, half of it about 0.71. The clamp keeps the root from
  // a negative number and the heap from outgrowing its model.
  mound.add<ui::Refresher>([=, gauge = Ref<Object>(gauge), mound = Ref<Object>(mound)] {
    mound->setLocalScale(std::sqrt(clamp01((gauge->localScale().y - start) / range)));
  });
  job.showWhile(mound.setLocalScale(0), [gauge = Ref<Object>(gauge)] { return gauge->active(); });
  return gauge;
}

/// The drive with the full truck, and the tipping. The caller names the next vehicle.
struct Tipping {
  damperdust& mission;
  Object& yard;   ///< Where the truck stands to tip.
  Object& after;  ///< Shown with the next vehicle.
};

// Sets up the drive, the yard and the pouring, but leaves `mission.car` to the caller, who must
// set it. One flag picks the gravel or the sand slot among the stops, bodies, views and controls,
// so a new slot has to be chosen by the same flag.
Tipping addTipping(const Job& job) {
  const bool gravel = cargoOriginal(job.number) == 2;
  const Color stuff = gravel ? kGravel : kSand;
  Object& truck = startIn(job.kit, job.addVehicle("DumpTruck", tipperDesign(), 0));
  addTipper(*truck.get<Vehicle>().body, stuff);
  const Polyline line = job.lineOf(0);
  Object& yard = makeObject("TippingYard", endOf(line)).setLocalEuler({0, finalHeading(line), 0});
  Object& standing = yard.addChild("TippingTruck").setActive(false);
  Object& panel = job.addPanel("TipperPanel");
  // Puts the camera on the side of the yard that faces away from world right plus forward. For a
  // yard with heading 0 the dot product is 1, so the sign is -1 and the view stands at x = -9.5.
  const float sunnySide = glm::dot(yard.right(), kRight + kForward) < 0 ? 1 : -1;
  Object& view = addView(yard, {9.5f * sunnySide, 4.6f, -6}, {0, 2.2f, -1.6f});

  GameWin& arrival = job.addTriggerMission(truck);
  arrival.stops[gravel ? 0 : 1] = addDestination(
      job.kit.levelRoot,
      {gravel ? "2complete" : "3complete", "MissionCollider", "Drive to the tipping yard"}, line);
  arrival.chart[gravel ? GameWin::kGravelTipper : GameWin::kSandTipper] = standing;
  arrival.camers[gravel ? GameWin::kGravelView : GameWin::kSandView] = view;
  arrival.controls[gravel ? GameWin::kGravelControls : GameWin::kSandControls] = panel;

  const Tipper tipper = addStandingTipper(standing, stuff);
  auto& mission = standing.add<damperdust>();
  mission.fadeImg = job.kit.fade;
  mission.controls = {tipper.body, tipper.tailgate, tipper.load,
                      addActionButton(panel, "Tip load", tipperSign(), standing, "dust"),
                      job.driving};
  // The resize has to come between the list above, whose order is that of the mission's slots, and
  // the pile's slot, which is set by index.
  mission.controls.resize(damperdust::kPieceCount, job.spare);
  mission.controls[damperdust::kPile] =
      addTippedHeap(job, yard, stuff, gravel ? damperdust::kGravelPile : damperdust::kSandPile);
  addTask(*mission.controls[damperdust::kButton], "Tip the load");
  ParticleSystem& pouring = addPouring(standing, {0, 1.5f, art::kTruckTail - 0.4f}, stuff, 2);
  // The stream is prepared in two ways. Gravel's object is active but waits to be played, while
  // sand's is inactive and plays by itself once shown. The two settings have to change together.
  pouring.playsAutomatically = !gravel;
  mission.particles = pouring.object().setActive(gravel);
  mission.cam = job.rig.camera.object();
  mission.map = job.rig.map;
  mission.dus = view;
  mission.stop = makeObject("AfterTipping").setActive(false);
  // Spare until a caller has something to put there: changeTo replaces stop1 with the empty truck,
  // and tipAndFetchLifter su1 with the fork panel.
  mission.stop1 = mission.su1 = job.spare;
  return {mission, yard, *mission.stop};
}

/// Leaves the empty truck standing, and seats the player in another vehicle.
void changeTo(const Tipping& tipping, Object& vehicle) {
  Object& empty = tipping.yard.addChild("EmptyTruck").setActive(false);
  addStandingTipper(empty, kSand).load.setActive(false);
  empty.add<BoxCollider>(kTruckBulk, kUp * kTruckBulk.y / 2.f);
  tipping.mission.stop1 = empty;
  tipping.mission.car = vehicle;
  parkUntil(tipping.after, vehicle);
}

/// Lumps for the roller, each of which leaves a flat patch. Returns where they lie.
std::vector<Vec3> addLumps(const Job& job, Object& parent, const Polyline& way) {
  // Two more than the goal asks for, so the player can miss two lumps and still finish.
  constexpr int kLumps = roller::kGoal + 2;
  constexpr float kRunUp = 16;
  const Color stuff = cargoOriginal(job.number) == 2 ? shade(kGravel, 1.45f) : kSand;
  const MeshPtr lumpMesh = heap({2.1f, 1.05f, 2.1f}, stuff),
                patchMesh = heap({2.9f, 0.14f, 3.6f}, shade(stuff, 0.85f));
  std::vector<Vec3> places;
  for (int i = 0; i < kLumps; ++i) {
    // The divisor is one less than the count, so the lumps run evenly from 16 units along the way
    // to its very end. The sine then moves them sideways: with a weave of 2.8, lump 1 lies about
    // 2.5 to one side and lump 4 about 2.7 to the other.
    const float along = glm::mix(kRunUp, way.length(), i / (kLumps - 1.f));
    places.push_back(way.beside(along, job.row.weave * std::sin(i * 1.1f)));
    const Vec3 euler(0, headingOf(way.directionAt(along)), 0);
    const Ref<Object> lump =
        addModel(parent, "Lump", lumpMesh, places.back(), euler).setTag("roller");
    lump->add<BoxCollider>(Vec3(1.6f, 0.7f, 1), kUp * 0.45f);
    lump->add<RigidBody>().useGravity = false;  // So light that the roller does not feel it.
    lump->add<MapMarker>(ui::kGold);
    // The reference turns empty when the lump is destroyed, and that is what brings up the patch
    // in its place.
    job.showWhile(landing(addModel(parent, "Patch", patchMesh, places.back(), euler)),
                  [lump] { return !lump; });
  }
  return places;
}

}  // namespace

void driveAndDig(const Job& job) {
  GameWin& arrival =
      job.addTriggerMission(startIn(job.kit, job.addVehicle("Truck", truckSpec(), 0)));
  const ArmMachine digger = addDigger(job);
  Object& work = makeObject("Digging").setActive(false);
  arrival.stops[0] = addDestination(
      job.kit.levelRoot, {"1complete", "MissionCollider", "Drive to the excavator"}, job.lineOf(0));
  arrival.stops[1] = work;
  arrival.chart[GameWin::kMachine] = digger.object;
  arrival.camers[GameWin::kMachineView] = digger.view;
  arrival.controls[GameWin::kMachineControls] = digger.panel;
  addDigging(job, digger, work);
}

void tipAndReturn(const Job& job) {
  const Tipping tipping = addTipping(job);
  Object& truck =
      makeVehicle("EmptyTruck", tipperDesign(), tipping.yard.position(), tipping.yard.euler().y);
  addTipper(*truck.get<Vehicle>().body, kGravel).load.setActive(false);
  truck.setActive(false).add<DriverSeat>(truck);
  tipping.mission.car = truck;

  // Without `first`, the line begins at the last corner of way 0, which is where the yard stands.
  const Polyline line = job.lineOf(1);
  GameWin& home = job.addTriggerMission(truck);
  home.stops[2] = addDestination(
      tipping.after, {"21complete", "MissionCollider", "Take the truck to the gate"}, line);
  home.camers[GameWin::kClosingView] =
      addView(tipping.after, endOf(line) + Vec3(-8, 3, -4), endOf(line) + Vec3(0, 2, 7));
}

void tipAndFetchLifter(const Job& job) {
  const Tipping tipping = addTipping(job);
  Object& lifter = job.addVehicle("ForkLifter", lifterDesign(), 1);
  changeTo(tipping, lifter);
  Object& forkPanel = addFork(job, lifter).panel;
  tipping.mission.su1 = forkPanel;
  job.addTriggerMission(lifter).controls[GameWin::kExtraControl] = forkPanel;
  addDestination(tipping.after, {"31complete", "MissionCollider", "Take the lifter to its yard"},
                 job.lineOf(1, true));
}

void tipAndRoll(const Job& job) {
  const Tipping tipping = addTipping(job);
  Object& machine = job.addVehicle("Roller", rollerDesign(), 1);
  changeTo(tipping, machine);
  auto& rolling = machine.add<roller>();
  rolling.controls.assign(roller::kControlCount, job.driving);
  rolling.map = job.rig.map;

  std::vector<Vec3> corners = addLumps(job, tipping.after, job.lineOf(1, true));
  // The first lump lies 16 units down the way, so the route needs the roller's own place in front
  // of it.
  corners.insert(corners.begin(), machine.position());
  addRoute(tipping.after, {{.line = {corners, 5}}}).quarryTags = {"roller"};
  addTask(tipping.after, "Roll the heaps flat");
  // The tally is capped at its total, so flattening the two extra lumps does not push it past the
  // goal.
  job.addTally(heapIcon(), roller::kGoal, [rolling = Ref<roller>(rolling)] { return rolling->i; });
}

}  // namespace wf::cargo
