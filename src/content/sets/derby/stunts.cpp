/*
 * Lays the plain pieces of a stunt course, its start, bends and finish, and the three where the
 * road gives out: a boosted jump, a weightless gap and a bridge that falls. Each draws on the
 * Track in the Site between begin and end, and closes with the way to drive and its speed. What
 * happens to the car is left to components on it, which know a place by the tag of its trigger.
 * The jump and the weightless gap add their component themselves, while finish expects StuntCourse
 * to be there. The helper addZone makes the triggers for the other obstacles too.
 */
#include "content/sets/derby/stunts.h"

#include "content/art/effects.h"
#include "content/art/fairground.h"
#include "content/art/people.h"
#include "content/kit/driving_rig.h"
#include "content/sound/sounds.h"
#include "engine/motion/path_follower.h"
#include "engine/physics/physics.h"
#include "game/combat/hazards.h"
#include "game/combat/stunt_course.h"
#include "game/scenery/frame_movers.h"
#include "game/scenery/zones.h"

namespace wf::derby {
namespace {

constexpr float kBendRadius = 22, kFlatOut = 20;
constexpr Color kViolet = rgb(0xb07cff), kCyan = rgb(0x3fe0ff);

// The sign of the radius picks the side: -22 ends at x = -22, turned by -90 degrees. The way runs
// through the corner of the bend, and its z is kBendRadius, so the radius must have that size, as
// it does for both callers.
void bend(Site& site, float radius) {
  site.track.begin("Bend");
  site.track.bend(radius);
  site.track.end({{0, kBendRadius}, {radius, kBendRadius}}, 12, std::copysign(90, radius));
}

/// Lets a plank be heard and seen to give way, which happens behind the camera.
class Splinters : public Component {
 public:
  void onFrame() override {
    // A plank is kinematic while it holds, so a body that no longer is means that it has been let
    // go.
    if (object().get<RigidBody>().kinematic()) return;
    // The dust and its sound are an object of their own, 3 ahead of the plank's middle, so they do
    // not fall with it.
    Object& dust = spawn(art::dustCloud(art::kPaleWood, 3), object().toWorld(kForward * 3.f));
    dust.add<AudioSource>(sounds::crash()).playOnWake = true;
    // Without this a new cloud would be spawned on every frame of the fall.
    setEnabled(false);
  }
};

/// A marshal who jogs to and fro across the road.
void addMarshal(Object& piece, Object& car, float z) {
  Object& marshal = piece.addChild("Marshal", {-5.5f, 0, z});
  art::addFigure(marshal, {.top = art::kSaffron, .hat = art::Hat::kCap});
  auto& path = marshal.add<PathFollower>();
  // The marshal starts at the second point and heads for the first. Both are in the piece's own
  // coordinates, like his place.
  path.waypoints = {{{5.5f, 0, z}}, {{-5.5f, 0, z}}};
  path.loop = Loop::kPingPong;
  auto& runner = marshal.add<enemystop>();
  runner.ani = marshal;
  runner.players = {car, car};
}

void addHoop(MeshBuilder& b, float z, float radius, Color color) {
  // Turned by 90 degrees so that it stands across the road. Its middle is 3 up, so a hoop of
  // radius 8 reaches 5 below the road and the car drives through it.
  b.at({0, 3, z}, {90, 0, 0})->torus({}, radius, 0.3f, glowing(color), 20, 4);
}

/// Triggers all round a weightless stretch, so that gravity comes back wherever the car leaves it.
Object& addCage(Object& piece, std::string_view tag, float from, float to) {
  // The space inside reaches 17 to each side and above. The walls are 20 thick, so that a fast car
  // is still caught inside one and does not pass it between two steps.
  constexpr float kReach = 17, kWall = 20;
  const float middle = (from + to) / 2, length = to - from;
  // Inactive at first, because the car has to drive through the place of the rear wall to reach
  // the gate.
  Object& cage = piece.addChild("Cage").setActive(false);
  for (const float side : {-1.f, 1.f}) {
    // The middle of the side wall is half its thickness further out, so its inner face lies at 17.
    // The end walls work alike: from 19 to 76 their middles are at 9 and 86 and their faces at 19
    // and 76.
    const float out = side * (kReach + kWall / 2);
    addZone(cage, tag, {out, -kReach, middle}, {kWall, 2 * kReach, length});
    addZone(cage, tag, {0, -kReach, middle + side * (length + kWall) / 2},
            {2 * kReach, 2 * kReach, kWall});
  }
  addZone(cage, tag, {0, kReach, middle}, {2 * kReach, kWall, length});
  // The floor's top is 3 below the road, much nearer than the other sides, so a car that sinks is
  // caught early.
  addZone(cage, tag, {0, -kWall - 3, middle}, {2 * kReach, kWall, length});
  return cage;
}

freez& weightlessness(Object& car) {
  // A car has one such component for all its weightless gaps, and a second gap adds to what the
  // first has set up.
  if (freez* known = car.tryGet<freez>()) return *known;
  auto& zones = car.add<freez>();
  zones.player = car;
  zones.camer = car.addChild("FloatCamera", {-7, 2.5f, -7.5f}).setActive(false);
  zones.camer->setLocalEuler({8, 26, 0}).add<Camera>().depth = 1;
  return zones;
}

}  // namespace

Object& addZone(Object& parent, std::string_view tag, Vec3 foot, Vec3 size) {
  Object& zone = parent.addChild("Zone", foot).setTag(tag);
  // The place given is the middle of the zone's underside, so the box is raised by half its
  // height.
  zone.add<BoxCollider>(size, kUp * size.y / 2.f).trigger = true;
  return zone;
}

void start(Site& site) {
  Track& track = site.track;
  Object& piece = track.begin("Start");
  // The road begins 14 behind the car, and the rail closes that end.
  track.deck(-14, 28);
  track.rail({-kDeckWidth / 2, 0, -14}, {kDeckWidth / 2, 0, -14});
  track.model.at({0, 0.04f, 4}, {90, 0, 0})->append(art::chequers({kDeckWidth, 2}, 1));
  addMarshal(piece, site.car, 18);
  track.end({{0, 28}}, 14);
}

void left(Site& site) { bend(site, -kBendRadius); }
void right(Site& site) { bend(site, kBendRadius); }

void finish(Site& site) {
  constexpr float kLine = 22, kEnd = 62;
  Track& track = site.track;
  Object& piece = track.begin("Finish");
  // There are 40 units of road after the line to stop in, with a rail at the end. The way ends 10
  // before that rail.
  track.deck(0, kEnd);
  track.rail({-kDeckWidth / 2, 0, kEnd}, {kDeckWidth / 2, 0, kEnd});
  track.model.at({0, 0.04f, kLine}, {90, 0, 0})->append(art::chequers({kDeckWidth, 3}, 1));
  track.model.at({0, 7.5f, kLine})->append(art::chequers({kDeckWidth + 1, 2}, 1));
  track.model.mirrored([&] {
    track.model.cylinder({7.7f, -1, kLine}, {7.7f, 9, kLine}, 0.4f,
                         striped(art::kScarlet, art::kCloth));
    for (int fan = 0; fan < 3; ++fan) {
      track.model.at({6.2f, 0, kEnd - 3 - 2.2f * fan}, {0, -130, 0})
          ->append(art::figureMesh(art::townOutfit(fan)));
    }
  });
  // Set 2 behind the painted line, so the car is seen to cross it first.
  addZone(piece, "finish", {0, 0, kLine + 2}, {kDeckWidth, 8, 1});
  addBeacon(site.kit.levelRoot, piece.toWorld({0, 0, kLine}), ui::kGold, 0);

  Object& party = piece.addChild("Celebration").setActive(false);
  // Runs once the object has been made active, fires both bursts and switches the object off
  // again. Each activation therefore gives one celebration.
  party.add<ui::Refresher>([party = Ref<Object>(party)] {
    for (const float x : {-5.f, 5.f}) spawn(art::confetti(2), party->toWorld({x, 1, kLine + 16}));
    party->setActive(false);
  });
  site.car.get<StuntCourse>().celebration = party;
  track.end({{0, kEnd - 10}}, 16);
}

void boostJump(Site& site) {
  // The ramp rises 1.5 over 12 units, about 7 degrees. The gap is 12 long, and the landing place
  // runs on for another 67.
  constexpr float kPad = 22, kFoot = 34, kLip = 46, kRise = 1.5f, kLanding = 58, kEnd = 125;
  Track& track = site.track;
  Object& piece = track.begin("BoostJump");
  // A second jump in the course would reuse the component instead of adding another.
  site.car.getOrAdd<force>();
  track.checkpoint("Hit the boost straight!", art::kAzure);
  track.deck(0, kLip);
  addZone(piece, "force", {0, 0, kPad}, {kDeckWidth, 2, 1});
  // Three arrows, at 18, 21 and 24, painted about the trigger at 22.
  for (const float z : {kPad - 4, kPad - 1, kPad + 2}) {
    track.model.polygon({{0, 0.05f, z + 3},
                         {6, 0.05f, z},
                         {6, 0.05f, z - 1.3f},
                         {0, 0.05f, z + 1.7f},
                         {-6, 0.05f, z - 1.3f},
                         {-6, 0.05f, z}},
                        glowing(kCyan));
  }

  MeshBuilder b;
  for (int lane = 0; lane < 7; ++lane) {
    // Seven strips, each 2 wide, cover x from -7 to 7.
    b.extrudeX({{kFoot, 0}, {kLip, kRise}, {kLip, 0}}, 2.f * lane - 7, 2.f * lane - 5,
               lane % 2 ? art::kCloth : art::kSaffron);
  }
  const MeshPtr ramp = b.build();
  track.model.append(ramp);
  // The collider is made from the very mesh that is drawn, so the wheels meet the slope that is
  // seen.
  piece.addChild("Ramp").add<MeshCollider>(ramp->positions(), ramp->indices);
  // In the air 6 beyond the lip and from 1 to 7 above the road, so it is reached in the jump.
  addZone(piece, "slow", {0, 1, kLip + 6}, {kDeckWidth, 6, 0.5f});
  addHoop(track.model, kLip + 7, 8, art::kScarlet);
  track.gap(kLip, kLanding);
  track.plaza(kLanding, kEnd, 22, true);
  track.end({{0, kEnd}}, kFlatOut);
}

void weightlessGap(Site& site) {
  constexpr float kGate = 26, kEdge = 28, kLanding = 70, kExit = 76, kEnd = 120;
  Track& track = site.track;
  Object& piece = track.begin("WeightlessGap");
  track.checkpoint("No gravity: aim true!", art::kPlum);
  track.deck(0, kEdge);
  track.gap(kEdge, kLanding);
  track.plaza(kLanding, kEnd, 26, true);
  // Hoops at 26, 36, 46, 56 and 66. The one at 76 is left out here, because the exit hoop is an
  // object of its own.
  for (float z = kGate; z < kExit; z += 10) addHoop(track.model, z, 8.5f, kViolet);

  freez& zones = weightlessness(site.car);
  // An empty list means that this is the first gap. It must be read before the push at the end,
  // which makes the next call take the second set of tags and slots. There are two sets, so a
  // course can hold two gaps.
  const bool first = zones.use.empty();
  // The first gate has the same tag as the boost pad, and no course has both pieces.
  addZone(piece, first ? "force" : "force2", {0, 0, kGate}, {kDeckWidth, 4, 1});
  (first ? zones.coll : zones.coll2) =
      addCage(piece, first ? "force1" : "force3", kGate - 7, kExit);
  MeshBuilder exit;
  addHoop(exit, kExit, 10, kCyan);
  (first ? zones.coll1 : zones.coll3) = addModel(piece, "ExitHoop", exit.build());
  const Emitter motes{.shape = SpeckShape::kGlow,
                      .rate = 50,
                      .area = {1.2f, 0.6f, 2.2f},
                      .colors = {kViolet, kCyan}};
  // One set of motes for each gap, in the order of the gaps, and inactive to begin with.
  zones.use.push_back(site.car.addChild("Motes", kUp)
                          .setActive(false)
                          .add<ParticleSystem>(std::vector{motes})
                          .object());
  track.end({{0, kEnd}}, 17);
}

void fallingBridge(Site& site) {
  constexpr int kPlanks = 12, kHeadStart = 2;
  // Twelve planks of 4.8 span 57.6, from 32 to 89.6.
  constexpr float kFrom = 32, kPlank = 4.8f, kTo = kFrom + kPlanks * kPlank, kWidth = 10;
  Track& track = site.track;
  Object& piece = track.begin("FallingBridge");
  track.checkpoint("Weak bridge: don't stop!", art::kClay);
  track.deck(0, kFrom);
  track.gap(kFrom, kTo);
  track.deck(kTo, kTo + 22);
  track.model.mirrored([&] {
    constexpr float x = kWidth / 2 + 0.9f;
    for (const float z : {kFrom - 1, kTo + 1})
      track.model.block({x, 0, z}, {0.8f, 8, 0.8f}, art::kDarkWood);
    MeshBuilder::Points rope;
    // The rope hangs in a parabola: 1.5 high in the middle, where t is 0, and 7.8 at the posts,
    // which are 8 high.
    for (float t = -1; t <= 1; t += 0.25f)
      rope.push_back({x, 1.5f + 6.3f * t * t, glm::mix(kFrom - 1, kTo + 1, (t + 1) / 2)});
    track.model.tube(rope, {0.12f}, art::kStraw, 4);
  });

  MeshBuilder b;
  b.jitter = 0.08f;
  for (int board = -1; board <= 1; ++board)
    b.box({0, 0, board * kPlank / 3}, {kWidth, 0.4f, kPlank / 3 - 0.1f}, art::kWood);
  b.mirrored([&] {
    b.box({kWidth / 2 - 0.3f, 0.3f, 0}, {0.35f, 0.25f, kPlank - 0.3f}, art::kDarkWood);
  });
  const MeshPtr boards = b.build();
  // The trigger lies two planks in, at 41.6, so the car is already on the bridge when it is
  // touched. The planks are its children in the order they are crossed, which `Bridg` can work
  // along.
  Object& bridge = addZone(piece, "", {0, 0, kFrom + kHeadStart * kPlank}, {kWidth, 3, 1});
  bridge.add<Bridg>();
  for (int plank = 0; plank < kPlanks; ++plank) {
    // Placed from the trigger, not from the piece: plank 0 is at -7.2, which is 34.4 along the
    // piece, half a plank from the bridge's start. Sunk by half its thickness, its top is level
    // with the road.
    Object& object =
        addModel(bridge, "Plank", boards, {0, -0.2f, (plank - kHeadStart + 0.5f) * kPlank});
    // A little shorter than the spacing, so that neighbours do not touch and one can fall without
    // rubbing on the next.
    object.add<BoxCollider>(Vec3(kWidth, 0.4f, kPlank - 0.02f));
    // Kinematic, so the planks carry the car until they are let go.
    object.add<RigidBody>(200).setKinematic(true);
    object.add<Splinters>();
  }
  track.end({{0, kTo + 22}}, kFlatOut);
}

}  // namespace wf::derby
