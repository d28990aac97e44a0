/*
 * Drives real vehicles through the controls, cameras and recovery that surround them.
 * DrivingRigTest plays a parking level and works it through keys, buttons and the lever, then
 * reads the state of the car, the cockpit and the cameras. The fleet and pedal tests need no
 * level: they build vehicles or parts in an empty world and step it frame by frame. Several tests
 * share one car and one held key from step to step, so the order of their steps matters.
 */
#include "content/kit/driving_rig.h"

#include "content/art/terrain.h"
#include "content/kit/fleet.h"
#include "drive/bots/driving_bot.h"
#include "engine/motion/car_driver.h"
#include "engine/physics/physics.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/view_measure.h"
#include "game/vehicles/bicycle_pedals.h"
#include "game/vehicles/cockpit.h"
#include "game/vehicles/vehicle.h"
#include "support/engine_test.h"
#include "support/play_test.h"

namespace wf {
namespace {

/// The rig on the long straight on which parking level 7 begins, heading along +x.
class DrivingRigTest : public PlayTest {
 protected:
  void SetUp() override { play("parking", 7); }

  static Object& player() { return namedObject("Player"); }
  static CarController& car() { return player().get<CarController>(); }
  static Cockpit& cockpit() { return *Cockpit::all().front(); }
  // The key stays down after the call until another call releases it, so that presses can overlap.
  void key(Key key, bool down, float seconds) {
    input().post(KeyEvent{key, down});
    driver->wait(seconds);
  }
};

TEST_F(DrivingRigTest, KeysWorkTheLeverAndPedalsAndEitherSteeringLayout) {
  key(Key::kUp, true, 1.5f);
  EXPECT_GT(car().speed(), 6);
  key(Key::kDown, true, 2);
  EXPECT_LT(car().speed(), -2) << "the later key wins";
  EXPECT_EQ(game().Gera, kReverseGear);
  key(Key::kDown, false, 2);
  EXPECT_GT(car().speed(), 2) << "the key still held takes over again";
  key(Key::kUp, false, 0.1f);
  key(Key::kSpace, true, 1.5f);
  EXPECT_EQ(car().speedMph(), 0);

  for (const auto& [layout, controlSet] : {std::pair("street", 2), std::pair("leftr", 1)}) {
    // The layout is switched while the car stands, and both must lead the same key to full lock
    // and back to 0.
    driver->press(layout);
    EXPECT_EQ(game().i, controlSet);
    EXPECT_EQ(isShown(cockpit().wheel->object()), controlSet == 2);
    EXPECT_EQ(isShown(cockpit().leftPad->object()), controlSet == 1);
    key(Key::kA, true, 0.5f);
    EXPECT_EQ(car().steering, -1) << layout;
    key(Key::kA, false, 0.5f);
    EXPECT_EQ(car().steering, 0) << layout;
  }
}

TEST_F(DrivingRigTest, TheLeverHasThreeBandsAndAGap) {
  struct Step {
    float position;
    Gear gear;
    bool reversing;
  };
  // The lever is not reset between rows, so their order counts. At 0.72, reached from 0.35, the
  // car is still in reverse, although the lower 0.7 gives neutral. Neutral keeps the reverse pedal
  // on show, and exactly one of the two pedals is shown in each row.
  for (const Step& step : {Step{0.35f, kReverseGear, true},
                           {0.72f, kReverseGear, true},
                           {0.7f, kNeutral, true},
                           {0.75f, kForwardGear, false}}) {
    cockpit().lever->get<ScrollBar>().value = step.position;
    driver->frame();
    EXPECT_EQ(game().Gera, step.gear) << step.position;
    EXPECT_EQ(isShown(cockpit().reversePedal->object()), step.reversing) << step.position;
    EXPECT_NE(isShown(cockpit().forwardPedal->object()), step.reversing) << step.position;
  }
}

TEST_F(DrivingRigTest, APauseOrAGameOverStopsTheCarAndTheControlsComeBackInEitherLayout) {
  // This key is never released. That is why the car moves off again after the pause and after each
  // game over without another press.
  key(Key::kUp, true, 1);
  driver->press("PauseBtnUp");
  driver->wait(1.5f);
  EXPECT_EQ(car().speedMph(), 0);
  driver->pressWhenReady("ResumeBtnUp");
  driver->wait(1);

  for (const char* layout : {"street", "leftr"}) {
    driver->pressWhenReady(layout);
    game().gameover = true;
    levelController().ShowGameOverDialog();
    driver->wait(1.5f);
    EXPECT_EQ(car().speedMph(), 0) << layout;
    EXPECT_FALSE(namedObject("MapCamera").get<Camera>().live()) << layout;
    driver->pressWhenReady("unlock1");
    driver->wait(1);
    EXPECT_GT(car().speed(), 1) << layout;
    EXPECT_TRUE(namedObject("MapCamera").get<Camera>().live()) << layout;
  }
}

TEST_F(DrivingRigTest, AnOverturnedBeachedOrFallenCarIsPutBackOnTheRoad) {
  const Vec3 start = player().position();
  makeObject("Stump", {0, 0.5f, -42}).add<BoxCollider>(Vec3(1.2f, 1, 3));
  // In order: on its roof 8 units up the road, on top of the stump, and below the ground. All
  // three must lead back to the same start, wherever the car was.
  const std::pair<Vec3, Vec3> mishaps[] = {
      {start + Vec3(8, 2, 0), {0, 0, 180}}, {{0, 1, -42}, {}}, {{0, -5, 0}, {}}};
  for (const auto& [place, euler] : mishaps) {
    player().setPosition(place).setEuler(euler);
    driver->wait(5);
    EXPECT_THAT(player().position(), IsNear(start, 0.3f));
    EXPECT_THAT(player().up(), IsNear(kUp, 0.05f));
  }
}

TEST_F(DrivingRigTest, TheCameraStaysOnTheCarsSideOfAWall) {
  // The car heads along +x with the camera behind it, so a wall 3.5 behind the car cuts the boom.
  // The camera has to come in to the near side, with some room to the wall.
  const float wall = player().position().x - 3.5f;
  makeObject("Wall", {wall, 5, -42}).add<BoxCollider>(Vec3(0.2f, 10, 20));
  driver->frame();
  driver->frame();
  EXPECT_GT(namedObject("VehicleCamera").position().x, wall + 0.3f);
}

TEST_F(DrivingRigTest, TheCameraLooksPastACrownAndAPostFadingThemWhileTheyAreInTheWay) {
  Object& camera = namedObject("VehicleCamera");
  // Both obstacles are placed on the line from the car to the eye, the crown half way and the post
  // at three quarters, so each would shorten the boom if it counted as solid.
  const Vec3 eye = camera.position(), back = eye - player().position();
  MeshBuilder leaves;
  leaves.box({}, Vec3(2), kWhite);
  Object& crown = makeObject("Crown", player().position() + back * 0.5f);
  crown.add<BoxCollider>(Vec3(2)).sightOnly = true;
  const MeshRenderer& shown = crown.add<MeshRenderer>(leaves.build());
  // This refers to the material from before the fading. Comparing addresses later shows that the
  // renderer has its own material back, not a faded copy that was made opaque again.
  const Material& look = shown.material();
  Object& post = makeObject("Post", player().position() + back * 0.75f);
  post.add<BoxCollider>(Vec3(0.3f, 12, 0.3f)).slender = true;
  driver->frame();
  EXPECT_THAT(camera.position(), IsNear(eye, 0.05f)) << "the boom passes both";
  EXPECT_LT(shown.material().opacity(), ViewMeasure::kLeastOpacity);
  crown.setPosition(crown.position() + kUp * 40.f);
  driver->wait(1);
  EXPECT_EQ(&shown.material(), &look) << "clear of the view, it comes back";
  EXPECT_EQ(look.opacity(), 1);
}

TEST_F(DrivingRigTest, ASeatHandsControlsAndCameraToATruckWhichTheBotDrivesAfterAQuarry) {
  const Vec3 start = player().position();
  Object& truck = makeVehicle("Truck", truckSpec(), {-30, 0, 42}, 90);
  Object& seat = makeObject("Seat");
  seat.add<DriverSeat>(truck);
  Object& quarry = makeObject("Quarry", {0, 0, 40}).setTag("Quarry");
  moveTo(quarry, {.x = 30, .speed = 5});
  seat.add<Route>().quarryTags = {"Quarry"};
  driver->press("street");

  const double end = gameTime().now + 15;
  const auto gap = [&] { return glm::distance(truck.position(), quarry.position()); };
  // The time limit ends the drive of a bot that never gets there, and the check of the gap below
  // then fails instead of the test running on.
  driver->perform(playDriving(driver->hands), [&] { return gap() < 2 || gameTime().now > end; });
  EXPECT_LT(gap(), 2);
  EXPECT_LT(glm::distance(namedObject("VehicleCamera").position(), truck.position()), 16);
  EXPECT_THAT(player().position(), IsNear(start, 0.1f));

  // Switching the seat off must give the controls back: the same key now drives the player's car
  // while the truck stands still.
  seat.setActive(false);
  key(Key::kUp, true, 2);
  EXPECT_GT(car().speed(), 5);
  EXPECT_LT(truck.get<CarController>().speedMph(), 1);
}

/// A box on wheels, standing in for the models of other kinds of vehicle.
template <int kTrackCm, int kWheelbaseCm, bool kWheels = true>
VehicleModel plainModel(Color) {
  // The sizes arrive in whole centimetres: 110 and 170 give a track of 1.1 and a wheelbase of 1.7,
  // hence a box 1.6 wide, 1.7 high and 2.5 long.
  const float track = kTrackCm / 100.f, wheelbase = kWheelbaseCm / 100.f;
  const MeshPtr wheel = art::roadWheel(0.35f, 0.2f);
  return {wheel, kWheels ? wheel : nullptr, {}, {track + 0.5f, 1.7f, wheelbase + 0.8f}, wheelbase,
          track};
}

using FleetTest = EngineTest;

TEST_F(FleetTest, EveryKindOfVehicleTakesAHillyCourseUprightAndStopsAtItsEnd) {
  const std::pair<const char*, VehicleSpec> kinds[] = {
      {"sports car", playerCar(4)},
      {"off-roader", playerCar(3)},
      {"truck", truckSpec()},
      {"bicycle", bicycleSpec()},
      {"lifter",
       {.model = plainModel<110, 170>,
        .mass = 3000,
        .handling = {.topSpeed = 9, .lock = 50, .rearSteering = true}}},
      {"ship",
       {.model = plainModel<600, 1400, false>,
        .mass = 40000,
        .handling = {.topSpeed = 12, .acceleration = 2.5f, .braking = 4, .cornering = 4},
        .grip = 0.7f,
        .swell = 2}},
  };
  gameTime().fixedStep = 0.03f;
  art::Terrain hills(art::Land::kFarm);
  // The product is 0 wherever either coordinate is 0, so the vehicle starts, drives its first leg
  // and ends at height 0. The hills come after the first corner and reach about 2 at the corner
  // 70, 70.
  hills.height = [](Vec2 place) { return 2 * std::sin(place.x / 15) * std::sin(place.y / 15); };
  hills.cell = 4;
  hills.addTo(makeObject("Hills"));
  const Vec3 end(0, 0, -60);
  for (const auto& [kind, design] : kinds) {
    Object& vehicle = makeVehicle(kind, design, kUp * 0.3f);
    // Recovery would put an overturned or stuck vehicle back on its wheels and hide the failure
    // that is looked for here.
    vehicle.get<Recovery>().setEnabled(false);
    vehicle.add<CarDriver>().course = {
        .line = {{{0, 0, 0}, {0, 0, 70}, {70, 0, 70}, {70, 0, -60}, end}, 25},
        .speed = 30,
        .stop = true};
    // The lowest value of the whole drive is kept, so a single bad moment fails. An up.y of 0.9 is
    // a tilt of about 26 degrees.
    float upright = 1;
    for (int frame = 0; frame < 55 * 30; ++frame, runFrames())
      upright = std::min(upright, vehicle.up().y);
    EXPECT_GT(upright, 0.9f) << kind;
    EXPECT_THAT(flat(vehicle.position()), IsNear(end, 1.5f)) << kind;
    vehicle.destroy();
    runFrames();
  }
}

using BicyclePedalsTest = EngineTest;

TEST_F(BicyclePedalsTest, TheCrankTurnsAtTheRateOfItsSpeedBand) {
  // The rate does not rise steadily with the speed: 15 turns the crank more slowly than 10 does,
  // so each band needs its own row.
  const std::pair<float, float> bands[] = {{0.29f, 0}, {5, 200}, {10, 480}, {15, 300}, {20, 480}};
  for (const auto& [speed, degreesPerSecond] : bands) {
    Object& pedal = makeObject("Pedal");
    makeObject("Bicycle").add<bicycle_p_control>().pedal = pedal;
    // Nothing here adds a LoopRotate_X to the pedal. It comes from bicycle_p_control, which has to
    // run before the next line can find it.
    runFrames(2);
    pedal.get<LoopRotate_X>().speed = speed;
    runSeconds(1);
    const float before = pedal.localEuler().x;
    runFrames();
    // The turn of one frame divided by the frame's length is the rate per second. Taking the
    // shortest angle keeps a step past 360 from counting as a jump back.
    EXPECT_NEAR(angleBetween(before, pedal.localEuler().x) / kFrame, degreesPerSecond, 3) << speed;
  }
}

}  // namespace
}  // namespace wf
