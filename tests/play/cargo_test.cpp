#include "content/sets/cargo/cargo.h"

#include "drive/bots/bots.h"
#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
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
void PrintTo(const Phase& phase, std::ostream* out) { *out << "level " << phase.level; }

class CargoPhase : public CargoTest, public testing::WithParamInterface<Phase> {};

TEST_P(CargoPhase, PauseAndTimeOverBothGiveBackTheSameControlsAndTheSound) {
  playUntil(GetParam().level, GetParam().control);
  if (findButton("hide1")) driver->press("hide1");
  EXPECT_FALSE(audioPaused());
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
  for (const bool pauses : {false, true}) {
    const Vec3 before = turntable.localEuler();
    driver->hands.down(0, *reachablePoint(namedObject("SwingLeft")));
    driver->wait(1);
    pauses ? driver->press("PauseBtnUp") : driver->hands.move(0, {640, 360});
    driver->wait(0.2f);
    const Vec3 halted = turntable.localEuler();
    driver->wait(1);
    EXPECT_NE(halted, before);
    EXPECT_EQ(turntable.localEuler(), halted) << pauses;
  }
}

TEST_F(CargoTest, TheLastLoadOfAnEarlierLevelCannotBeDumpedForAWin) {
  playUntil(1, "ToolOpen");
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

}  // namespace
}  // namespace wf
