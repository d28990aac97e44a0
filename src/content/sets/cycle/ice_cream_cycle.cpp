/*
 * Builds the cycle with its rider, the waiting customers, and the cut-scene of a sale, which rides
 * along with the cycle. The cycle itself keeps world units for its colliders, while its "Body"
 * child is scaled by kParkScale, so whatever hangs below that is laid out in metres. makeCycle
 * therefore has to run before addSaleScene, which looks "Body" up by name. The sale part starts
 * switched off, and switching it on sets off the delayed confetti and coin sound.
 */
#include "content/sets/cycle/ice_cream_cycle.h"

#include "content/art/bicycle.h"
#include "content/art/effects.h"
#include "content/kit/town_kit.h"
#include "content/sets/cycle/park.h"
#include "content/sound/sounds.h"
#include "engine/physics/physics.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "game/vehicles/bicycle_pedals.h"
#include "game/vehicles/cycle_drive.h"

namespace wf::cycle {
namespace {

constexpr Color kStrawberry = rgb(0xff8fb4), kMint = rgb(0x7fe0c3), kWafer = rgb(0xe0a458);
constexpr Vec3 kCoolBox{0, 0.78f, -0.9f};
// In world units, since the colliders sit on the unscaled cycle: 0.45 m comes to 0.189.
constexpr float kGirth = 0.45f * kParkScale;
constexpr float kMphPerMetre = 2.237f;

MeshPtr cornet() {
  MeshBuilder b;
  b.cone(kUp * 0.22f, {}, 0.085f, kWafer, 7);
  b.ball(kUp * 0.27f, 0.1f, glowing(kStrawberry, 0.3f), 1);
  b.ball(kUp * 0.39f, 0.085f, glowing(art::kCloth, 0.3f), 1);
  b.ball(kUp * 0.48f, 0.03f, art::kScarlet);
  return b.build();
}

/// The cool box on the rack, with a giant cornet on its lid.
MeshPtr coolBox() {
  MeshBuilder b;
  // Measures from kCoolBox for the rest of the function, so the sizes below are relative to the
  // box's place on the rack.
  const auto in = b.at(kCoolBox);
  b.bevelledBox({0, 0.2f, 0}, {0.8f, 0.46f, 0.66f}, 0.05f, art::kCloth);
  // Two centimetres wider and deeper than the box, so that it shows as a band round it and does
  // not share its faces.
  b.box({0, 0.2f, 0}, {0.82f, 0.14f, 0.68f}, kMint);
  b.bevelledBox({0, 0.46f, 0}, {0.86f, 0.09f, 0.72f}, 0.03f, kStrawberry);
  b.at({0.22f, 0.45f, -0.15f}, {-8, 0, -10}, 1.5f)->append(cornet());
  b.mirrored([&] { b.beam({0.25f, 0, 0}, {0.07f, -0.42f, 0.28f}, Vec2(0.035f), art::kIron); });
  return b.build();
}

/// Rolls the wheels and the crank by the ground that the cycle covers.
class Rolling : public Component {
 public:
  Refs<Object> axles;
  Ref<Object> crank;
  float wheelRadius = 1;

  void onStart() override { last_ = object().position(); }
  void onLateFrame() override {
    const Vec3 here = object().position();
    // Only movement along the cycle's heading counts: a sideways shift turns nothing, and rolling
    // back gives a negative distance. The models are in metres, so world units are divided by
    // kParkScale, and 0.042 units become 0.1 m.
    const float metres =
        glm::dot(here - std::exchange(last_, here), object().forward()) / kParkScale;
    // Distance over radius is the angle in radians. With a radius of 0.5, 0.1 m is 0.2 radians, or
    // about 11.5 degrees.
    for (Ref<Object> axle : axles) axle->turn(kRight * glm::degrees(metres / wheelRadius));
    // With the clock stopped, delta is 0 and would be divided by, so the crank keeps its last
    // speed. Otherwise 0.1 m in 0.02 s is 5 m/s, which gives 11.
    if (gameTime().delta > 0)
      crank->get<LoopRotate_X>().speed =
          std::round(std::abs(metres) / gameTime().delta * kMphPerMetre);
  }

