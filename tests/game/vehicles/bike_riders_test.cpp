/*
 * Puts riders of two versions on or beside a course of two waypoints and checks how they are
 * turned. Each test publishes the course through an AIpts component, places riders with rider(),
 * lets frames run and reads the heading back. The last test publishes late, to show what a rider
 * does before then.
 */
#include "game/vehicles/bike_riders.h"

#include "content/kit/fleet.h"
#include "engine/motion/car_driver.h"
#include "engine/physics/collider.h"
#include "game/state/game_manager.h"
#include "support/engine_test.h"

namespace wf {
namespace {

class BikeRidersTest : public EngineTest {
 protected:
  /// Two waypoints, 100 apart along z, which both face just east of north.
  void publish() {
    auto& course = makeObject("Course").add<AIpts>();
    course.distanceFindFromPoint = 5;
    course.time_to_recover_MIN = course.time_to_recover_MAX = 1;
    for (const float z : {0.f, 100.f}) {
      course.AI_points_give.push_back(makeObject("Point", {0, 0, z}).setEuler({0, 0.1f, 0}));
    }
  }
  static CourseRider& rider(int version, Vec3 position, float heading) {
    Object& object = makeObject("Rider", position).setEuler({0, heading, 0});
    if (version == 1) return object.add<bikeAI1>();
    return object.add<bikeAIv2>();
  }
  static float headingOf(const CourseRider& it) { return it.object().euler().y; }
};

TEST_F(BikeRidersTest, ARiderStraightensWithinItsWindowEvenAcrossNorth) {
  struct Case {
    int version, index;
    float heading;
    bool straightens;
  };
  publish();
  // The waypoints face 0.1, so 359.8 is only 0.3 off across north and is straightened, as is 0.4,
  // while 1 is 0.9 off and is left. The second version takes 356, which is 4.1 off, but not 6, and
  // at waypoint 1 it leaves even 2 alone.
  for (const Case& row : {Case{1, 0, 359.8f, true},
                          {1, 0, 1, false},
                          {1, 1, 0.4f, true},
                          {2, 0, 356, true},
                          {2, 0, 6, false},
                          {2, 1, 2, false}}) {
    SCOPED_TRACE(row.heading);
    CourseRider& it = rider(row.version, kForward * (100.f * row.index), row.heading);
    it.index = row.index;
    runFrames(6);
    EXPECT_EQ(it.index, 1 - row.index);
    EXPECT_NEAR(headingOf(it), row.straightens ? 0.1f : row.heading, 0.01f);
    // Turning the rider by hand shows whether the heading is still being held: a straightened one
    // returns to 0.1, the other keeps 40.
    it.object().setEuler({0, 40, 0});
    runSeconds(1);
    EXPECT_NEAR(headingOf(it), row.straightens ? 0.1f : 40, 0.01f);
    EXPECT_EQ(it.check_direction, !row.straightens);
  }
}

TEST_F(BikeRidersTest, OnlyTheSecondVersionTurnsAsideWhenStuck) {
  publish();
  const CourseRider &first = rider(1, {50, 0, 0}, 180), &second = rider(2, {50, 0, 0}, 180);
  for (const float heading : {180.f, 90.f, 0.f}) {  // The first sample always counts as a move.
    runFrames(100);
    EXPECT_NEAR(angleBetween(headingOf(second), heading), 0, 0.01f);
  }
  EXPECT_NEAR(headingOf(first), 180, 0.01f);
}

TEST_F(BikeRidersTest, TheAimIsNearTheWaypointAndIsTakenAgain) {
  publish();
  CourseRider& it = rider(2, {-100, 0, 0}, 0);
  runFrames();
  it.object().send("dont_change_my_rot");
  EXPECT_NEAR(headingOf(it), 90, 4.5f);
  // From the other side the way to the waypoint is 270 instead of 90. No message is sent this
  // time, so the rider must take its aim again by itself.
  it.object().setPosition({100, 0, 0});
  runSeconds(1.1f);
  EXPECT_NEAR(headingOf(it), 270, 4.5f);
}

TEST_F(BikeRidersTest, ARiderStandsStillUntilThereIsACourse) {
  makeObject("Ground", -kUp).add<BoxCollider>(Vec3(400, 2, 400));
  game().b_IsTimeEnable = true;
  Object& bicycle = makeVehicle("Rider", bicycleSpec(), {});
  bicycle.add<CarDriver>().course.line = {{{}, kForward * 100.f}};
  bicycle.add<bikeAIv2>();
  bicycle.add<RivalRider>();
  runSeconds(8);
  // Adding the forward vector checks place and heading in one go: only a rider still at the origin
  // and facing +z gives kForward.
  EXPECT_THAT(bicycle.position() + bicycle.forward(), IsNear(kForward, 0.1f));
  publish();
  runSeconds(3);
  EXPECT_GT(bicycle.position().z, 10);
}

}  // namespace
}  // namespace wf
