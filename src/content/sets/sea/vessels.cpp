/*
 * Builds the boats of the sea levels on top of the general vehicle code. A spec gives looks and
 * handling; makeVessel sets a vehicle on a lane, then hangs a wake on it and a bob on its body,
 * and makePatrol adds a driver. Each frame the wake reads the vessel's height and speed to set its
 * foam. A sinking vessel hands its body over from physics and the bob to tweens, so sinkWhen needs
 * a vessel that makeVessel has finished.
 */
#include "content/sets/sea/vessels.h"

#include "content/art/boats.h"
#include "content/art/effects.h"
#include "content/sound/sounds.h"
#include "engine/motion/animation.h"
#include "engine/motion/car_driver.h"
#include "engine/physics/physics.h"
#include "engine/tween/tween.h"
#include "game/missions/jet_ski_stunt.h"
#include "game/vehicles/vehicle.h"

namespace wf::sea {
namespace {

constexpr Color kFoam = rgb(0xf4fdff);

/// Foam behind a vessel and spray from its bows, and a splash when it dives or comes up.
class Wake : public Component {
 public:
  explicit Wake(Vec3 size) : size_(size) {}

  // Emitters are sized from the beam, so the same numbers serve a jet ski and a steamer. No rate
  // is set here, as onFrame sets it from the speed.
  void onWake() override {
    const float beam = size_.x;
    const Emitter foam{.life = {1.6f, 2.6f},
                       .speed = {0.05f * beam, 0.25f * beam},
                       .size = {0.45f * beam, 0.7f * beam},
                       .endSize = 2,
                       .direction = -kForward,
                       .spread = 90,
                       .area = {0.3f * beam, 0, 0.3f * beam},
                       .drag = 1.5f,
                       .colors = {withAlpha(kFoam, 0.5f)}};
    add({0, 0, -size_.z / 2}, foam);
    // Spray grows with the root of the beam: four times the width throws drops only twice as fast
    // and twice as large.
    const float scale = std::sqrt(beam);
    for (const float side : {-1.f, 1.f}) {
      // Starts as a copy of the stern foam, so life, end size, area and colours stay shared; the
      // lower drag lets it run further out to the side.
      Emitter wash = foam;
      wash.size = {0.25f * beam, 0.4f * beam};
      wash.speed = {2, 3};
      wash.direction = kRight * side;
      wash.spread = 5;
      wash.drag = 0.4f;
      add({side * 0.4f * beam, 0, size_.z / 5}, wash);
      add({side * 0.4f * beam, 0, size_.z / 4}, {.shape = SpeckShape::kFireball,
                                                 .life = {0.5f, 0.8f},
                                                 .speed = {2.2f * scale, 3.4f * scale},
                                                 .size = {0.1f * scale, 0.26f * scale},
                                                 .direction = {side, 0.9f, 0.2f},
                                                 .spread = 16,
                                                 .area = {0, 0, size_.z / 6},
                                                 .gravity = 9,
                                                 .colors = {kFoam, rgb(0xbfeafa)}});
    }
  }

  // Speed counts only within half a unit of sea level, so a vessel in mid-air or well under makes
  // no foam. Going astern foams too, because the sign is dropped.
  void onFrame() override {
    const float height = object().position().y - kSeaLevel;
    const float pace =
        std::abs(height) < 0.5f ? std::abs(object().get<CarController>().speed()) : 0;
    for (Ref<ParticleSystem> source : sources_) {
      // Wider vessels emit fewer but larger specks: a pace of 10 with a beam of 4 gives 10 * 4.5 /
      // 2 = 22.5. Index 0 is the one emitter that add gave the source.
      source->emitters[0].rate = pace * 4.5f / std::sqrt(size_.x);
      source->play();
    }
    const bool under = height < -0.3f;
    // Stores the new state and compares it with the old in one step, so the splash comes only in
    // the frame that crosses -0.3, in either direction.
    if (std::exchange(under_, under) == under) return;
    // Taking the height off again puts the splash at the surface: at a height of -0.5 it is raised
    // by 0.5.
    spawn(art::splash(2), object().position() + object().forward() * 2.f - kUp * height)
        .add<AudioSource>(sounds::splash())
        .playOnWake = true;
  }

 private:
  void add(Vec3 position, Emitter emitter) {
    sources_.push_back(
        object().addChild("Wake", position).add<ParticleSystem>(std::vector{std::move(emitter)}));
  }

  Vec3 size_;
  Refs<ParticleSystem> sources_;
  bool under_ = false;
};

// Polls its condition each frame and starts the sinking the first time it holds.
class Foundering : public Component {
 public:
  explicit Foundering(std::function<bool()> doomed) : doomed_(std::move(doomed)) {}

