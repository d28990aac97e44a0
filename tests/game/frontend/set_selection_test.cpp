// The ways into the other mission sets, by touch.
#include "content/kit/gameplay_kit.h"
#include "content/selection/level_pickers.h"
#include "content/selection/vehicle_screens.h"
#include "content/sets/mission_set.h"
#include "engine/services/preferences.h"
#include "game/frontend/unlock_screen.h"
#include "game/state/progress.h"
#include "support/play_test.h"
#include "support/screen_checks.h"

namespace wf {
namespace {

class SetSelectionTest : public PlayTest {
 protected:
  /// Opens scene 1 of a set of the test's own; with a level, as its Next would.
  void open(void (*buildSelection)(), int levels, int upcoming = 0) {
    // Launches only on the first call. Later calls in the same test go on in the running game, so
    // whatever the first visit stored is still there.
    if (!driver) launch({.size = kExtremeScreens[0]});
    // The set is a member because currentSet hands back the chosen object itself, as the chooser
    // test shows by comparing addresses, so it has to outlive this call.
    set = {"trial", "Trial", "", levels, buildSelection, [] { buildGameplayKit({}); }};
    chooseSet(set);
    // With no upcoming level the flag stays down and the level is 1. With one, as in open(build,
    // 12, 9), the flag is up and the level is 9.
    game().nextlevel = upcoming > 0;
    game().i_CurrentLevel = std::max(upcoming, 1);
    loadScene(kSelectionScene);
    driver->wait(0.1f);
  }
  void tap(std::initializer_list<std::string_view> handlers) {
    for (const std::string_view handler : handlers) driver->pressWhenReady(handler);
  }
  int levelStarted() {
    // A scene that does not come within seven seconds fails the test but still returns, so the
    // caller's comparison of levels is reported as well.
    EXPECT_TRUE(driver->waitUntil([] { return world().sceneIndex() == kGameplayScene; }, 7));
    return game().i_CurrentLevel;
  }

