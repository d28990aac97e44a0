/*
 * Plays levels of the archery set through their buttons, through messages sent to the level
 * controller and by writing the shared game state. The tests follow a level from its briefing
 * through the clock, pauses and fades to its outcome dialog and the way out. Many set the clock
 * close to a limit and let frames run, so that time over, a loss, a win and a pause meet in a
 * chosen order. The last ones put small effects on objects of their own and sample them as time
 * passes.
 */
#include "engine/audio/audio_source.h"
#include "engine/services/links.h"
#include "engine/services/preferences.h"
#include "engine/widgets/image.h"
#include "game/level/blinkers.h"
#include "game/level/briefing.h"
#include "game/level/fade.h"
#include "game/level/game_controller.h"
#include "game/level/outcome.h"
#include "game/state/progress.h"
#include "support/play_test.h"

namespace wf {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAreArray;

const std::string& clockText() { return namedObject("TimerText").get<Text>().text(); }

class Level : public PlayTest {
 protected:
  // Later levels are locked after the level has begun, and again on each call, so an open level 2
  // at the end can only be the work of this round's win.
  void start(int level) {
    play("archery", level);
    for (int later = level + 1; later <= kLevelSlots; ++later) {
      BoolPrefs::SetBool(AppConstants::CHECK_LEVEL_LOCKED(later), true);
    }
  }
  // The flag has to be up before the finish step runs. The outcome table below shows what other
  // orders lead to.
  void win() {
    game().gamewin = true;
    finishLevel();
  }
};

TEST_F(Level, IsSetUpFromItsRowAndWaitsForTheBriefing) {
  struct Case {
    int level;
    Vec3 spawn;
    // These are positions in the controller's lists, given for each row because no fixed offset
    // links them to the level: level 5 uses content 5, level 8 content 4 and level 15 content 14.
    int content, area, sky;
    // The briefed time and the clock are independent values. Level 5 is briefed 160 sec and shows
    // 02:39 as soon as its 2:40 starts to run, while level 15 is briefed 450 sec and its clock
    // starts from 7:00.
    const char *briefed, *clock;
    int melons, pineapples, arrows;
  };
  for (const Case& row :
       {Case{5, {-7505.81f, 1679.15f, 4868.81f}, 5, 2, 0, "160 sec", "02:39", 4, 6, 15},
        {8, {-7505.81f, 1679.15f, 4868.81f}, 4, 2, 0, "260 sec", "04:19", 3, 4, 13},
        {15, {1070, 43.95f, 1020}, 14, 7, 1, "450 sec", "06:59", 9, 18, 48},
        {19, {1571.12f, 122.267f, -6432.546f}, 18, 9, 2, "360 sec", "05:59", 0, 16, 23}}) {
    SCOPED_TRACE(row.level);
    launch({.level = row.level}).wait(2);
    const GameController& controller = levelController();
    EXPECT_EQ(namedObject("Player").position(), row.spawn);
    EXPECT_TRUE(controller.levels[row.content]->active());
    EXPECT_TRUE(controller.environment[row.area]->active());
    EXPECT_EQ(currentSky(), controller.skyboxes[row.sky]);
    EXPECT_EQ(controller.texs[GameController::kBriefSeconds]->text(), row.briefed);
    EXPECT_EQ(std::tuple(game().totalwatermelon, game().totalpineapple, game().arrowcount),
              std::tuple(row.melons, row.pineapples, row.arrows));
    // The level's own object stays off through the briefing and is switched on by okbtn, together
    // with the clock.
    EXPECT_FALSE(game().go_Level[row.level]->active());

    driver->press("okbtn");
    EXPECT_EQ(clockText(), row.clock);
    EXPECT_TRUE(game().go_Level[row.level]->active());
  }
}

TEST_F(Level, NumbersOutOfRangeDoNoHarm) {
  // Each row is a level, a mode and an environment. The last two rows pair the valid level 3 with
  // other odd values, so the guards on the fields are tried separately.
  for (const auto& [level, mode, environment] : {std::tuple{0, 1, 1},
                                                 {-4, 3, 9},
                                                 {26, 1, 1},
                                                 {26, 2, 0},
                                                 {99, 2, 2},
                                                 {3, 3, 1},
                                                 {3, 7, 1}}) {
    launch({.level = 1});
    // The numbers are written after a normal launch and before the scene is loaded again, so the
    // level is set up from them. Nothing is compared afterwards: getting through the setup, both
    // start messages and eight seconds of play is the test.
    game().i_CurrentLevel = level;
    game().mode = mode;
    game().environment = environment;
    loadScene(kGameplayScene);
    driver->wait(2);
    for (const char* start : {"okbtn", "checking"}) levelController().object().send(start);
    driver->wait(8);
  }
}

TEST_F(Level, AMissingObjectEndsTheStepWithOneError) {
  start(1);
  namedObject("PauseDialog").destroy();
  driver->press("PauseBtnUp");
  EXPECT_THAT(service<Log>().lastError, testing::HasSubstr("PauseDialog"));
  // The fixture is told to expect the error provoked here, which would otherwise count against the
  // test.
  expectedErrors = 1;
}

TEST_F(Level, TheClockWarnsInItsLastSecondsUntilTimeIsAdded) {
  start(3);
  const Text& text = namedObject("TimerText").get<Text>();
  const AudioSource& ticking = text.object().get<AudioSource>();
  // One second later the clock stands at about 14.2, inside the range in which it turns red, ticks
  // and pulses above its resting scale of 2.5.
  game().timer = 15.2f;
  driver->wait(1);
  EXPECT_EQ(text.color, rgb(0xff0000));
  EXPECT_TRUE(game().blink && ticking.isPlaying());
  EXPECT_GT(namedObject("TimerBg").localScale().x, 2.7f);

  // The message adds ten seconds: 15.2 less the 1.5 seconds that pass is 13.7, and the text reads
  // 00:23. That is above the warning range, so colour, sound and scale must all return to normal.
  levelController().object().send("timeing");
  driver->wait(0.5f);
  EXPECT_EQ(clockText(), "00:23");
  EXPECT_EQ(text.color, kWhite);
  EXPECT_FALSE(game().blink || ticking.isPlaying());
  EXPECT_EQ(namedObject("TimerBg").localScale().x, 2.5f);
}

TEST_F(Level, OutcomesSettleByTheirOrder) {
  // g: the win flag goes up, F: the finish step, L: a loss, T: time runs out, P: pause, R: resume.
  struct Case {
    std::string events;
    std::vector<std::string> dialogs;
    bool unlocks;
  };
  const std::string complete = "LevelCompleteDialog", timeOver = "TimeOverDialog";
  // With g before T, the later finish step adds nothing to the time over dialog, but a flag raised
  // after T still brings the complete dialog and the unlock. Under a pause, T and L show nothing
  // until R. A loss after a win or after time over is dropped.
  for (const Case& order : {Case{"gFT", {complete}, true},
                            {"gTF", {timeOver}, false},
                            {"TgF", {timeOver, complete}, true},
                            {"PgF", {"PauseDialog", complete}, true},
                            {"PT", {"PauseDialog"}, false},
                            {"PTR", {timeOver}, false},
                            {"PL", {"PauseDialog"}, false},
                            {"PLR", {"GameOverDialog"}, false},
                            {"gL", {}, false},
                            {"TL", {timeOver}, false}}) {
    SCOPED_TRACE(order.events);
    start(1);
    for (const char event : order.events) {
      if (event == 'g') game().gamewin = true;
      if (event == 'F') finishLevel();
      // The comma keeps both steps under the one condition, and the flag goes up before the loss
      // is announced.
      if (event == 'L') game().gameover = true, failLevel(Failure::kGameOver);
      if (event == 'T') game().timer = 1.2f;
      if (event == 'P') driver->press("PauseBtnUp");
      if (event == 'R') driver->pressWhenReady("ResumeBtnUp");
      // Four seconds let a dialog settle before the next event, and let the 1.2 seconds left by T
      // run out.
      driver->wait(4);
    }
    EXPECT_THAT(dialogsOnScreen(), UnorderedElementsAreArray(order.dialogs));
    EXPECT_EQ(isLevelLocked(2), !order.unlocks);
    EXPECT_FALSE(game().b_IsGameOver);  // A clock that ran out behind the pause held at its end.
    EXPECT_GT(game().timer, 0);
  }
}

TEST_F(Level, TheLastLevelOfAnEnvironmentOpensTheNextInsteadOfALock) {
  // Each row names the key that the win must set. The sum also catches a key left from the round
  // before: after level 16 only environment2 may be set, so each start has to begin with clean
  // preferences.
  for (const auto& [level, key] : {std::pair{8, "environment1"}, {16, "environment2"}, {25, ""}}) {
    start(level);
    win();
    EXPECT_THAT(outcome(), ElementsAre("GameCompleteDialog"));
    // The following level was locked by start, and the win must leave that lock alone, unlike a
    // win inside an environment.
    EXPECT_TRUE(isLevelLocked(level + 1));
    EXPECT_EQ(preferences().getInt("environment1") + preferences().getInt("environment2"),
              *key ? 1 : 0);
    EXPECT_EQ(preferences().getInt(key), *key ? 1 : 0);
  }
}

TEST_F(Level, APauseCostsClockAndHoldsTheSound) {
  start(1);
  const float before = game().timer;
  driver->press("PauseBtnUp");
  driver->wait(10);
  EXPECT_TRUE(audioPaused());
  // The clock runs on behind the pause dialog, so the ten seconds of waiting are lost and not
  // given back on Resume.
  EXPECT_NEAR(game().timer, before - 10.4f, 0.1);
  // Sent while the dialog is up, this must not keep Resume from bringing the time scale back to 1.
  levelController().object().send("times1");
  driver->pressWhenReady("ResumeBtnUp");
  driver->wait(1.5f);
  EXPECT_FALSE(audioPaused());
  EXPECT_EQ(gameTime().scale, 1);
  EXPECT_TRUE(findButton("drawBow") && findButton("PauseBtnUp"));
}

TEST_F(Level, ContinueClearsWhateverWouldBlockTheNextOutcome) {
  const std::function<void()> failures[] = {[] { game().timer = 0.01f; },
                                            [this] {  // A long frame takes the clock past zero.
                                              game().timer = 1.01f;
                                              // At 30 frames a second one frame now lasts about
                                              // 1.33 seconds, which takes the clock from 1.01 past
                                              // zero in a single step. Running out normally, the
                                              // clock stops above zero with b_IsGameOver down, so
                                              // this path needs its own case.
                                              gameTime().scale = 40;
                                              driver->frame();
                                              gameTime().scale = 1;
                                              EXPECT_TRUE(game().b_IsGameOver);
                                            },
                                            [] {
                                              game().gameover = true;
                                              failLevel(Failure::kGameOver);
                                              // The loss comes first and the clock is nearly out,
                                              // so time over falls due behind the loss dialog.
                                              // Continue has to clear both.
                                              game().timer = 0.9f;
                                            }};
  for (const auto& fail : failures) {
    start(1);
    fail();
    driver->pressWhenReady("unlock1");
    driver->wait(1);
    EXPECT_THAT(dialogsOnScreen(), IsEmpty());
    EXPECT_FALSE(game().gameover || game().time || game().b_IsGameOver);
    // Cleared flags alone could still hide a blocked outcome, so the level is also played through
    // to a win.
    expectBotWins();
  }
}

TEST_F(Level, ContinueHonoursAWinThatTimeOverHadOvertaken) {
  // The win is announced after the time over, or in the frame in which the clock ran past zero.
  for (const auto& [left, timeScale] : {std::pair{0.9f, 1.f}, {1.05f, 33.f}}) {
    start(1);
    game().gamewin = true;
    game().timer = left;
    gameTime().scale = timeScale;
    driver->frame();
    gameTime().scale = 1;
    finishLevel();
    driver->pressWhenReady("unlock1");
    driver->wait(1);
    // The finish step came too late to show its dialog, so after Continue the earlier win has to
    // be settled without a second call.
    EXPECT_THAT(outcome(), ElementsAre("LevelCompleteDialog"));
    EXPECT_FALSE(isLevelLocked(2));
  }
}

TEST_F(Level, TheFirstPressThatLeavesDecides) {
  start(7);
  win();
  driver->pressWhenReady("NextLevelBtnUp");
  for (const char* again : {"NextLevelBtnUp", "ReplayBtnUp", "MenuBtnUp"}) {
    // Messages go straight to the controller, even where a button could no longer be touched. A
    // second Next would make the level 9 instead of 8, and Menu would end in another scene.
    levelController().object().send(again);
    driver->wait(0.2f);
  }
  game().gameover = true;  // An arrow that was still in the air.
  driver->wait(3);
  EXPECT_EQ(world().sceneIndex(), kSelectionScene);
  EXPECT_EQ(game().i_CurrentLevel, 8);
  EXPECT_FALSE(game().gamewin || game().gameover);
}

TEST_F(Level, LeavingBeforeTheDialogHasSettledKeepsTheSoundOn) {
  start(1);
  driver->press("PauseBtnUp");
  // Menu follows the pause press without any wait, so a step of the pause that is still to come
  // must not silence the menu scene.
  levelController().object().send("MenuBtnUp");
  driver->wait(3);
  EXPECT_EQ(world().sceneIndex(), kMenuScene);
  EXPECT_FALSE(audioPaused());
}

TEST_F(Level, FreePlayKeepsTheBriefingAndStartsNoClock) {
  start(2);
  levelController().object().send("FreeLevelUp");
  driver->pressWhenReady("okbtn");
  EXPECT_TRUE(findObject("Briefing"));
  EXPECT_FALSE(game().b_IsTimeEnable);
}

TEST_F(Level, TheThirdWinAsksForARatingOnce) {
  for (int wins = 0; wins < 4; ++wins) {
    // Only the first round calls start. Later rounds go on from Replay, so the wins add up in the
    // same preferences.
    wins == 0 ? start(1) : driver->pressWhenReady("okbtn");
    win();
    if (wins == 2) driver->pressWhenReady("Yes");
    driver->pressWhenReady("ReplayBtnUp");
  }
  EXPECT_EQ(links().opened.size(), 1u);
  // Four wins leave the count at 3, so it does not move on once the question has been answered.
  EXPECT_EQ(preferences().getInt("Rate"), 3);
}

// Counts how often a fade reaches black and clear, and makes the protected start callable from the
// test.
class Changeover : public FadingMission {
 public:
  Changeover() : FadingMission(kSlowFade) {}
  using FadingMission::startFadeInPlay;

