// The main menu and archery's selection screens, by touch.
#include <climits>

#include "drive/commands.h"
#include "engine/audio/audio_source.h"
#include "engine/motion/particle_system.h"
#include "engine/services/links.h"
#include "engine/services/preferences.h"
#include "game/frontend/level_carousel.h"
#include "game/frontend/menu_effects.h"
#include "game/state/progress.h"
#include "game/state/settings.h"
#include "support/play_test.h"
#include "support/screen_checks.h"

namespace wf {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;
using testing::UnorderedElementsAre;

// Works the screens through the driver's touches. tap waits until its button is ready, so a press
// needs no pause before it. Where a test uses send instead, it reaches a handler directly, even if
// its button is hidden or not yet armed.
class FrontEndTest : public PlayTest {
 protected:
  void tap(std::string_view handler, std::optional<int> item = {}) {
    driver->pressWhenReady(handler, item);
  }
  void enter(Scene scene) {
    loadScene(scene);
    driver->wait(0.1f);
  }
  void openMenu(glm::ivec2 size = {1280, 720}) {
    // Accept answers the privacy notice, and Decline the consent prompt that follows it.
    launch({.size = size});
    tap("Accept");
    tap("Decline");
  }
  void openEnvironments(Mode mode) {
    enter(kSelectionScene);
    tap("modes", mode);
    tap("sele1");
  }
  /// As the level-complete dialog's Next leaves things.
  void returnTo(int level, int environment) {
    // The selection scene takes its starting point from these values, so they must be set before
    // it is entered.
    BoolPrefs::SetBool(AppConstants::CHECK_LEVEL_LOCKED(level), false);
    game().nextlevel = true;
    game().i_CurrentLevel = level;
    game().environment = environment;
    enter(kSelectionScene);
  }
  int centredLevel() {
    for (const VisibleButton& button : visibleButtons()) {
      // 640 is the middle of a window 1280 wide, so this works at that size alone. A result of 0
      // means that no level is centred.
      if (button.handler == "select" && std::abs(button.centre.x - 640) < 1) return button.item;
    }
    return 0;
  }
  /// Presses a button that starts a loading wait, and returns how long the wait was.
  double secondsToLoad(std::string_view handler) {
    tap(handler);
    // Measured in real time from just after the tap. The 2 s before the ad check are part of the
    // result, so the loading wait has to be longer than that.
    const double start = gameTime().realNow;
    driver->wait(2);
    EXPECT_TRUE(bannerShowing() || interstitialShowing());
    driver->waitUntil([] { return world().sceneIndex() == kGameplayScene; });
    return gameTime().realNow - start;
  }
};

TEST_F(FrontEndTest, ThePromptsComeOneAfterTheOtherAndOnlyOnce) {
  launch().wait(1);
  EXPECT_THAT(handlersInReach(), UnorderedElementsAre("OpenUrl", "Accept"));
  tap("OpenUrl");
  EXPECT_THAT(links().opened, ElementsAre(settings::kPrivacyLink));
  EXPECT_FALSE(findButton("Decline"));
  tap("Accept");
  tap("Decline");

  enter(kMenuScene);
  EXPECT_FALSE(findButton("Accept"));
  EXPECT_EQ(findAllNamed("Music").size(), 1u);
  tap("OnPressPrivacy");
  EXPECT_TRUE(findButton("Accept"));
}

TEST_F(FrontEndTest, TheMenuArmsLateAndTheQuitPanelOpensOncePerEscape) {
  openMenu();
  enter(kMenuScene);
  // The button is not armed this soon after the scene opens, so this call does nothing. The tap
  // waits for it, and the single link below proves that only one of the two worked.
  namedObject("MainMenu").send("RateBtnUp");
  tap("RateBtnUp");
  EXPECT_THAT(links().opened, ElementsAre(settings::kStoreLink));

  // The key stays down for 3 s, which must not open the panel again or close it.
  input().post(KeyEvent{Key::kEscape, true});
  driver->wait(3);
  EXPECT_THAT(handlersInReach(), UnorderedElementsAre("quit_Yes", "quit_No"));
  input().post(KeyEvent{Key::kEscape, false});
  tap("quit_No");
  tap("Exit");
  EXPECT_FALSE(display().quitRequested);
  tap("quit_Yes");
  EXPECT_TRUE(display().quitRequested);
}

TEST_F(FrontEndTest, TheKeyThatClosesAFullScreenAdIsSpentOnIt) {
  const auto strikeEscape = [this] {
    answer(*driver, "key escape down");
    answer(*driver, "key escape up");
    driver->wait(1);
  };
  play("archery", 1);
  tap("PauseBtnUp");
  ASSERT_TRUE(interstitialShowing());
  // The ad uses up the key, so the pause dialog beneath it stays open. In the menu below it takes
  // a second Escape to bring up the quit panel.
  strikeEscape();
  EXPECT_FALSE(interstitialShowing());
  EXPECT_THAT(dialogsOnScreen(), ElementsAre("PauseDialog"));

  tap("MenuBtnUp");
  driver->waitUntil([] { return world().sceneIndex() == kMenuScene; });
  ASSERT_TRUE(interstitialShowing());
  strikeEscape();
  EXPECT_FALSE(interstitialShowing());
  EXPECT_THAT(handlersInReach(), Not(Contains("quit_Yes")));
  strikeEscape();
  EXPECT_THAT(handlersInReach(), Contains("quit_Yes"));
}

TEST_F(FrontEndTest, TheWayToALevelFitsEveryScreenAndLeadsBack) {
  // Goes forward to the level list, on the way opening the offer for environment 3 and turning it
  // down, and then back screen by screen to the menu.
  const std::pair<std::string_view, std::optional<int>> kSteps[]{
      {"PlayBtnUp", {}}, {"modes", 1},    {"sele1", {}},
      {"offer", 3},      {"decline", {}}, {"environmentselection", 1},
      {"sele2", {}},     {"select", 1},   {"next1", {}},
      {"backlevl", {}},  {"bacms", {}},   {"baccars", {}}};
  for (const glm::ivec2& size : kExtremeScreens) {
    openMenu(size);
    for (const auto& [handler, item] : kSteps) {
      SCOPED_TRACE(handler);
      tap(handler, item);
      driver->wait(3);
      expectButtonsWellPlaced();
    }
    EXPECT_EQ(world().sceneIndex(), kMenuScene);
  }
}

TEST_F(FrontEndTest, OnlyAnOpenLevelCanBeChosenAndPlayStartsItAfterTheWait) {
  openMenu();
  BoolPrefs::SetBool(AppConstants::CHECK_LEVEL_LOCKED(2), false);
  openEnvironments(kLevelMode);
  tap("environmentselection", 1);
  tap("sele2");
  EXPECT_FALSE(findButton("Play") || findButton("back1"));
  // The choice outlasts paging: two steps further on there is no level to choose, yet Play still
  // starts level 2.
  tap("select", 2);
  tap("next1");
  tap("next1");
  driver->wait(1);
  EXPECT_FALSE(findButton("select"));
  EXPECT_FALSE(bannerShowing());

  EXPECT_NEAR(secondsToLoad("Play"), 6, 0.15);
  EXPECT_EQ(game().i_CurrentLevel, 2);
}

TEST_F(FrontEndTest, AReturnCentresTheNextLevelAndPagingStaysInItsPage) {
  // Level 8 ends environment 1, level 9 opens environment 2 and level 25 ends environment 3, so
  // one arrow is missing at each of them.
  struct Case {
    int level, environment;
    bool back, next;
  };
  openMenu();
  for (const Case& row :
       {Case{2, 1, true, true}, Case{8, 1, true, false}, Case{9, 2, false, true},
        Case{12, 2, true, true}, Case{24, 3, true, true}, Case{25, 3, true, false}}) {
    returnTo(row.level, row.environment);
    EXPECT_EQ(centredLevel(), row.level);
    EXPECT_EQ(findButton("back1").has_value(), row.back) << row.level;
    EXPECT_EQ(findButton("next1").has_value(), row.next) << row.level;
  }
  // Level 25 has no next button, so the handler is called directly and must not move the list.
  // Eight steps back from 25 then end at 17; from a place beyond they would end at 18.
  namedObject("LevelPanel").send("next1");
  for (int step = 0; step < 8; ++step) tap("back1");
  driver->wait(1);
  EXPECT_EQ(centredLevel(), 17);
  EXPECT_EQ(game().d, 1);
}

TEST_F(FrontEndTest, BothArrowsAtOnceLeaveTheCarouselWhole) {
  openMenu();
  // Both fingers land together and lift 0 to 4 frames apart, so the second release meets the first
  // at different moments. Level 4 has neighbours on both sides, so both arrows must be there again
  // at the end.
  for (int lag = 0; lag < 5; ++lag) {
    returnTo(4, 1);
    const Vec2 next = findButton("next1")->centre, back = findButton("back1")->centre;
    driver->hands.down(0, next);
    driver->hands.down(1, back);
    driver->wait(0.2f);
    driver->hands.lift(0);
    driver->wait(lag * Driver::kFrameSeconds);
    driver->hands.lift(1);
    driver->wait(1);
    EXPECT_EQ(centredLevel(), 4) << lag;
    EXPECT_TRUE(findButton("next1") && findButton("back1")) << lag;
  }
}

TEST_F(FrontEndTest, TheUnlockAnimationRunsThroughTheFramesOfItsLevel) {
  openMenu();
  for (const auto& [level, lastFrame] : {std::pair{3, 8}, std::pair{4, 13}}) {
    returnTo(level, 1);
    auto& carousel = namedObject("LevelPanel").get<levelselection>();
    for (int frame = 0; frame < 41; ++frame)
      carousel.Glow.push_back(makeObject("Glow").setActive(false));
    Object& sparkle = makeObject("Sparkle");
    sparkle.add<ParticleSystem>();
    sparkle.add<AudioSource>();
    carousel.part.assign(9, sparkle);
    auto& pulse = carousel.levels[level - 1]->add<ScaleBtnEffect>();
    // Switched off first, so that the check at the end can tell that glow switched it on.
    pulse.setEnabled(false);

    carousel.glow();
    driver->wait(4);
    // The 41 frames share one name and start inactive. When the animation is over, one is left
    // showing: frame 8 for level 3, frame 13 for level 4.
    EXPECT_THAT(findAllNamed("Glow"), ElementsAre(carousel.Glow[lastFrame]));
    EXPECT_TRUE(pulse.enabled());
  }
}

TEST_F(FrontEndTest, AnEnvironmentCostsItsExactPriceOnceAndWorksAtOnce) {
  openMenu();
  // The price is 1000: with 999 coins the purchase is refused and nothing is taken, and one coin
  // more pays it exactly and leaves 0.
  addCoins(999);
  openEnvironments(kChallengeMode);
  EXPECT_FALSE(findButton("environmentselection", 2));
  tap("offer", 2);
  tap("unloc");
  EXPECT_TRUE(findObject("Refusal"));
  EXPECT_EQ(coins(), 999);

  addCoins(1);
  tap("unloc");
  EXPECT_EQ(coins(), 0);
  // The stored keys count from 0, so environment 2 is kept as environment1.
  EXPECT_EQ(preferences().getInt("environment1"), 1);
  addCoins(1000);
  // A repeated unlock of an environment already owned must leave the coins alone.
  namedObject("ModeSelection").send("unloc");
  EXPECT_EQ(coins(), 1000);

  tap("environmentselection", 1);
  tap("environmentselection", 2);
  // This mode goes from the environment straight to loading, without a level list, and environment
  // 2 stands for level 27. The later of the two taps above decides.
  EXPECT_NEAR(secondsToLoad("sele2"), 6.9, 0.15);
  EXPECT_EQ(game().i_CurrentLevel, 27);
  EXPECT_EQ(game().mode, kChallengeMode);
}

TEST_F(FrontEndTest, TheMountainsCanBeBoughtFirstForBalloons) {
  openMenu();
  addCoins(3000);
  openEnvironments(kBalloonMode);
  tap("offer", 3);
  tap("unloc");
  secondsToLoad("sele2");
  EXPECT_EQ(game().i_CurrentLevel, 28);
  EXPECT_EQ(game().mode, kBalloonMode);
  // Environment 3 was bought while environment 2 stayed locked, so the order of purchase is free.
  EXPECT_FALSE(preferences().has("environment1"));
}

TEST_F(FrontEndTest, AnyStoredValueGivesAWayIntoLevelOne) {
  // The values are the two ends of the int range, a plain 1, and text under keys that elsewhere
  // hold numbers. None of them may block the way to level 1.
  const std::variant<int, std::string> kValues[]{INT_MIN, INT_MAX, 1, "many"};
  for (const auto& value : kValues) {
    launch();
    for (const char* key :
         {"Dollars", "environment1", "environment2", "LEVEL_1_LOCKED", "LEVEL_2_LOCKED",
          "first_time_lock_items", "PrivacyPolicy", "ConsentSet", "levelunlock"}) {
      if (const int* number = std::get_if<int>(&value)) {
        preferences().setInt(key, *number);
      } else {
        preferences().setString(key, std::get<std::string>(value));
      }
    }
    enter(kMenuScene);
    // How many prompts appear depends on the stored values, so up to two are accepted and the loop
    // ends early when none is showing.
    for (int prompt = 0; prompt < 2 && findButton("Accept"); ++prompt) tap("Accept");
    tap("PlayBtnUp");
    tap("modes", kLevelMode);
    tap("sele1");
    tap("environmentselection", 1);
    for (const char* handler : {"sele2", "next1", "back1"}) tap(handler);
    tap("select", 1);
    EXPECT_THAT(handlersInReach(), Contains("Play"));
  }
}

}  // namespace
}  // namespace wf
