/*
 * Assembles the machines from their meshes and makes them work. Each joint hangs on the part
 * before it, from house to boom to stick or jib, so turning one carries along what follows. A
 * control component on the machine is handed the joints it turns, and the buttons send it handlers
 * by name, so those strings must be ones that the component answers to. The functions for arms and
 * the fork also add a panel to the job and return the objects that a level needs; those for
 * tippers return the joints and the load.
 */
#include "content/sets/cargo/machines.h"

#include "content/art/effects.h"
#include "content/sets/cargo/levers.h"
#include "content/sets/cargo/machine_models.h"
#include "content/sets/cargo/site.h"
#include "content/sound/sounds.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "game/missions/tipping.h"
#include "game/vehicles/machine_joints.h"
#include "game/vehicles/sling.h"
#include "game/vehicles/vehicle.h"

namespace wf::cargo {
namespace {

constexpr Color kCraneRed = rgb(0xe5452f), kTipperCab = kWhite;
// Mounts that lay the axis about which a control turns a joint along the axis of its hinge.
constexpr Vec3 kZUp{-90, 0, 0}, kYRight{0, 0, -90}, kZRight{0, 90, 0}, kZLeft{0, -90, 0};

// Two objects, because the control sets the pivot's angles outright, in its own axes, while
// whatever hangs on the joint wants the axes of the model.
struct Hinge {
  Object& pivot;  ///< What a control turns.
  Object& part;   ///< Shows the mesh, square with the parent while the pivot is at `rest`.
};

// Hang further parts on `part`, not on `pivot`: there, positions read as they were modelled. With
// no mount and a rest of -17 about x, the part is turned by +17, so the model stands as drawn
// while the pivot reads -17 and dips 17 degrees when it reads 0.
Hinge addHinge(Object& parent, std::string_view name, MeshPtr mesh, Vec3 position, Vec3 mount = {},
               Vec3 rest = {}) {
  Object& pivot =
      parent.addChild("Mount", position).setLocalEuler(mount).addChild(name).setLocalEuler(rest);
  Object& part = addModel(pivot, "Part", std::move(mesh));
  // Undoes the two turns above it. The product must keep the order of the chain, mount and then
  // rest, or the parts come out skewed.
  part.setLocalRotation(glm::inverse(fromEuler(mount) * fromEuler(rest)));
  part.get<MeshRenderer>().material().gloss = 0.2f;
  return {pivot, part};
}

/// Tracks that vehicles run into, and the house that turns on them.
Hinge addCrawler(Object& machine, Color paint, float length) {
  // The box belongs to the tracks, so it does not turn with the house. It is 2 high and centred 1
  // up, so it stands on the ground, and 3.3 is the full width over both tracks.
  addModel(machine, "Tracks", crawlerTracks(length)).add<BoxCollider>(Vec3(3.3f, 2, length), kUp);
  const Hinge house =
      addHinge(machine, "Turntable", machineHouse(paint), kUp * kTurntableHeight, kZUp);
  // The top of the exhaust pipe in machineHouse; move the two together. It hangs on the house and
  // so turns with it.
  art::addSmoke(house.part, {-0.9f, 2, -1.4f}, 0.35f, rgb(0x8c8c94, 0.3f));
  return house;
}

Object& addTool(Object& parent, Vec3 position) {
  Object& tool = parent.addChild("Tool", position);
  // A trigger reports what it touches without pushing it, and the kinematic body follows its
  // parents instead of falling.
  tool.add<SphereCollider>(0.45f).trigger = true;
  tool.add<RigidBody>().setKinematic(true);
  return tool;
}

Sling& addSling(Object& machine, Object& tip, MeshPtr mesh) {
  // A child of the machine, not of the tip, so the tilt of the arm is not handed down to what
  // hangs. It starts at the tip, which the sling then knows by reference.
  auto& sling =
      addModel(machine, "Sling", std::move(mesh)).setPosition(tip.position()).add<Sling>();
  sling.tip = tip;
  sling.plumb = addModel(machine, "Plumb", groundRing(0.7f, kWhite));
  sling.plumb->get<MeshRenderer>().casting = Casting::kNone;
  return sling;
}

/// The engine idles for as long as the machine is in view.
Object& addWorkView(Object& machine, Vec3 from, Vec3 toward) {
  Object& view = addView(machine, from, toward);
  auto& engine = view.add<AudioSource>(sounds::engine());
  engine.loop = engine.playOnWake = true;
  engine.pitch = 0.7f;
  engine.volume = 0.25f;
  return view;
}

struct Excavator {
  Object& object;
  Hinge house, boom, stick;
  Object &tip, &view;
};

/// `boomRest` is the angle of the boom's joint at which the boom stands as it is modelled.
Excavator addExcavator(Color paint, float boomRest) {
  Object& machine = makeObject("Excavator", kDigYard);
  const Hinge house = addCrawler(machine, paint, 4.2f);
  const Hinge boom =
      addHinge(house.part, "Shoulder", excavatorBoom(paint), kShoulder, {}, {boomRest, 0, 0});
  const Hinge stick = addHinge(boom.part, "Elbow", excavatorStick(paint), kElbow);
  // The stick hangs straight down at 0; -45 swings its lower end forward, away from the machine.
  stick.pivot.setLocalEuler({-45, 0, 0});
  house.pivot.setLocalEuler({0, 0, 28});
  return {machine,
          house,
          boom,
          stick,
          stick.part.addChild("Tip", kUp * -kStickLength),
          addWorkView(machine, {-1, 10, -12.5f}, {0, 1.9f, 1.5f})};
}

/// Both jaws follow the one joint that the control turns.
void addJaws(Object& head, Object& fingers) {
  for (const float heading : {0.f, 180.f}) {
    // The place is turned along with the jaw: for 180 degrees (0.25, -0.5, 0) becomes (-0.25,
    // -0.5, 0), so one mesh serves for both sides.
    Object& hinge = head.addChild("JawMount", fromEuler(kUp * heading) * Vec3(0.25f, -0.5f, 0));
    const Ref<Object> jaw = addModel(hinge.setLocalEuler(kUp * heading), "Jaw", grappleJaw());
    jaw->add<ui::Refresher>([jaw, fingers = Ref<Object>(fingers)] {
      // Zero is shut, as the jaw is modelled. addGrabber starts the fingers at -60, which opens
      // each jaw by -0.7 * -60 = 42 degrees.
      jaw->setLocalEuler({0, 0, -0.7f * angleBetween(0, fingers->localEuler().x)});
    });
  }
}

}  // namespace

const VehicleSpec& tipperDesign() {
  // Made once, at the first call, and shared by reference from then on. It is the common truck
  // with a bare chassis for its model, and addTipper supplies the body.
  static const VehicleSpec kDesign = [] {
    VehicleSpec design = truckSpec().painted(kTipperCab);
    design.model = art::truckChassis;
    design.deck = 0;
    return design;
  }();
  return kDesign;
}

const VehicleSpec& lifterDesign() {
  static const VehicleSpec kDesign{.model = forkLifter,
                                   .paint = kSignal,
                                   .mass = 2500,
                                   .handling = {.topSpeed = 10,
                                                .reverseSpeed = 5,
                                                .acceleration = 5,
                                                .coasting = 4,
                                                .lock = 40,
                                                .cornering = 7,
                                                .rearSteering = true},
                                   .grip = 2.6f,
                                   .enginePitch = 1.05f};
  return kDesign;
}

const VehicleSpec& rollerDesign() {
  // What is not named here keeps the default of its type, as with the grip and the rear steering
  // that the lifter sets.
  static const VehicleSpec kDesign{.model = roadRoller,
                                   .paint = kYellow,
                                   .mass = 6000,
                                   .handling = {.topSpeed = 8,
                                                .reverseSpeed = 5,
                                                .acceleration = 3.5f,
                                                .coasting = 4,
                                                .lock = 40,
                                                .cornering = 5},
                                   .enginePitch = 0.55f};
  return kDesign;
}

ArmMachine addDigger(const Job& job) {
  const Excavator digger = addExcavator(kYellow, -17);
  const Hinge scoop = addHinge(digger.tip, "Wrist", bucket(), {});
  scoop.pivot.setLocalEuler({-20, 0, 0});
  // Replaces the turn that addHinge gave the part. The bucket starts at -20 + 30 = 10 degrees from
  // its modelled pose, while the control reads -20.
  scoop.part.setLocalEuler({30, 0, 0});
  auto& control = digger.object.add<toopcontrol>();
  // The boom, the house and the scoop, in that order. The stick is not handed over and has no
  // lever, so it keeps the -45 that addExcavator gave it.
  control.toopo = digger.boom.pivot;
  control.toopo1 = digger.house.pivot;
  control.toopo2 = scoop.pivot;

  Object& panel = job.addPanel("DiggerPanel");
  addArmLevers(panel, digger.object,
               {.swing = {"left", "right", "stop1"},
                .boom = {"up", "down", "stop"},
                .tool = {"up1", "down1", "stop2"},
                .closing = "Scoop",
                .opening = "Tip"});
  // The tool hangs on the stick's tip, not on the scoop, so it stays in place while the bucket
  // turns.
  return {digger.object, addTool(digger.tip, kUp * -0.6f), scoop.part, panel, digger.view};
}

ArmMachine addGrabber(const Job& job) {
  const Excavator grabber = addExcavator(kSignal, 0);
  Object& head = addSling(grabber.object, grabber.tip, grappleHead(kYellow)).object();
  auto& control = grabber.object.add<excavatorMove>();
  control.turn = grabber.house.pivot;
  control.arm = grabber.boom.pivot;
  control.hand = grabber.stick.pivot;
  // Shows no mesh of its own: the control turns this one object, and both jaws read their angle
  // from it. It must exist before addJaws is called.
  control.fingers = head.addChild("Fingers").setLocalEuler({-60, 0, 0});
  control.colliderFinger = addTool(head, -kUp).setActive(false);
  control.map = job.rig.map;
  addJaws(head, *control.fingers);

  Object& panel = job.addPanel("GrabberPanel");
  addArmLevers(panel, grabber.object,
               {.swing = {"leftTurn", "rightTurn", "pauseTurn"},
                .boom = {"armUp", "armDown", "pauseArm"},
                .reach = {"handUp", "handDown", "pauseHand"},
                .tool = {"fingersDown", "fingersUp", "pauseFingers"},
                .closing = "Grab",
                .opening = "Release"});
  return {grabber.object, *control.colliderFinger, head.addChild("Grip", kUp * (-1 - kGrabHeight)),
          panel, grabber.view};
}

ArmMachine addCrane(const Job& job) {
  constexpr Vec3 kBoomEnd{0, 11.8f, 5.5f}, kJibEnd{0, 1.2f, 6.9f};
  Object& crane = makeObject("Crane", kCraneYard);
  const Hinge house = addCrawler(crane, kCraneRed, 5.4f);
  // The control turns this joint about y, so the mount lays y along the hinge, to the right.
  const Hinge boom =
      addHinge(house.part, "Shoulder", latticeBoom(kBoomEnd, 0.75f, kYellow), kShoulder, kYRight);
  const Hinge jib = addHinge(boom.part, "Elbow", latticeBoom(kJibEnd, 0.5f, kYellow), kBoomEnd);
  // The boom is modelled about 25 degrees from upright, since its end is 11.8 up and 5.5 forward;
  // 14 more makes it lean about 39 at the start.
  boom.pivot.setLocalEuler({0, 14, 0});
  jib.pivot.setLocalEuler({8, 0, 0});
  house.pivot.setLocalEuler({0, 0, -30});

  Sling& sling = addSling(crane, jib.part.addChild("Tip", kJibEnd), hookBlock());
  sling.length = 7.5f;
  sling.clearance = kHookHeight;
  MeshBuilder rope;
  // One unit long from the origin, so a scale along z is the rope's length.
  rope.beam({}, kForward, Vec2(0.09f), kSteel);
  sling.rope = addModel(sling.object(), "Rope", rope.build());

  // Both controls answer to "up", so each needs an object of its own.
  crane.add<liftercontro>().controls = {boom.pivot, house.pivot, jib.pivot};
  const Hinge drum = addHinge(house.part, "Drum", winchDrum(), {0.2f, 1.75f, -1.3f});
  drum.pivot.add<cranecontroller>().controls = {drum.pivot};

  Object& panel = job.addPanel("CranePanel");
  // A group of its own, so that the levers can be hidden while the start button stays in the same
  // panel.
  Object& levers = ui::group(panel, "Levers");
  addArmLevers(levers, crane,
               {.swing = {"left", "right", "stop1"},
                .boom = {"up", "down", "stop"},
                .reach = {"up1", "down1", "stop2"}});
  // The drum's angle tells whether the winch has been started: addHinge leaves it at zero, and the
  // first turn swaps the button for the levers. The lambda outlives this function, so it holds a
  // reference to the object and not the local hinge.
  const auto started = [drum = Ref<Object>(drum.pivot)] { return drum->localEuler() != Vec3(); };
  job.showWhile(levers, started);
  job.showWhile(addActionButton(panel, "Start winch", icons::power(), drum.pivot, "up"),
                std::not_fn(started));
  return {crane, addTool(sling.object(), {}), sling.object().addChild("Grip", kUp * -kHookHeight),
          panel, addWorkView(crane, {1.5f, 16, -17}, {0, 4, 5})};
}

Fork addFork(const Job& job, Object& lifter) {
  // The carriage travels a tenth of a unit, so the mast is stretched and the fork shrunk back.
  constexpr float kStretch = 22, kLowest = 0.16f;
  // The mast is sunk by as much as the stretch raises the lowered carriage. The two cancel, and
  // the fork starts at kLowest, 0.16, whatever kLowered is.
  Object& mast = lifter.get<Vehicle>().body->addChild(
      "Mast", kUp * (kLowest - kStretch * liftercontroller::kLowered));
  Object& carriage =
      mast.setLocalScale({1, kStretch, 1}).addChild("Carriage", kUp * liftercontroller::kLowered);
  // The scales multiply to 22 * 1 / 22 = 1, so the fork keeps its shape and the tines below are
  // placed in true units. A move of 0.1 by the carriage still lifts it 2.2.
  Object& fork = addModel(carriage, "Fork", forkCarriage()).setLocalScale({1, 1 / kStretch, 1});
  lifter.add<liftercontroller>().up1 = carriage;
  Object& panel = job.addPanel("ForkPanel");
  addForkLevers(panel, lifter);
  return {carriage, fork.addChild("Tines", {0, -0.06f, kForkReach}), panel};
}

Tipper addTipper(Object& chassis, Color stuff) {
  constexpr float kTilt = 44, kSwing = 30;  // Degrees that the two hinges have to go.
  // The pivot starts 44 above kBodyTipped and stands level there; turning back down to kBodyTipped
  // raises the front by 44 degrees about the tail. The gate works alike over 30 degrees, and its
  // opposite mount makes it swing out to the rear.
  const Hinge body =
      addHinge(chassis, "TipperHinge", tipperBody(kSignal), {0, art::kTruckDeck, art::kTruckTail},
               kZRight, {0, 0, damperdust::kBodyTipped + kTilt});
  const Hinge gate = addHinge(body.part, "TailgateHinge", tailgate(kSignal), kUp * kTipperSize.y,
                              kZLeft, {0, 0, damperdust::kTailgateOpen + kSwing});
  // It is flattened at a fixed pace, so its scale is the time that it takes to pour.
  constexpr float kFull = kPouringSeconds * damperdust::kEmptyingSpeed;
  MeshBuilder b;
  // The mesh is squashed by 1 / kFull and the object stretched by kFull, so the load looks its
  // true height when full. Losing kEmptyingSpeed of scale a second, it is flat after kFull /
  // kEmptyingSpeed = kPouringSeconds.
  const auto stretched = b.at({0, 0, kTipperSize.z / 2}, {}, {1, 1 / kFull, 1});
  b.block({}, {2.15f, 0.9f, 4}, stuff);
  b.at(kUp * 0.88f)->append(heap({2.2f, 0.85f, 4.1f}, stuff));
  return {body.pivot, gate.pivot,
          addModel(body.part, "Load", b.build(), kUp * 0.1f).setLocalScale({1, kFull, 1})};
}

Tipper addStandingTipper(Object& truck, Color stuff) {
  // The chassis is added as a plain model, with no vehicle component, so this truck has a working
  // tipper but is not driven.
  return addTipper(addModel(truck, "Chassis", art::parked(art::truckChassis(kTipperCab))), stuff);
}

}  // namespace wf::cargo
