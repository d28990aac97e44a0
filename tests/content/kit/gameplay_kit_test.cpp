/*
 * Runs the gameplay kit on a bare mission set and calls the controller's dialogs directly, without
 * playing a level through. The tests then look at what the player can press, which cameras are on
 * and which bodies are frozen. `start` gives each round a fresh level and may be called repeatedly
 * in a test.
 */
#include "content/kit/gameplay_kit.h"

#include "content/sets/mission_set.h"
#include "engine/physics/rigid_body.h"
#include "engine/services/links.h"
#include "engine/services/preferences.h"
#include "support/play_test.h"
#include "support/screen_checks.h"

namespace wf {
namespace {

using testing::UnorderedElementsAre;

/// The kit with nothing added: the controller runs on its stand-bys alone.
class GameplayKitTest : public PlayTest {
 protected:
  void start(int level = 2, glm::ivec2 size = {1280, 720}) {
    // Static, so that the set is still there after `start` has returned and the level runs on.
    static const MissionSet kBare{
        .name = "bare", .levels = 25, .buildGameplay = [] { buildGameplayKit({}); }};
    // Only the first call launches the game; later ones load the scene again under the same
    // driver.
    if (!driver) launch();
    display().size = size;
    chooseSet(kBare);
    // Fields not named here fall back to their defaults, so nothing in the game state carries over
    // from the round before.
    game() = {.i_CurrentLevel = level};
    loadScene(kGameplayScene);
    driver->frame();
    driver->pressWhenReady("okbtn");
  }
  // Gives advertisements a second to appear, then closes them one after another, as they would
  // cover the buttons.
  void settle() {
    driver->wait(1);
    while (findButton("closeAd")) driver->press("closeAd");
  }
};

TEST_F(GameplayKitTest, EachDialogArrivesWithinASecondWithItsOwnButtons) {
  struct Case {
    void (GameController::*show)();
    std::string dialog, wayOn;
    int level = 2;
  };
  // One method serves two rows: at level 2 it brings LevelCompleteDialog, at level 8
  // GameCompleteDialog. An empty `wayOn` means that there is only the menu or a replay.
  const Case kCases[]{
      {&GameController::PauseBtnUp, "PauseDialog", "ResumeBtnUp"},
      {&GameController::ShowTimeOver, "TimeOverDialog", "unlock1"},
      {&GameController::ShowGameOverDialog, "GameOverDialog", "unlock1"},
      {&GameController::ShowLevelOverDialog, "LevelOverDialog", ""},
      {&GameController::ShowLevelCompleteDialog, "LevelCompleteDialog", "NextLevelBtnUp"},
      {&GameController::ShowLevelCompleteDialog, "GameCompleteDialog", "NextLevelBtnUp", 8},
  };
  for (const glm::ivec2& size : kExtremeScreens) {
    for (const Case& row : kCases) {
      SCOPED_TRACE(row.dialog);
      start(row.level, size);
      preferences().setInt("Rated", 1);
      EXPECT_THAT(handlersInReach(), UnorderedElementsAre("PauseBtnUp"));
      (levelController().*row.show)();
      driver->wait(1);
      EXPECT_EQ(Vec2(namedObject(row.dialog).position()), Vec2(0));
      settle();
      std::vector<std::string> expected{"MenuBtnUp", "ReplayBtnUp"};
      if (!row.wayOn.empty()) expected.push_back(row.wayOn);
      EXPECT_THAT(handlersInReach(), testing::UnorderedElementsAreArray(expected));
      expectButtonsWellPlaced();
    }
  }
}

TEST_F(GameplayKitTest, ThePauseDialogReturnsAsPromptlyAsItCameAndAWinCoversIt) {
  start();
  driver->press("PauseBtnUp");
  driver->pressWhenReady("ResumeBtnUp");
  driver->wait(6);
  driver->press("PauseBtnUp");
  driver->wait(0.5f);
  // An exact comparison: the dialog must have arrived by now, not be on its way.
  EXPECT_EQ(namedObject("PauseDialog").position().y, 0);

  // The pause is still open here, so its ResumeBtnUp must drop out of reach.
  levelController().ShowLevelCompleteDialog();
  settle();
  EXPECT_THAT(handlersInReach(),
              UnorderedElementsAre("MenuBtnUp", "ReplayBtnUp", "NextLevelBtnUp"));
}

TEST_F(GameplayKitTest, TheThirdWinAsksForARatingAndAnAnswerEndsTheCount) {
  // The count lives in the preferences, which `start` leaves alone. The third win offers Yes in
  // place of the next level; once that is answered, the fourth neither asks nor counts, so Rate
  // stays at 3.
  for (int win = 1; win <= 4; ++win) {
    start();
    levelController().ShowLevelCompleteDialog();
    settle();
    EXPECT_EQ(findButton("Yes").has_value(), win == 3);
    EXPECT_EQ(findButton("NextLevelBtnUp").has_value(), win != 3);
    if (win == 3) driver->press("Yes");
  }
  EXPECT_EQ(preferences().getInt("Rate"), 3);
  EXPECT_EQ(links().opened.size(), 1u);
}

TEST_F(GameplayKitTest, ALevelCompleteSwitchesOffTheCameraOfItsCutScene) {
  // Each pair is a level and the camera that its win must switch off. With 0 all of the cameras 1
  // to 7 must stay on.
  for (const auto& [level, camera] :
       {std::pair{1, 1}, {5, 5}, {6, 7}, {9, 7}, {10, 0}, {26, 0}, {0, 0}}) {
    SCOPED_TRACE(level);
    start(level);
    // All are switched on first, so one found off was switched off by the win.
    for (Ref<Object> each : std::span(game().go_LevelCamera).subspan(1)) each->setActive(true);
    levelController().ShowLevelCompleteDialog();
    for (int each = 1; each <= 7; ++each) {
      EXPECT_EQ(game().go_LevelCamera[each]->active(), each != camera) << each;
    }
  }
}

TEST_F(GameplayKitTest, AGameOverAtTheWheelFreezesTheLevelsLoadsUntilContinue) {
  // Each pair is a level and the entries of `things` that must freeze there.
  for (const auto& [level, loads] : {std::pair{7, std::vector{0, 24, 25, 26}},
                                     {5, std::vector{0, 12, 13, 14, 15, 16, 17}},
                                     {3, std::vector{0}}}) {
    SCOPED_TRACE(level);
    start(level);
    GameController& controller = levelController();
    for (Ref<Object>& thing : controller.things)
      thing = makeObject("Thing").add<RigidBody>().object();
    controller.cars[0] = makeObject("Car").add<RigidBody>().object();
    // Lists the frozen entries, and checks on the way that the car is frozen exactly when any of
    // them is.
    const auto frozen = [&] {
      std::vector<int> entries;
      for (int entry = 0; entry < std::ssize(controller.things); ++entry) {
        if (controller.things[entry]->get<RigidBody>().kinematic()) entries.push_back(entry);
      }
      EXPECT_EQ(controller.cars[0]->get<RigidBody>().kinematic(), !entries.empty());
      return entries;
    };
    game().i = kSecondControls;
    game().gameover = true;
    controller.ShowGameOverDialog();
    // No frame has run since the call, so the freezing must be done within it.
    EXPECT_EQ(frozen(), loads);
    settle();
    driver->press("unlock1");
    driver->wait(0.5f);
    EXPECT_THAT(frozen(), testing::IsEmpty());
  }
}

}  // namespace
}  // namespace wf
