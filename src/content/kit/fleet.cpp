/*
 * Holds the designs of the drivable vehicles and turns a design into a working object. fitVehicle
 * builds the model and adds the collider, body, visible parts, suspension and controls in turn;
 * makeVehicle first creates and places the object for it. The designs are function statics, so
 * references to them stay valid and all callers share them.
 */
#include "content/kit/fleet.h"

#include "content/art/bicycle.h"
#include "content/sound/sounds.h"
#include "engine/physics/physics.h"
#include "engine/physics/suspension.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/world.h"
#include "game/vehicles/vehicle.h"

namespace wf {
namespace {

// If the springs could give more than this, the collider would scrape the ground.
constexpr float kClearance = 0.32f;  ///< Under the collider; more than the springs can give.
/// What has a single track stands on four wheels like the rest, of which two are not shown.
constexpr float kHiddenTrack = 1.2f;

void addWheels(Suspension& suspension, Object& body, const VehicleModel& model) {
  const bool single = model.track == 0;
  for (const float z : {model.wheelbase / 2, -model.wheelbase / 2}) {
    for (const float side : {-0.5f, 0.5f}) {
      // The hub carries the physics and the model only the looks. With a track of 1.5 the hubs lie
      // at 0.75 on either side; with a track of 0 they lie at 0.6, while the model is placed in
      // the middle.
      Wheel wheel{.hub = {side * (single ? kHiddenTrack : model.track), model.wheelRadius, z},
                  .radius = model.wheelRadius};
      // A single track shows one wheel per axle, the one made for the positive side.
      if (model.wheel && (!single || side > 0)) {
        wheel.model = addModel(body, "Wheel", model.wheel, {side * model.track, wheel.hub.y, z});
      }
      suspension.wheels.push_back(wheel);
    }
  }
}

}  // namespace

const VehicleSpec& playerCar(int index) {
  static const std::array<VehicleSpec, kPlayerCars> kCars{{
      {art::hatchback, rgb(0xe8402f), 1100, {.topSpeed = 22, .acceleration = 7}, 2, 1.1f},
      {art::muscleCar,
       rgb(0x2b78e4),
       1400,
       {.topSpeed = 26, .acceleration = 8.5f, .lock = 38},
       1.9f,
       0.85f},
      {art::pickup,
       rgb(0xf58a1f),
       1700,
       {.topSpeed = 24, .acceleration = 7.5f, .lock = 39},
       2,
       0.8f},
      {art::offRoader,
       rgb(0x4d9a45),
       1800,
       {.topSpeed = 25, .acceleration = 8, .lock = 37},
       2.2f,
       0.9f},
      {art::sportsCar,
       rgb(0xffcf24),
       1200,
       {.topSpeed = 30, .acceleration = 10, .lock = 37, .cornering = 13},
       2.3f,
       1.25f},
  }};
  // An index out of range gives the first car instead of failing.
  return kCars[index >= 0 && index < kPlayerCars ? index : 0];
}

const VehicleSpec& truckSpec() {
  static const VehicleSpec kTruck{.model = art::flatbedTruck,
                                  .paint = rgb(0x2f8fd8),
                                  .mass = 5000,
                                  .handling = {.topSpeed = 17,
                                               .reverseSpeed = 6,
                                               .acceleration = 4.5f,
                                               .braking = 9,
                                               .lock = 40,
                                               .cornering = 7},
                                  .enginePitch = 0.62f,
                                  .deck = art::kTruckDeck};
  return kTruck;
}

const VehicleSpec& bicycleSpec() {
  static const VehicleSpec kBicycle{
      .model = art::bicycle,
      .paint = rgb(0xe8402f),
      .mass = 90,
      .handling = {.topSpeed = 14, .reverseSpeed = 3, .acceleration = 5.5f, .braking = 9},
      .enginePitch = 0,
      .lean = 24};
  return kBicycle;
}

Object& fitVehicle(Object& object, const VehicleSpec& design) {
  const VehicleModel model = design.model(design.paint);
  // A vehicle with a deck has its collider end at the deck, so that loads rest on it and not at
  // the full height of the model.
  const float top = design.deck > 0 ? design.deck : model.size.y;
  // The box reaches from kClearance up to `top`. For a top of 1.4 it is 1.08 high with its centre
  // at 0.86, so it spans 0.32 to 1.4.
  object
      .add<BoxCollider>(Vec3(model.size.x, top - kClearance, model.size.z),
                        kUp * (top + kClearance) / 2.f)
      .friction =
      design.deck > 0 ? 0.8f : 0.25f;  // Slides along walls, unless it has loads to hold.
  auto& body = object.add<RigidBody>(design.mass);
  // A low centre of mass resists tipping over. The width limits it for narrow vehicles: a wheel
  // radius of 0.35 allows 0.44, but a width of 0.5 brings that down to 0.15.
  body.centreOfMass = kUp * std::min(model.wheelRadius * 1.25f, model.size.x * 0.3f);
  body.angularDrag = 0.5f;

  auto& vehicle = object.add<Vehicle>();
  vehicle.size = model.size;
  vehicle.enginePitch = design.enginePitch;
  vehicle.lean = design.lean;
  vehicle.swell = design.swell;
  // Comes before the brake lights and the wheels, which are attached to this body model and move
  // with it.
  vehicle.body = addModel(object, "Body", model.body);
  vehicle.body->get<MeshRenderer>().material().gloss = 0.25f;
  vehicle.bump = vehicle.body->add<AudioSource>(sounds::crash());
  if (model.brakeLights) {
    vehicle.brakeLights =
        addModel(*vehicle.body, "BrakeLights", model.brakeLights).setActive(false);
  }

  auto& suspension = object.add<Suspension>();
  suspension.grip = design.grip;
  addWheels(suspension, *vehicle.body, model);
  auto& car = object.add<CarController>();
  car.handling = design.handling;
  // The wheelbase comes from the model, so it must be set after the handling is copied, which
  // would overwrite it.
  car.handling.wheelbase = model.wheelbase;
  object.add<Recovery>();
  return object;
}

Object& makeVehicle(std::string_view name, const VehicleSpec& design, Vec3 position,
                    float heading) {
  // The object is placed and turned before the rigid body is added, so physics starts from the
  // final pose.
  return fitVehicle(makeObject(name, position).setLocalEuler({0, heading, 0}), design);
}

}  // namespace wf