  MissionSet set;
};

TEST_F(SetSelectionTest, EveryPickerCopesWithNextAfterTheLastLevelAndLeadsToTheMenu) {
  struct Case {
    void (*build)();
    int levels;
    // An empty start means that tapping the card is enough to begin the level, as on the strip.
    std::string_view start, leave;
    bool tapsCard = false;
  };
  const Case kCases[]{{[] { buildLevelCarousel(); }, 17, "Play", "toMenu", true},
                      {[] { buildLevelStrip(); }, 12, "", "backlevl", true},
                      {[] { buildLevelStrip(); }, 2, "", "backlevl", true},
                      {[] { buildLevelPager(); }, 12, "Play", "backlevl"},
                      {[] { buildItemCarousel(); }, 8, "LoadNextlevel", "backlevel"}};
  // Each picker is opened twice. The first time the level asked for is one past the end, so a set
  // of 17 is opened at 18 and must start 17. The second time it is left by its own way out, which
  // must restore the archery set and lower nextlevel.
  for (const Case& row : kCases) {
    SCOPED_TRACE(row.levels);
    open(row.build, row.levels, row.levels + 1);
    expectButtonsWellPlaced();
    if (row.tapsCard) driver->pressWhenReady("select", row.levels);
    if (!row.start.empty()) tap({row.start});
    EXPECT_EQ(levelStarted(), row.levels);

    open(row.build, row.levels, 2);
    tap({row.leave});
    EXPECT_EQ(currentSet().name, "archery");
    EXPECT_FALSE(game().nextlevel);
  }
}

TEST_F(SetSelectionTest, TheChooserOpensEveryTitledSetWithItsOwnKeys) {
  launch({.size = kExtremeScreens[0]});
  tap({"Accept", "Decline"});
  // Index 0 is passed over, and sets without a title are skipped because no button is expected for
  // them.
  for (int index = 1; index < std::ssize(missionSets()); ++index) {
    if (missionSets()[index].title.empty()) continue;
    game().mode = kBalloonMode;
    tap({"openSets"});
    expectButtonsWellPlaced();
    driver->pressWhenReady("chooseSet", index);
    EXPECT_EQ(&currentSet(), &missionSets()[index]);
    EXPECT_EQ(world().sceneIndex(), kSelectionScene);
    EXPECT_EQ(game().mode, kLevelMode);
    // Level 2 reads as open here and as locked again after Back, though no lock is written in
    // between. The answer must therefore come from keys that belong to the current set.
    EXPECT_FALSE(isLevelLocked(2));

    driver->perform(driver->hands.tap(reachablePoint(namedObject("Back")).value()));
    driver->wait(0.5f);
    EXPECT_TRUE(isLevelLocked(2));
  }
}

TEST_F(SetSelectionTest, TheStripOpensOnTheCurrentLevelAndPlayStartsTheFirstInView) {
  open([] { buildLevelStrip(); }, 12, 9);
  // The first level in view goes from 9 to 10, where next1 disappears as 12 is already showing,
  // and then by two steps back to 8, which Play starts.
  tap({"next1"});
  EXPECT_FALSE(findButton("next1"));
  tap({"back1", "back1", "Play"});
  EXPECT_EQ(levelStarted(), 8);
}

TEST_F(SetSelectionTest, ThePagerWrapsAndOffersPlayExactlyOnOpenLevels) {
  open([] { buildLevelPager(); }, 4);
  for (const int level : {2, 4}) BoolPrefs::SetBool(AppConstants::CHECK_LEVEL_LOCKED(level), true);
  // From level 1, with 2 and 4 locked, the steps visit 2, 3, 2, 3, 4 and then 1 again by wrapping.
  // Backwards there is no wrap: back1 on level 1 leaves for the menu.
  const std::pair<std::string_view, bool> kSteps[]{{"next1", false}, {"next1", true},
                                                   {"back1", false}, {"next1", true},
                                                   {"next1", false}, {"next1", true}};
  for (const auto& [arrow, playable] : kSteps) {
    tap({arrow});
    EXPECT_EQ(findButton("Play").has_value(), playable);
  }
  tap({"back1"});
  EXPECT_EQ(world().sceneIndex(), kMenuScene);
}

TEST_F(SetSelectionTest, TheItemCarouselEndsOnItsSlotsEvenWhenPressedAsItOpens) {
  open([] { buildItemCarousel(); }, 3);
  // This press does not wait for the button, so it lands while the screen is opening. Nothing may
  // be in reach during the move it starts, and the tap below has to wait for that move to end.
  driver->press("nextB");
  EXPECT_THAT(handlersInReach(), testing::IsEmpty());
  tap({"nextB"});
  driver->wait(2);
  // Two presses make two moves of 8 units, which is the third and last slot. An exact comparison
  // is used because the row must end on its slot and not merely near it.
  EXPECT_EQ(namedObject("Item").position().x, -16);
  EXPECT_FALSE(findButton("nextB"));
  EXPECT_FALSE(namedObject("animation3").get<SpriteAnimation>().playing());
  tap({"backb", "LoadNextlevel"});
  EXPECT_EQ(levelStarted(), 2);
}

TEST_F(SetSelectionTest, TheUnlockScreenOpensCarsInOrderOfflineAndRemembers) {
  const auto build = [] { buildLevelCarousel(buildUnlockScreen()); };
  open(build, 24, 5);
  driver->pressWhenReady("select", 5);
  // The third car is asked for while the second is still closed, so it is refused. Going back to
  // open the second first lets the third open after it, and carsno counts from 0, so the third car
  // is 2.
  tap({"Play", "next", "next", "adbutton"});
  expectButtonsWellPlaced();
  EXPECT_TRUE(findObject("Refusal"));
  EXPECT_FALSE(findButton("nextlevel"));
  tap({"back", "adbutton", "next", "adbutton", "nextlevel"});
  EXPECT_EQ(levelStarted(), 5);
  EXPECT_EQ(game().carsno, 2);

  // The scene is built anew without any car being opened again, so nextlevel on the third car can
  // only come from what was stored.
  open(build, 24);
  tap({"select", "Play", "next", "next"});
  EXPECT_TRUE(findButton("nextlevel"));
  tap({"next", "next"});
  EXPECT_FALSE(findButton("nextlevel") || findButton("next"));
}

TEST_F(SetSelectionTest, TheUnlockButtonProbesOnlyForTheNextCarAndOfflineSaysSoForThreeSeconds) {
  open([] { buildLevelCarousel(buildUnlockScreen()); }, 24);
  tap({"select", "Play", "next", "next"});
  // The class keyword is needed where a function named select, such as the POSIX one, hides the
  // type's name.
  class select& garage = namedObject("UnlockScreen").get<class select>();
  garage.object().send("adButton1");
  driver->frame();
  EXPECT_FALSE(garage.adimage->active()) << "the second car is not the next to open";

  // The refusal raised on the third car stays up while stepping back to the second. The probe
  // there must replace it, so that the two notices are never up together.
  garage.object().send("adbutton");
  tap({"back"});
  EXPECT_TRUE(garage.selecterroris->active());
  garage.object().send("adButton1");
  driver->frame();
  EXPECT_TRUE(garage.adimage->active() && !garage.selecterroris->active());
  // The two waits bracket the three seconds: the notice is still up after about 2.8 and gone after
  // about 3.1.
  driver->wait(2.8f);
  EXPECT_TRUE(garage.adimage->active());
  driver->wait(0.3f);
  EXPECT_FALSE(garage.adimage->active());
}

TEST_F(SetSelectionTest, TheShowroomSellsInAnyOrderAndOnlyWhatIsPaidFor) {
  open([] { buildLevelCarousel(buildShowroom()); }, 10);
  addCoins(2000);
  // The fourth car costs more than the 2000 coins held, so Lock changes nothing. With no next in
  // reach it is also the last one.
  tap({"select", "Play", "next", "next", "next", "Lock"});
  EXPECT_EQ(coins(), 2000);
  EXPECT_THAT(handlersInReach(), testing::UnorderedElementsAre("mainsence", "back", "Lock"));

  // The third car takes all 2000 coins while the second stays closed, which the missing selet
  // shows after the last back. Buying, unlike the unlock screen, needs no order.
  tap({"back", "Lock", "back"});
  EXPECT_EQ(coins(), 0);
  EXPECT_EQ(preferences().getInt("carno"), 1);
  EXPECT_EQ(preferences().getInt("carno1"), 1);
  EXPECT_FALSE(findButton("selet"));
  tap({"next", "selet"});
  EXPECT_EQ(levelStarted(), 1);
  EXPECT_EQ(game().carsno, 2);
}

}  // namespace
}  // namespace wf
