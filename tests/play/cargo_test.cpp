/*
 * Lets a bot win the cargo levels, then tries single phases by hand: pauses, time overs, a finger
 * that slides off, and states set directly. CargoTest::playUntil carries a level to a phase by
 * letting the bot play until a named control can be touched, and the test takes over from there.
 * The traffic test instead samples the street after each frame through the driver's afterFrame
 * hook, with footprint, overlap and rollOf turning vehicle poses into numbers it can compare.
 */
#include "content/sets/cargo/cargo.h"

#include "drive/bots/bots.h"
#include "engine/audio/audio_source.h"
#include "engine/motion/path_follower.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "game/missions/work_stages.h"
#include "support/play_test.h"
#include "support/screen_checks.h"

namespace wf {
namespace {

using testing::ElementsAre;

using CargoLevel = LevelTest;

TEST_P(CargoLevel, TheBotWinsWithHalfTheClockLeftAndNeverLosesTheView) {
  play("cargo", GetParam());
  const float clock = game().timer;
  int blindFrames = 0;
  driver->afterFrame = [&] { blindFrames += !Camera::main(); };
  expectBotWins();
  EXPECT_GT(game().timer, clock / 2);
  EXPECT_EQ(blindFrames, 0);
}
INSTANTIATE_TEST_SUITE_P(All, CargoLevel, levelsUpTo(cargo::kLevels));

class CargoTest : public PlayTest {
 protected:
  /// Lets the bot play until the control of that name is within reach.
  void playUntil(int level, const char* control) {
    play("cargo", level);
    const auto reached = [&] {
      return findObject(control) && reachablePoint(namedObject(control));
    };
    // The bot also stops with under two seconds left, so a control that never comes into reach
    // fails at the assertion below, by name, and not behind a time over.
    driver->perform(botFor("cargo")(driver->hands), [&] { return reached() || game().timer < 2; });
    ASSERT_TRUE(reached()) << control;
    driver->wait(0.5f);
  }
};

/// A level, and a control that is first seen in the phase to be tried.
struct Phase {
  int level;
  const char* control;
};
// GoogleTest finds this by the type of its argument and prints the parameter with it; without it a
// failure would show the struct as raw bytes.
void PrintTo(const Phase& phase, std::ostream* out) { *out << "level " << phase.level; }

class CargoPhase : public CargoTest, public testing::WithParamInterface<Phase> {};

TEST_P(CargoPhase, PauseAndTimeOverBothGiveBackTheSameControlsAndTheSound) {
  playUntil(GetParam().level, GetParam().control);
  if (findButton("hide1")) driver->press("hide1");
  EXPECT_FALSE(audioPaused());
  // Taken after hide1 is out of the way, since this list is the yardstick for both the pause and
  // the time over. After the pause the controls must match it exactly; after the time over others
  // may have joined them.
  std::vector<std::string> controls = handlersInReach();
  if (findButton("PauseBtnUp")) {
    driver->press("PauseBtnUp");
    driver->pressWhenReady("ResumeBtnUp");
    driver->wait(4);
    EXPECT_EQ(handlersInReach(), controls);
  }

  game().timer = 1.1f;
  EXPECT_THAT(outcome(), ElementsAre("TimeOverDialog"));
  driver->pressWhenReady("unlock1");
  driver->wait(1);
  EXPECT_THAT(handlersInReach(), testing::IsSupersetOf(controls));
  EXPECT_FALSE(audioPaused());
  // The bot needs time to finish the level from this phase, whatever little the time over left on
  // the clock.
  game().timer = 100;
  expectBotWins();
}
INSTANTIATE_TEST_SUITE_P(All, CargoPhase,
                         testing::Values(Phase{1, "ToolClose"}, Phase{2, "Tip load"},
                                         Phase{3, "ForkUp"}, Phase{4, "Line up"},
                                         Phase{5, "SwingLeft"}, Phase{16, "ToolClose"}));

TEST_F(CargoTest, TheTippingRunsOnBehindATimeOverWithoutBringingTheSoundBack) {
  playUntil(11, "Tip load");
  driver->press("dust");
  game().timer = 1.1f;
  // The clock runs out after about a second, so the tipping goes on behind the dialog for most of
  // this wait. A sound that it restarted would show in the next line.
  driver->wait(12);
  EXPECT_TRUE(audioPaused());
  driver->pressWhenReady("unlock1");
  driver->wait(1);
  expectBotWins();
  EXPECT_EQ(namedObject("Roller").get<roller>().i, roller::kGoal);
}

TEST_F(CargoTest, AJointHaltsWhenTheFingerSlidesOffOrThePauseTakesItsButton) {
  play("cargo", 6);
  const Object& turntable = namedObject("Turntable");
  // The first round slides the finger off the button; the second leaves it down and presses pause
  // with the button still held.
  for (const bool pauses : {false, true}) {
    const Vec3 before = turntable.localEuler();
    driver->hands.down(0, *reachablePoint(namedObject("SwingLeft")));
    driver->wait(1);
    pauses ? driver->press("PauseBtnUp") : driver->hands.move(0, {640, 360});
    // The short wait lets the halt take effect before the angle is read. A further second must
    // then leave it exactly equal, while the comparison with the angle before the touch proves
    // that the joint did turn.
    driver->wait(0.2f);
    const Vec3 halted = turntable.localEuler();
    driver->wait(1);
    EXPECT_NE(halted, before);
    EXPECT_EQ(turntable.localEuler(), halted) << pauses;
  }
}

TEST_F(CargoTest, TheLastLoadOfAnEarlierLevelCannotBeDumpedForAWin) {
  playUntil(1, "ToolOpen");
  // The state is set directly instead of played: the count is written and the tool is put one unit
  // above Dump, so that only the opening of the tool is left to do.
  game().dig = 5;
  namedObject("Tool").setPosition(namedObject("Digging").findChild("Dump")->position() + kUp);
  driver->hands.hold(0, namedObject("ToolOpen"));
  driver->wait(3);
  EXPECT_FALSE(game().gamewin);
}

TEST_F(CargoTest, APalletIsTakenOnlyOnceTheForkHasRisenToIt) {
  playUntil(4, "Line up");
  driver->press("hide1");
  const load& stages = namedObject("ForkLifter").get<load>();
  driver->hands.hold(0, namedObject("ForkUp"));
  // Half a second of lifting is too short and a second and a half is enough, so the two checks
  // bracket the moment at which the fork reaches the pallet. The finger stays down throughout.
  driver->wait(0.5f);
  EXPECT_FALSE(stages.check[0]);
  driver->wait(1);
  EXPECT_THAT(stages.check, ElementsAre(true, false, false));
}

TEST_F(CargoTest, TheLeversFitEveryScreen) {
  for (const glm::ivec2& size : kExtremeScreens) {
    for (const int level : {6, 8}) {
      launch({.set = "cargo", .level = level, .size = size}).pressWhenReady("okbtn");
      expectButtonsWellPlaced();
    }
  }
}

/// The ground that a vehicle's body covers: its corners in (x, z), going round.
std::array<Vec2, 4> footprint(const Object& vehicle) {
  const Bounds& box = vehicle.get<MeshRenderer>().mesh->bounds;
  std::array<Vec2, 4> corners;
  for (int i = 0; i < 4; ++i) {
    // The corners run (low x, low z), (high x, low z), (high x, high z), (low x, high z).
    // Neighbours in the array therefore share a side, which overlap relies on when it subtracts
    // one corner from the next.
    const Vec3 at = vehicle.toWorld(
        {i == 1 || i == 2 ? box.high.x : box.low.x, 0, i < 2 ? box.low.z : box.high.z});
    corners[i] = {at.x, at.z};
  }
  return corners;
}

// Two rectangles are apart exactly when their shadows on the direction of some side are apart.
// Opposite sides are parallel, so two sides of each are enough. The axes need no unit length,
// because both shadows are stretched alike.
bool overlap(const std::array<Vec2, 4>& first, const std::array<Vec2, 4>& second) {
  for (const auto* sides : {&first, &second}) {
    for (int i = 0; i < 2; ++i) {
      const Vec2 axis = (*sides)[i + 1] - (*sides)[i];
      const auto spread = [&](const std::array<Vec2, 4>& corners) {
        Vec2 range(INFINITY, -INFINITY);
        for (const Vec2& corner : corners) {
          const float along = glm::dot(corner, axis);
          range = {std::min(range.x, along), std::max(range.y, along)};
        }
        return range;
      };
      const Vec2 a = spread(first), b = spread(second);
      // Touching counts as overlap: shadows 0 to 2 and 2 to 5 go on to the next axis, while 0 to 2
      // and 3 to 5 settle that there is a gap.
      if (a.y < b.x || b.y < a.x) return false;
    }
  }
  return true;
}

/// How far a wheel has turned from upright, in radians forward about its vehicle's axle.
float rollOf(const Object& wheel, const Object& vehicle) {
  // A wheel whose up is the vehicle's up gives atan2(0, 1) = 0, and one tipped a quarter turn
  // forward gives atan2(1, 0), half of pi.
  return std::atan2(glm::dot(wheel.up(), vehicle.forward()), glm::dot(wheel.up(), vehicle.up()));
}

TEST_F(CargoTest, TheStreetTrafficRollsOnWithoutCollidingAndTheGateLampsFlashInTurn) {
  play("cargo", 2);
  std::vector<Ref<Object>> vehicles;
  for (const char* name : {"Car_6", "Car_7", "Model_Truck", "FollowingCar"})
    vehicles.push_back(namedObject(name));
  // Several objects can bear this name, and only one with a PathFollower is traffic. It comes last
  // in the list, so the first four below are the vehicles named above; the mixer is checked for
  // collisions but not for its wheels or its reach.
  for (Ref<Object> mixer : findAllNamed("MixerTruck")) {
    if (mixer->tryGet<PathFollower>()) vehicles.push_back(mixer);
  }
  ASSERT_EQ(vehicles.size(), 5);

  struct Wheel {
    Ref<Object> wheel, vehicle;
    float roll;
  };
  std::vector<Wheel> wheels;
  std::vector<Vec3> starts;
  for (Ref<Object> vehicle : std::span(vehicles).first(4)) {
    starts.push_back(vehicle->position());
    for (Ref<Object> hub : vehicle->children()) {
      if (const Ref<Object> wheel = hub->findChild("Wheel"))
        wheels.push_back({wheel, vehicle, rollOf(*wheel, *vehicle)});
    }
  }
  ASSERT_EQ(wheels.size(), 16);

  std::vector<float> reach(starts.size(), 0);
  int collisions = 0, backwardTurns = 0;
  std::string lamps;  // Which one is lit, frame by frame.
  driver->afterFrame = [&] {
    for (std::size_t i = 0; i < vehicles.size(); ++i) {
      for (std::size_t j = i + 1; j < vehicles.size(); ++j)
        collisions += overlap(footprint(*vehicles[i]), footprint(*vehicles[j]));
    }
    for (Wheel& it : wheels) {
      const float roll = rollOf(*it.wheel, *it.vehicle);
      // The remainder takes the step across the jump at half a turn: from 3.1 to -3.1 the
      // difference is -6.2, which becomes about 0.08 forward. A wheel that stands still counts as
      // a fault too.
      backwardTurns += std::remainder(roll - std::exchange(it.roll, roll), 2 * kPi) <= 0;
    }
    for (std::size_t i = 0; i < reach.size(); ++i)
      reach[i] = std::max(reach[i], glm::distance(vehicles[i]->position(), starts[i]));
    EXPECT_EQ(findAllNamed("GateLamp").count(), 1);
    lamps += namedObject("GateLamp").position().x < 0 ? 'L' : 'R';
  };
  driver->wait(170);  // Within the clock, and time for the slow truck to come round again.
  EXPECT_EQ(collisions, 0);
  EXPECT_EQ(backwardTurns, 0);
  EXPECT_THAT(reach, testing::Each(testing::Gt(60)));

  // Each lamp is lit for a second at a time.
  std::vector<int> runs{1};
  for (std::size_t i = 1; i < lamps.size(); ++i) {
    if (lamps[i] == lamps[i - 1]) {
      ++runs.back();
    } else {
      runs.push_back(1);
    }
  }
  ASSERT_GE(runs.size(), 169);
  // The first and last runs may be cut short by the start and end of the recording, so they are
  // left out. The assertion above also keeps the size from going below two here.
  EXPECT_THAT(std::span(runs).subspan(1, runs.size() - 2),
              testing::Each(testing::AllOf(testing::Ge(29), testing::Le(31))));
}

}  // namespace
}  // namespace wf
