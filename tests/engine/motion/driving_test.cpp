/*
 * Drives a car on flat ground, by its pedals and steering first and then by a driver that follows
 * a course or chases a target, and moves a boat along waypoints. The car tests share one fixture,
 * whose car stands at the origin facing along z. They let simulated time pass and then check
 * position, speed or heading within tolerances.
 */
#include "engine/motion/car_driver.h"
#include "engine/motion/path_follower.h"
#include "engine/physics/hitch.h"
#include "engine/physics/physics.h"
#include "engine/physics/suspension.h"
#include "support/engine_test.h"

namespace wf {
namespace {

class CarTest : public EngineTest {
 protected:
  CarTest() {
    gameTime().fixedStep = 0.03f;
    makeObject("ground", {0, -1, 0}).add<BoxCollider>(Vec3(2000, 2, 2000));
  }

  // The box's underside is 0.85 - 0.55 = 0.3 above the origin, which leaves the wheels to carry
  // the car. The centre of mass lies 0.4 below the middle of the box, which helps against tipping
  // over.
  static Object& chassis(Vec3 position, float mass) {
    Object& object = makeObject("car", position);
    object.add<BoxCollider>(Vec3(1.8f, 1.1f, 4), Vec3(0, 0.85f, 0));
    object.add<RigidBody>(mass).centreOfMass = Vec3(0, 0.45f, 0);
    auto& wheels = object.add<Suspension>().wheels;
    for (const float x : {-0.8f, 0.8f}) {
      for (const float z : {-1.3f, 1.3f}) wheels.push_back({.hub = {x, 0.35f, z}});
    }
    return object;
  }

  // Member initialisers run before the constructor's body, so the car is made before the ground;
  // no frame runs in between.
  Object& object = chassis({}, 1200);
  CarController& car = object.add<CarController>();
};

TEST_F(CarTest, StandsStillReachesItsTopSpeedBrakesAndReverses) {
  runSeconds(2);
  EXPECT_THAT(object.position(), IsNear(Vec3(), 0.02f));
  EXPECT_EQ(car.speedMph(), 0);

  car.throttle = 1;
  runSeconds(12);
  EXPECT_NEAR(car.speedMph(), 49, 1.5);
  EXPECT_NEAR(object.position().x, 0, 1);

  // The same pedal first brakes the rolling car and then, once it has all but stopped, drives it
  // backwards.
  car.throttle = -1;
  runSeconds(2.2f);
  EXPECT_LT(car.speed(), 0.5f);
  runSeconds(4);
  EXPECT_NEAR(car.speed(), -7, 0.3);

  car.setEnabled(false);
  runSeconds(5);
  EXPECT_EQ(car.speedMph(), 0);
}

TEST_F(CarTest, LeansAndGripsButDoesNotFlipInAFlatOutSlalom) {
  car.throttle = 1;
  runSeconds(8);
  float lean = 0, slide = 0;
  for (int frame = 0; frame < 300; ++frame) {
    // Steers right for frames 0 to 24, left for 25 to 49, and so on; frame 24 is thus the last of
    // the first right turn.
    car.steering = frame / 25 % 2 ? -1 : 1;
    runFrames();
    if (frame == 24) {
      EXPECT_GT(headingOf(object.forward()), 10) << "it turns right";
    }
    lean = std::max(lean, glm::degrees(std::acos(object.up().y)));
    slide = std::max(slide, std::abs(glm::dot(object.get<RigidBody>().velocity, object.right())));
  }
  EXPECT_THAT(lean, testing::AllOf(testing::Gt(1.5f), testing::Lt(12)));
  EXPECT_LT(slide, 3);
}

TEST_F(CarTest, ItsDriverTowsACartRoundACourseAndStopsOnItsEnd) {
  Object& cart = chassis({0, 0, -5}, 300);
  auto& hitch = cart.add<Hitch>();
  hitch.tower = object.get<RigidBody>();
  // Hook and eye start at the same point, since -5 + 2.8 = -2.2. On the last leg, toward -z, the
  // cart therefore ends five units behind the car, at z = 25.
  hitch.hook = {0, 0.4f, -2.2f};
  hitch.eye = {0, 0.4f, 2.8f};
  object.add<CarDriver>().course = {.line = {{{0, 0, 0}, {0, 0, 60}, {50, 0, 60}, {50, 0, 20}}, 8},
                                    .stop = true};
  runSeconds(25);
  EXPECT_THAT(object.position(), IsNear(Vec3(50, 0, 20), 0.6f));
  EXPECT_THAT(cart.position(), IsNear(Vec3(50, 0, 25), 0.8f));
}

TEST_F(CarTest, ItsDriverBacksOffAWallAndCatchesATargetAtItsSide) {
  // The wall's face is at z = 2.2, just 0.2 ahead of the car's nose, and the target lies beyond
  // it.
  makeObject("wall", {0, 1, 2.7f}).add<BoxCollider>(Vec3(5, 2, 1));
  Object& target = makeObject("target", {12, 0, 12});
  object.add<CarDriver>().target = target;
  const auto reaches = [&] {
    for (int frame = 0; frame < 450; ++frame, runFrames()) {
      if (glm::distance(object.position(), target.position()) < 1.5f) return true;
    }
    return false;
  };
  EXPECT_TRUE(reaches());
  object.get<RigidBody>().velocity = {};
  target.setPosition(object.position() + object.right() * 3.f);
  EXPECT_TRUE(reaches());
}

struct Halt : Component {
  Handlers handlers() const override {
    static const Handler kTable[] = {{"halt", &Halt::halt}};
    return kTable;
  }
  void halt() { object().get<PathFollower>().pause(); }
};

using PathFollowerTest = EngineTest;

TEST_F(PathFollowerTest, AWaypointsHandlerHoldsItExactlyThereUntilItIsResumed) {
  Object& boat = makeObject("boat");
  boat.add<Halt>();
  auto& follower = boat.add<PathFollower>();
  follower.waypoints = {{{0, 0, 0}}, {{0, 0, 2.05f}, {boat, "halt"}}, {{3, 0, 2.05f}}};
  follower.loop = Loop::kPingPong;
  // Longer than the way to the second waypoint takes, so the boat has to have been held there.
  // After resuming, 0.9 + 0.6 s bring it 1.5 along x.
  runSeconds(3);
  EXPECT_THAT(boat.position(), IsNear(Vec3(0, 0, 2.05f)));
  follower.resume();
  runSeconds(0.9f);
  EXPECT_NEAR(boat.euler().y, 90, 2);
  runSeconds(0.6f);
  EXPECT_THAT(boat.position(), IsNear(Vec3(1.5f, 0, 2.05f)));
}

}  // namespace
}  // namespace wf
