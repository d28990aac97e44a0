/*
 * Runs a table of movers from the origin and compares position, orientation and scale with a
 * timetable. A row holds a function that adds the component, the moments to check and a level,
 * which is set before the component is added. The separate tests below cover what one undisturbed
 * object at the origin cannot show: other starting places, movements stopped or replaced midway,
 * time scales, companions and targets to face.
 */
#include "engine/render/camera.h"
#include "game/scenery/chains.h"
#include "game/scenery/one_shot_movers.h"
#include "game/state/game_manager.h"
#include "game/vehicles/traffic.h"
#include "support/engine_test.h"

namespace wf {
namespace {

template <class T>
void attach(Object& object) {
  // Drops the reference that add returns, so that attach<T> has the same void type for each T and
  // fits the tables.
  object.add<T>();
}

/// Where a mover that starts at the origin is after some seconds.
struct Moment {
  // Counted from the start of the test and not from the moment before, so the moments of a row
  // must be in rising order.
  float seconds;
  Vec3 position;
  // In degrees.
  Vec3 euler;
  float scale = 1;
};

struct MoverCase {
  const char* name;
  void (*add)(Object&);
  std::vector<Moment> moments;
  // Some movers change with the level: jack is at -1.4 after 1.2 seconds on level 1 and at -1.45
  // on level 3.
  int level = 1;
};

class Movers : public EngineTest, public testing::WithParamInterface<MoverCase> {};

TEST_P(Movers, FollowTheirTimetable) {
  game().i_CurrentLevel = GetParam().level;
  Object& object = makeObject(GetParam().name);  // The movers that go by name find themselves.
  GetParam().add(object);
  for (const auto& [seconds, position, euler, scale] : GetParam().moments) {
    SCOPED_TRACE(seconds);
    // Runs only what is missing up to the moment: after {5}, a moment at 6 runs one second.
    // Starting from the real clock keeps the rounding to whole frames from adding up.
    runSeconds(seconds - static_cast<float>(gameTime().now));
    EXPECT_THAT(object.position(), IsNear(position, 0.01f));
    // Two axes fix an orientation without comparing Euler angles, which are not unique: a pitch of
    // 100 degrees is the same rotation as 80 with yaw and roll of 180.
    EXPECT_THAT(object.up(), IsNear(fromEuler(euler) * kUp));
    EXPECT_THAT(object.forward(), IsNear(fromEuler(euler) * kForward));
    EXPECT_THAT(object.localScale(), IsNear(Vec3(scale), 0.01f));
  }
}

// A turn of 60 degrees at 30 a second takes two seconds and starts after a delay of one: at 2
// seconds it has made 30 degrees, and from 3 seconds on it rests at 60.
void attachTurn(Object& object) {
  auto& turn = object.add<moveTOO>();
  turn.axis = "Y";
  turn.value = 60;
  turn.timeOrSpeed = "Speed";
  turn.ThatValueTime = 30;
  turn.delay = 1;
}

// Both angles swing by up to one degree. The argument is the phase reached: container runs at 7
// radians a second, so 2 seconds give 14 and 16.8 give 117.6, while moneybox runs at 5.
Vec3 wobble(float radians) { return {std::sin(radians), 0, std::sin(radians)}; }

// A moment with nothing but a time expects the object at rest at the origin. Looping movers have a
// late moment in the next lap: Car_6 makes 30.7 units a second and needs 15 seconds for 460.5, so
// at 16 seconds it is at 30.7 again.
const MoverCase kMoverCases[] = {
    {"LoopRotate", attach<LoopRotate>, {{2, {}, {0, 0, 10}}}},
    {"LoopRotateQel", attach<LoopRotateQel>, {{2, {}, {10, 0, 0}}}},
    {"xroatation", attach<xroatation>, {{10, {}, {100, 0, 0}}}},
    {"yroatation", attach<yroatation>, {{1, {}, {140, 0, 0}}}},
    {"zroatation1", attach<zroatation1>, {{2, {}, {0, 0, 20}}}},
    {"zroatation2", attach<zroatation2>, {{2, {}, {0, 0, -100}}}},
    {"zroatation3", attach<zroatation3>, {{1, {}, {0, 0, 250}}, {10, {}, {0, 0, 340}}}},
    {"looproat", attach<looproat>, {{5, {}, {150, 0, 0}}}},
    {"moob", attach<moob>, {{4, {0, 1, 0}}, {19.2f, {0, 0.5f, 0}}}},
    {"move12", attach<move12>, {{4, {0, 24, 0}}, {6, {0, 6, 0}}}},
    {"updown1",
     attach<updown1>,
     {{5}, {6, {}, {30, 0, 0}}, {12, {}, {80, 0, 0}}, {14, {}, {40, 0, 0}}}},
    // Out to 2.9 on an elastic curve, and back along the same curve.
    {"timescale",
     attach<timescale>,
     {{0.5f, {}, {}, 2.9297f}, {1, {}, {}, 2.9f}, {1.8f, {}, {}, 3.1375f}, {2}}},
    {"container",
     attach<container>,
     {{2, {0, 0.5f, 0}, wobble(14)}, {16.8f, {0, 3.2f, 0}, wobble(117.6f)}}},
    {"moneybox", attach<moneybox>, {{2, {0, -0.1f, 0}, wobble(10)}}},
    {"jack", attach<jack>, {{0.5f}, {1.2f, {0, -1.4f, 0}}, {1.6f, {0, -1, 0}}}},
    {"jackOnLevel3", attach<jack>, {{1.2f, {0, -1.45f, 0}}}, 3},
    {"jack1", attach<jack1>, {{0.9f, {0, -1.25f, 0}}}},
    {"jack1OnLevel6", attach<jack1>, {{0.8f, {0, -1.3f, 0}}}, 6},
    {"jack1OnLevel7", attach<jack1>, {{0.4f, {0, 0.6f, 0}}, {0.9f, {0, -0.2f, 0}}}, 7},
    {"loopro", attach<loopro>, {{4, {0, 4, 0}}, {11, {0, 9.12f, 0}}}},
    {"looproat1",
     attach<looproat1>,
     {{5, {}, {-10, 0, 0}}, {10, {}, {-45, 0, 0}}, {12, {}, {-30, 0, 0}}}},
    {"FinishMove", attach<FinishMove>, {{1, {-1.75f, 0, 0}}, {4, {3.5f, 0, 0}}}},
    {"walk", attach<walk>, {{3, {0, 0, 3}}}, 6},
    {"walkOnLevel2", attach<walk>, {{3}}, 2},
    {"dogmove", attach<dogmove>, {{6, {0, 1.93f, -8}}}},
    {"dogdown", attach<dogdown>, {{2, {0, 0.01f, -3}}, {16, {0, 0.07f, -23}}}},
    {"moveTOO", attachTurn, {{2, {}, {0, 30, 0}}, {9, {}, {0, 60, 0}}}},
    {"arrow2", attach<move>, {{0.5f, {0, 0, 49.5f}}, {1.8f, {0, 0, 19.8f}}}, 2},
    {"arrow3", attach<move>, {{0.5f}}, 4},
    {"rotate", attach<rotate>, {{1, {}, {0, 0, 60}}}},
    {"StopRotation", attach<StopRotation>, {{0.5f, {}, {0, 90, 0}}}},
    {"Car_6", attach<carsmove1>, {{10, {0, 0, 307}}, {16, {0, 0, 30.7f}}}},
    {"Car_7", attach<carmove2>, {{5, {0, 0, 42}}}},
    {"Model_Truck", attach<CYCLEMOVE>, {{9, {0, 0, 20.8f}}}},
    {"cartrye", attach<cartrye>, {{1, {}, {-300, 0, 0}}}},
    {"MOVETRYE", attach<MOVETRYE>, {{1, {}, {-35, 0, 0}}}},
    {"whelling", attach<whelling>, {{1, {}, {0, 0, -500}}}},
    {"TyreRotation", attach<TyreRotation>, {{0.5f, {}, {90, 0, 0}}}},
};

// GoogleTest builds test names from these, so they must be unique and made of letters, digits and
// underscores. They also name the objects, so a row whose mover searches by name, such as Car_6,
// cannot be renamed freely.
INSTANTIATE_TEST_SUITE_P(Scenery, Movers, testing::ValuesIn(kMoverCases),
                         [](const auto& info) { return info.param.name; });

using Scenery = EngineTest;

TEST_F(Scenery, ASwingStartedFromOutsideReplacesTheSpin) {
  Object& arm = makeObject("Arm");
  arm.add<looproat>();
  runFrames();
  arm.send("startMoving");
  runSeconds(2);
  for (int frame = 0; frame < 150; ++frame, runFrames()) {
    // The swing stays between 290 and 340 degrees. The spin it replaces makes 30 degrees a second
    // and would soon leave that band.
    EXPECT_NEAR(arm.localEuler().x, 315, 25.01f);
  }
}

TEST_F(Scenery, SpinnersFollowTheTimeScaleButTheFrameStepperDoesNot) {
  const struct {
    void (*add)(Object&);
    float timeScale;
    Vec3 eulerAfterARealSecond;
  } cases[] = {
      {attach<TyreRotation>, 0.2f, {36, 0, 0}},
      {attach<StopRotation>, 0, {}},
      {attach<rotate>, 0, {0, 0, 60}},
  };
  for (const auto& [add, timeScale, euler] : cases) {
    Object& spinner = makeObject("Spinner");
    add(spinner);
    gameTime().scale = timeScale;
    runSeconds(1);
    EXPECT_THAT(spinner.forward(), IsNear(fromEuler(euler) * kForward)) << timeScale;
    EXPECT_THAT(spinner.up(), IsNear(fromEuler(euler) * kUp)) << timeScale;
  }
}

TEST_F(Scenery, ALaneStartsWhereItsVehicleStandsAndAgainWhereItWasStopped) {
  Object& car = makeObject("Car_6", {0, 0, 100});
  makeObject("Traffic").add<carsmove1>();
  runSeconds(5);
  // The lane ends at 460.5 and takes 15 seconds from wherever it starts, so 5 seconds cover a
  // third of the remaining 360.5.
  EXPECT_NEAR(car.localPosition().z, 100 + 360.5f / 3, 0.6f);
  stopTweens(car);
  const float stoppedAt = car.localPosition().z;
  runSeconds(7.5f);
  // The restart takes the full 15 seconds again, so 7.5 bring the car halfway from where it
  // stopped to the end.
  EXPECT_NEAR(car.localPosition().z, (stoppedAt + 460.5f) / 2, 1);
}

TEST_F(Scenery, CompanionsJoinOnlyOnTheirLevelAndInTheirPhase) {
  for (bool due : {false, true}) {
    game().i_CurrentLevel = due ? 10 : 6;
    game().count = due ? 2 : 1;
    Object &lady = makeObject("Lady").setActive(false), &dog = makeObject("Dog");
    makeObject("Walker").add<walk>().lady = lady;
    auto& descent = makeObject("Ramp").add<dogdown>();
    descent.dog = makeObject("First dog");
    descent.dog1 = dog;
    runFrames();
    EXPECT_EQ(lady.active(), due);
    // When due, the second dog is at its place after one frame; otherwise it has not moved.
    EXPECT_THAT(dog.position(), IsNear(due ? Vec3(2.63f, 1.62f, -3.67f) : Vec3()));
  }
}

TEST_F(Scenery, TheLidsTurnOneAfterTheOtherByTheShorterWay) {
  Object &first = makeObject("dhakan1"), &second = makeObject("dhakan2");
  makeObject("Bin").add<animation_drop_garbage>();
  runSeconds(5.2f);
  // The first lid is at its end while the second still reads 90; the second's turn shows only in
  // the next three seconds.
  EXPECT_NEAR(first.localEuler().x, 257, 0.01f);
  EXPECT_NEAR(second.localEuler().x, 90, 0.01f);
  runSeconds(3);
  EXPECT_NEAR(second.localEuler().x, 144.5f, 0.01f);
}

TEST_F(Scenery, CirclersFaceTheirTargetAndTwoOfThemKeepTheirFirstStep) {
  Object& centre = makeObject("Centre", {0, 0, 100});
  auto& bySecond = makeObject("A").add<lookat>();
  auto& byFrame = makeObject("B").add<camermove>();
  auto& fixed = makeObject("C").add<camermovementt>();
  bySecond.speed = byFrame.speed = fixed.speed = 1;
  bySecond.target = byFrame.traget = centre;
  // The frames differ in length on purpose: equal ones could not tell a speed per second from a
  // repeated first step.
  engine.frame(0.1f);
  engine.frame(0.3f);
  EXPECT_NEAR(bySecond.object().position().x, 0.4f, 1e-3f);
  // Takes the first frame's 0.1 twice, where the mover above adds 0.1 and 0.3.
  EXPECT_NEAR(byFrame.object().position().x, 0.2f, 1e-3f);
  EXPECT_THAT(fixed.object().position(), IsNear({0.5f, 0, 0}));
  // From x 0.2 to a target 100 ahead, the direction is -0.2 / 100 sideways.
  EXPECT_THAT(byFrame.object().forward(), IsNear({-0.002f, 0, 1}));
}

TEST_F(Scenery, ABillboardTakesTheCamerasRotationInTheSameFrame) {
  Object& sign = makeObject("Sign");
  sign.add<BillBoard>();
  Object& camera = makeObject("Camera");
  camera.add<Camera>();
  // Turns the camera in every frame, so a sign that copied the rotation before this turn would be
  // a frame behind and fail.
  camera.add<zroatation3>();
  runFrames(5);
  EXPECT_THAT(sign.up(), IsNear(camera.up()));
}

}  // namespace
}  // namespace wf