 private:
  Vec3 last_;
};

/// A burst of confetti whenever a sale has gone through.
struct Celebration : Component {
  // The delay is the time of the cornet's last move key in saleClip, so the two have to be changed
  // together.
  void onEnable() override {
    callLater(2.2f, [this] {
      spawn(art::confetti(0.2f), object().toWorld({1.2f, 0.6f, 0}));
      object().get<AudioSource>().play();
    });
  }
};

// Keys are offsets from where addSaleScene puts each part, and the tracks find those parts by
// name. The child starts at x 4.6 and runs 3.4 to stand at 1.2, where the confetti bursts. The
// cornet ends at (1.15, 1.43, -0.1), right above the child. Its scale stays 0 until 1.1 s, which
// hides it in the cool box before it pops out.
Clip saleClip() {
  const Vec3 runUp(-3.4f, 0, 0), hop = runUp + kUp * 0.35f, handed(1.15f, -0.2f, 0.8f);
  return {
      .name = "sale",
      .playback = Playback::kHold,
      .tracks = {{"Child",
                  Channel::kMove,
                  {{0, {}},
                   {1.3f, runUp},
                   {2.3f, runUp},
                   {2.55f, hop},
                   {2.8f, runUp},
                   {3.05f, hop},
                   {3.3f, runUp},
                   {3.55f, hop},
                   {3.8f, runUp}}},
                 {"Cornet",
                  Channel::kMove,
                  {{0, {}}, {1.2f, {}}, {1.7f, handed / 2.f + kUp}, {2.2f, handed + kUp * 0.45f}}},
                 {"Cornet", Channel::kScale, {{0, Vec3(0)}, {1.1f, Vec3(0)}, {1.5f, Vec3(1.4f)}}}}};
}

}  // namespace

Object& makeCycle(Vec3 position, float heading) {
  Object& cycle = makeObject("ice cram cycle", position).setLocalEuler({0, heading, 0});
  // Raised by its own radius, so that the sphere touches the ground at the cycle's origin.
  cycle.add<SphereCollider>(kGirth, kUp * kGirth);
  cycle.add<RigidBody>().setKinematic(true);
  cycle.add<CapsuleManController1>();
  cycle.add<Fender>(kGirth);

  const VehicleModel model = art::bicycle(kMint);
  Object& frame = addModel(cycle, "Body", model.body, kUp * 0.02f).setLocalScale(kParkScale);
  addModel(frame, "CoolBox", coolBox());
  art::addCyclist(
      frame, {.top = kStrawberry, .bottom = art::kCloth, .hat = art::Hat::kStraw, .trim = kMint});
  auto& rolling = cycle.add<Rolling>();
  rolling.wheelRadius = model.wheelRadius;
  rolling.crank = frame.findChild("Crank");
  // Each wheel hangs on an axle at the height of its radius, so it touches the ground, and half a
  // wheelbase before or behind the middle. Rolling turns the axle, not the wheel model.
  for (const auto& [name, end] : {std::pair{"Plane033", 0.5f}, {"Plane034", -0.5f}}) {
    rolling.axles.push_back(frame.addChild("Axle", {0, model.wheelRadius, end * model.wheelbase}));
    addModel(*rolling.axles.back(), name, model.wheel);
  }
  auto& sway = cycle.add<Animation>();
  sway.playsAutomatically = false;
  sway.add({.name = "Ice cream Cycle",
            .playback = Playback::kOnce,
            .tracks = {swingTrack("CoolBox", Channel::kTurn, {}, {0, 0, -3}, 0.6f)}});
  return cycle;
}

// The outfit depends only on the current level, so the child in the cut-scene is dressed like the
// one who waits at the goal. A beard would not suit a child, and is swapped for short hair.
Object& addCustomer(Object& parent, Vec3 position, float heading, std::string_view clip) {
  Object& child = parent.addChild("Child", position);
  art::Outfit outfit = art::townOutfit(game().i_CurrentLevel);
  if (outfit.hair == art::Hair::kBearded) outfit.hair = art::Hair::kShort;
  addTownsperson(child, outfit, {}, heading, clip).setLocalScale(0.68f);
  return child;
}

Object& addSaleScene(Object& cycle) {
  Object& actor = cycle.findChild("Body")->addChild("Ice cream Cycle With Baby");
  actor.add<Animation>().add(saleClip()).playsAutomatically = false;
  // Only this part is switched off. The actor stays on, with its Animation and the level cameras
  // parented to it below.
  Object& sale = actor.addChild("Sale").setActive(false);
  addCustomer(sale, {4.6f, 0, -0.1f}, -50, "cheer");
  addModel(sale, "Cornet", cornet(), kCoolBox + kUp * 0.4f);
  sale.add<AudioSource>(sounds::coin());
  sale.add<Celebration>();

  // The last of these stays on when the level-complete dialog has switched the others off.
  const Vec3 subject(0.6f, 1.05f, -0.2f);
  // Entry 0 is passed over, and the others are found by names that count from 1. They step
  // sideways by 0.4 m from x 0.2, while their heights go round 1.5, 1.7 and 1.3 m.
  for (std::size_t number = 1; number < game().go_LevelCamera.size(); ++number) {
    Object& camera = namedObject(fmt::format("CameraLevel{}", number));
    camera.setParent(actor);
    // Cleared after the change of parent, so that the viewpoint is measured from the actor,
    // wherever the camera stood before.
    camera.setLocalPosition({}).setLocalRotation({}).setLocalScale(1);
    addViewpoint(camera, {0.4f * number - 0.2f, 1.3f + 0.2f * (number % 3), 3.7f}, subject, 1);
  }
  addViewpoint(sale, {1.5f, 2, 5.5f}, subject, -1);
  return sale;
}

}  // namespace wf::cycle
