/*
 * Carries a vehicle on springs with Bullet's raycast vehicle and poses its wheel models.
 * Simulation::advance() calls carry() before the solve: it hands the wheels' steer, drive and
 * brake to Bullet, which applies spring and tyre forces to the chassis, and reads back which
 * wheels stand and how far they are pushed up. onFrame() turns the lift into the models' height,
 * and the body's forward speed into their spin.
 */
#include "engine/physics/suspension.h"

#include "engine/physics/simulation.h"

namespace wf {
namespace {

// Per unit of mass and for all wheels together, so that any vehicle rides alike.
constexpr btScalar kStiffness = 75, kDamping = 9;
constexpr btScalar kSpringLength = 0.34;
// Where the springs bear the weight: 9.81 / 75 is about 0.13, which leaves about 0.21 of 0.34.
constexpr btScalar kLengthAtRest = kSpringLength - 9.81 / kStiffness;
/// The share of the tyres' leverage that rolls the body: enough to lean, too little to flip.
constexpr btScalar kRoll = 0.55;

/// Finds the ground under one vehicle's wheels.
struct Feeler : btVehicleRaycaster {
  struct Ground : btCollisionWorld::ClosestRayResultCallback {
    using ClosestRayResultCallback::ClosestRayResultCallback;

    bool needsCollision(btBroadphaseProxy* proxy) const override {
      const Solid& solid = Solid::of(*proxy);
      // Only the fixed group counts as ground, so wheels find no footing on members of the other
      // groups.
      return solid.group == Solid::kFixed && !simulation().ignores(solid.object, *vehicle);
    }

    const Object* vehicle = nullptr;
  };

  explicit Feeler(const Object& vehicle) : vehicle(vehicle) {}

  void* castRay(const btVector3& from, const btVector3& to,
                btVehicleRaycasterResult& result) override {
    Ground ground(from, to);
    ground.vehicle = &vehicle;
    simulation().world.rayTest(from, to, ground);
    if (!ground.hasHit()) return nullptr;
    result.m_hitPointInWorld = ground.m_hitPointWorld;
    result.m_hitNormalInWorld = ground.m_hitNormalWorld.normalized();
    result.m_distFraction = ground.m_closestHitFraction;
    return const_cast<btCollisionObject*>(ground.m_collisionObject);
  }

  const Object& vehicle;
};

}  // namespace

struct Suspension::State {
  State(Solid& chassis, const Array<Wheel>& wheels)
      : feeler(chassis.object), vehicle({}, &chassis, &feeler) {
    btRaycastVehicle::btVehicleTuning tuning;
    // Shared out among the wheels: four get 18.75 each.
    tuning.m_suspensionStiffness = kStiffness / wheels.count();
    tuning.m_suspensionCompression = tuning.m_suspensionDamping = kDamping / wheels.count();
    tuning.m_maxSuspensionForce = BT_LARGE_FLOAT;
    vehicle.setCoordinateSystem(0, 1, 2);
    for (const Wheel& wheel : wheels) {
      vehicle
          .addWheel({0, 0, 0}, {0, -1, 0}, {-1, 0, 0}, kSpringLength, wheel.radius, tuning, false)
          .m_rollInfluence = kRoll;
    }
  }

  Feeler feeler;
  btRaycastVehicle vehicle;
};

Suspension::Suspension() = default;
Suspension::~Suspension() = default;

int Suspension::groundedWheels() const {
  return std::ranges::count(wheels, true, &Wheel::grounded);
}

void Suspension::carry(float seconds) {
  RigidBody& body = object().get<RigidBody>();
  if (!body.live() || body.kinematic()) return;
  BodyState& chassis = BodyState::of(body);
  // A body that was disabled and enabled again has a new Solid, while the vehicle still points to
  // the old one.
  if (!state_ || state_->vehicle.getRigidBody() != &chassis.solid ||
      state_->vehicle.getNumWheels() != wheels.count()) {
    state_ = std::make_unique<State>(chassis.solid, wheels);
  }

  btRaycastVehicle& vehicle = state_->vehicle;
  for (int i = 0; i < wheels.count(); ++i) {
    btWheelInfo& info = vehicle.getWheelInfo(i);
    // The hub is where the wheel sits at rest, so the spring starts that much higher. The centre
    // is taken off because Bullet's chassis has its origin at the centre of mass.
    info.m_chassisConnectionPointCS =
        toBullet(wheels[i].hub) + btVector3(0, kLengthAtRest, 0) - chassis.centre;
    info.m_steering = glm::radians(wheels[i].steer);
    info.m_engineForce = wheels[i].drive;
    // Bullet takes the brake as an impulse per step: 900 over 0.02 seconds is 18.
    info.m_brake = wheels[i].brake * seconds;
    info.m_frictionSlip = grip;
  }
  chassis.solid.activate();
  vehicle.updateVehicle(seconds);
  for (int i = 0; i < wheels.count(); ++i) {
    const auto& ray = vehicle.getWheelInfo(i).m_raycastInfo;
    wheels[i].grounded = ray.m_isInContact;
    // Above 0 when pushed up: a length of 0.15 gives about 0.06, a wheel hanging at 0.34 about
    // -0.13.
    wheels[i].lift = static_cast<float>(kLengthAtRest - ray.m_suspensionLength);
  }
}

void Suspension::onFrame() {
  const float seconds = gameTime().delta;
  const float rolled = glm::dot(object().get<RigidBody>().velocity, object().forward()) * seconds;
  for (Wheel& wheel : wheels) {
    if (!wheel.model) continue;
    // Rolling 0.2 on a radius of 0.4 is 0.5 radians, about 28.6 degrees.
    wheel.spin = wrapAngle(wheel.spin + glm::degrees(rolled / wheel.radius));
    Vec3 place = wheel.model->localPosition();
    place.y = glm::mix(place.y, wheel.hub.y + wheel.lift, smoothing(40, seconds));
    wheel.model->setLocalPosition(place).setLocalEuler({wheel.spin, wheel.steer, 0});
  }
}

}  // namespace wf