  int blacks = 0, clears = 0;

 private:
  void atBlack() override { ++blacks; }
  void atClear(bool) override { ++clears; }
};

TEST_F(Level, AFadeWaitsOutAPauseAndOnlyTheFirstTwoRunInFull) {
  start(1);
  auto& mission = makeObject("Mission").add<Changeover>();
  mission.fadeImg = makeObject("Black").add<Image>().object();
  driver->press("PauseBtnUp");
  // Started under the pause, the fade must not reach black in five seconds. It is the first one
  // timed below, after Resume.
  mission.startFadeInPlay();
  driver->wait(5);
  EXPECT_EQ(mission.blacks, 0);
  driver->pressWhenReady("ResumeBtnUp");

  // Each round times the fade started before it and then starts the next, so the third round
  // measures the short form. The fade started at the very end is not waited for.
  for (const float seconds : {3.6f, 3.6f, 1.25f}) {
    const double began = gameTime().now;
    // The count is copied when the lambda is made, so the wait ends at the next clear and not at
    // an earlier one.
    driver->waitUntil([&, before = mission.clears] { return mission.clears > before; });
    EXPECT_NEAR(gameTime().now - began, seconds, 0.2);
    EXPECT_FALSE(mission.fadeImg->active());
    mission.startFadeInPlay();
  }
}

TEST_F(Level, TheBriefingIsTypedByWholeCharactersUntilStopped) {
  launch({.level = 9});
  Object& page = makeObject("Page");
  const Text& typed = *(page.add<BookReadingScript>().storywrite = page.add<Text>());
  // The é takes two bytes in UTF-8, so the size passes 67 only when the 67th character has arrived
  // whole. Typing begins after one second and takes 0.05 a character, which gives 4.35 seconds.
  driver->waitUntil([&] { return typed.text().size() > 67; });
  EXPECT_THAT(typed.text(), testing::EndsWith("& a Café"));
  EXPECT_NEAR(gameTime().now, 1 + 0.05 * 67, 0.15);
  page.send("btnBook", 1);
  // At that pace two more seconds would add 40 characters, so an unchanged ending proves that the
  // message stopped the typing.
  driver->wait(2);
  EXPECT_THAT(typed.text(), testing::EndsWith("Café"));
}

TEST_F(Level, TheHintShowsForAWhileOnLevelOneOnly) {
  for (const int level : {1, 2}) {
    launch({.level = level}).wait(7.5f);
    EXPECT_EQ(namedObject("tag1").localScale().x, level == 1 ? 1 : 0);
    driver->wait(2);
    EXPECT_EQ(namedObject("tag1").localScale().x, 0);
  }
}

TEST_F(Level, ABlinkRunsOneMoreCycleAfterItIsDisabled) {
  launch({.level = 1});
  Object& sign = makeObject("Sign");
  const Sprite& sprite = sign.add<Sprite>();
  BlinkEffect& blink = sign.add<BlinkEffect>();
  blink.mate = sign;
  std::string seen;
  // The half second moves every sample to the middle of a one second phase, away from the moments
  // at which the colour changes.
  driver->wait(0.5f);
  for (int second = 0; second < 9; ++second, driver->wait(1)) {
    seen += sprite.color == kWhite ? '-' : 'G';
    // The effect is disabled at 2.5 seconds, in the coloured half of its second cycle. That cycle
    // ends, one more runs in seconds 4 and 5, and from then on the sprite stays white.
    blink.setEnabled(second < 2);
  }
  EXPECT_EQ(seen, "G-G-G----");
}

TEST_F(Level, AWarningLightLightsItsLampsInTurnAndGoesOutQuietlyWithoutThem) {
  launch({.level = 1});
  Object& post = makeObject("Post");
  auto& light = post.add<lightseffect>();
  light.lig = post.addChild("Left");
  light.lig1 = post.addChild("Right").setActive(false);
  std::string seen;
  driver->wait(0.5f);
  for (int second = 0; second < 4; ++second, driver->wait(1)) {
    seen += light.lig->active() ? 'L' : '-';
    seen += light.lig1->active() ? "R " : "- ";
  }
  EXPECT_EQ(seen, "L- -R L- -R ");
  // The second lamp is left as it was, and nothing is logged.
  const bool lit = light.lig1->active();
  // Whatever state the second lamp has at this moment must hold for three seconds, longer than a
  // full turn of both lamps.
  light.lig->destroy();
  driver->wait(3);
  EXPECT_EQ(light.lig1->active(), lit);
}

}  // namespace
}  // namespace wf