  void onFrame() override {
    if (!doomed_()) return;
    // Switching itself off makes this happen once; a condition that turns false again does not
    // bring the vessel back.
    setEnabled(false);
    object().get<RigidBody>().setKinematic(true);
    object().get<BoxCollider>().setEnabled(false);
    Vehicle& vessel = object().get<Vehicle>();
    vessel.setEnabled(false);
    // This is the animation that bob added. Left running, it would go on moving the same body as
    // the tweens below.
    vessel.body->get<Animation>().setEnabled(false);
    rotateTo(*vessel.body, {.to = Vec3(-32, 0, 14), .time = kSeconds, .ease = Ease::kInOutQuad});
    // The depth follows the length: a vessel 20 long goes to -15.
    moveTo(*vessel.body, {.y = -0.75f * vessel.size.z, .time = kSeconds, .ease = Ease::kInCubic});
    // Hides the body when the tweens are due to end. The vessel object stays active, so whatever
    // hangs on it directly remains.
    callLater(kSeconds, [body = vessel.body] { body->setActive(false); });
  }

 private:
  static constexpr float kSeconds = 11;

  std::function<bool()> doomed_;
};

}  // namespace

// Built on the first call and kept until the program ends, so callers may hold the reference. The
// other specs work the same way. The route shown in voyages.cpp also reads this top speed.
const VehicleSpec& cutterSpec() {
  static const VehicleSpec kCutter{.model = art::cutter,
                                   .paint = rgb(0x2560b0),
                                   .mass = 40000,
                                   .handling = {.topSpeed = 15,
                                                .reverseSpeed = 5,
                                                .acceleration = 3.6f,
                                                .braking = 5,
                                                .coasting = 1,
                                                .lock = 38,
                                                .cornering = 8},
                                   .grip = 1.2f,
                                   .enginePitch = 0.5f,
                                   .lean = -3,
                                   .swell = 1.2f};
  return kCutter;
}

// Fields left out, such as reverseSpeed and enginePitch, keep the defaults of VehicleSpec.
const VehicleSpec& steamerSpec() {
  static const VehicleSpec kSteamer{
      .model = art::steamer,
      .paint = rgb(0x30343f),
      .mass = 120000,
      .handling = {.topSpeed = 9, .acceleration = 2.5f, .braking = 3, .lock = 40, .cornering = 5},
      .grip = 1.2f,
      .swell = 1.2f};
  return kSteamer;
}

const VehicleSpec& launchSpec() {
  static const VehicleSpec kLaunch{
      .model = art::launch,
      .paint = rgb(0xff7420),
      .mass = 1500,
      .handling = {.topSpeed = 18, .acceleration = 6, .braking = 7, .cornering = 11},
      .grip = 1.5f,
      .enginePitch = 0.85f,
      .lean = 10,
      .swell = 2.2f};
  return kLaunch;
}

const VehicleSpec& jetSkiSpec() {
  static const VehicleSpec kJetSki{
      .model = art::jetSki,
      .paint = rgb(0xffcf24),
      .mass = 350,
      .handling = {.topSpeed = 23, .acceleration = 10, .braking = 11, .cornering = 16},
      .grip = 2.2f,
      .enginePitch = 1.3f,
      .lean = 24,
      .swell = 2.5f};
  return kJetSki;
}

Object& makeVessel(std::string_view name, const VehicleSpec& design, const Polyline& lane,
                   float along) {
  Object& vessel = makeVehicle(name, design, lane.at(along), headingOf(lane.directionAt(along)));
  const Vehicle& vehicle = vessel.get<Vehicle>();
  vessel.add<Wake>(vehicle.size);
  // A beam of 4 gives a height of 0.14. Zero degrees leaves turning out of the clip.
  bob(*vehicle.body, 0.07f * std::sqrt(vehicle.size.x), 0);
  return vessel;
}

Object& makePatrol(std::string_view name, const VehicleSpec& design, const Polyline& lane,
                   float along, float speed) {
  Object& vessel = makeVessel(name, design, lane, along);
  vessel.add<CarDriver>().course = {lane, speed};
  return vessel;
}

void bob(Object& object, float height, float degrees) {
  // The serial number picks one of seven periods from 2.6 to 3.5, so vessels side by side seldom
  // move in step; serial 9 gives 2.6 + 0.15 * 2 = 2.9.
  const float period = 2.6f + 0.15f * (object.serial() % 7);
  Clip clip{.name = "bob",
            .tracks = {swingTrack("", Channel::kMove, -kUp * height / 2.f, kUp * height, period)}};
  if (degrees > 0) {
    // Pitch is half the roll: 6 degrees means 3 about x and 6 about z, in the same period as the
    // rise.
    const Vec3 tilt(degrees / 2, 0, degrees);
    clip.tracks.push_back(swingTrack("", Channel::kTurn, -tilt, tilt, period));
  }
  object.add<Animation>().add(std::move(clip));
}

// The condition is called in later frames, so it must own what it captures or hold it by Ref.
void sinkWhen(Object& vessel, std::function<bool()> doomed) {
  vessel.add<Foundering>(std::move(doomed));
}

}  // namespace wf::sea
