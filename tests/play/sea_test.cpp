/*
 * Plays the sea levels with the bot, then tests arrivals, the ship's two panels, gunnery, the cut
 * scene, the jet ski and the level map one at a time. Buttons and keys go through the driver and
 * the input queue, while ships and shells are placed directly. The button toop1 leads to the
 * cannon and ship1 back to the helm, and whether a shell does damage can depend on the panel in
 * use. Tests force a time over by writing game().timer and raise it again after Continue.
 */
#include "content/sets/sea/sea.h"

#include "content/sets/mission_set.h"
#include "engine/audio/audio_source.h"
#include "engine/motion/path_follower.h"
#include "engine/physics/physics.h"
#include "engine/widgets/slider.h"
#include "game/frontend/level_map.h"
#include "game/missions/jet_ski_stunt.h"
#include "game/missions/ship_battle.h"
#include "game/missions/ship_endings.h"
#include "game/missions/ship_guns.h"
#include "game/vehicles/ship_controls.h"
#include "support/engine_test.h"
#include "support/play_test.h"
#include "support/screen_checks.h"

namespace wf {
namespace {

using testing::ElementsAre;

using SeaLevel = LevelTest;

TEST_P(SeaLevel, TheBotWins) {
  play("sea", GetParam());
  expectBotWins();
}
INSTANTIATE_TEST_SUITE_P(All, SeaLevel, levelsUpTo(sea::kLevels));

class SeaTest : public PlayTest {
 protected:
  static Object& ship() { return namedObject("Player"); }
  static Slider& throttle() { return namedObject("Throttle").get<Slider>(); }

  /// Lets one of the player's shells fall on a place.
  Ref<Object> shell(Vec3 place) {
    // Starts 9 units up and falls at 40 a second, so it arrives after about 0.23 seconds, inside
    // the 0.4 waited. The Ref returned tests false once the shell is gone.
    const Ref<Object> falling =
        spawn(namedObject("Muzzle").get<ShipCannon>().shell, place + kUp * 9.f);
    falling->get<RigidBody>().velocity = -kUp * 40.f;
    driver->wait(0.4f);
    return falling;
  }
  void hit(int target) { shell(namedObject(kTargetShips[target].name).position()); }
  void continueAndWin() {
    driver->pressWhenReady("unlock1");
    driver->wait(0.5f);
    game().timer = 150;
    expectBotWins();
  }
};

TEST_F(SeaTest, AnArrivalCountsFromItsLevelsRadiusAndPaysOnce) {
  for (const auto& [level, radius] : {std::pair(1, 30.f), {6, 45.f}, {9, 55.f}}) {
    play("sea", level);
    // Kinematic, so that no force pushes the ship off the distance being tested, where 0.01
    // decides the result.
    ship().get<RigidBody>().setKinematic(true);
    const auto lieAt = [&](float distance) {
      ship().setPosition(namedObject("Marker").position() + kRight * distance);
      driver->frame();
    };
    lieAt(radius + 0.01f);
    EXPECT_FALSE(game().gamewin) << level;
    const float clock = game().timer;
    lieAt(radius);
    driver->wait(3.8f);
    // The bonus of 5 has come in once while 3.8 seconds ran off; a second would put the clock 5
    // too high.
    EXPECT_NEAR(game().timer, clock + 5 - 3.8f, 0.1f) << level;
    EXPECT_TRUE(namedObject("PilotBoat").get<RigidBody>().kinematic());
    EXPECT_THAT(handlersInReach(), testing::IsEmpty());
    EXPECT_THAT(outcome(3), ElementsAre("LevelCompleteDialog"));
  }
}

TEST_F(SeaTest, TheThrottleKeepsToItsEndsAndTheShipSailsAgainAfterTheCannon) {
  play("sea", 7);
  for (const auto& [set, kept] : {std::pair(0.05f, 0.1f), {0.5f, 0.5f}, {0.8f, 0.75f}}) {
    throttle().value = set;
    driver->frame();
    EXPECT_EQ(throttle().value, kept);
  }
  driver->wait(2);
  driver->press("toop1");
  EXPECT_EQ(throttle().value, 0.35f);
  EXPECT_FALSE(reachablePoint(throttle().object()));
  EXPECT_THAT(namedObject("Gunner").position(), IsNear(namedObject("GunnersPlace").position()));
  const Vec3 anchorage = ship().position();

  // A finger that slides off a button must not leave the gun swinging.
  driver->hands.hold(0, namedObject("Aim right"));
  // One second of turning gives about 25 degrees. The second after the finger has slid off must
  // add nothing, or the angle would leave the 3 degrees allowed.
  driver->wait(1);
  driver->hands.move(0, {640, 300});
  driver->wait(1);
  EXPECT_NEAR(angleBetween(ship().euler().y, namedObject("Muzzle").euler().y), 25, 3);
  EXPECT_THAT(ship().position(), IsNear(anchorage));

  driver->press("ship1");
  input().post(KeyEvent{Key::kUp, true});
  driver->wait(3);
  EXPECT_GT(glm::distance(ship().position(), anchorage), 8);
}

TEST_F(SeaTest, AShellDoesNoDamageFromTheHelmAndThreeFromTheCannonSinkAShip) {
  play("sea", 10);
  EXPECT_FALSE(shell({0, kSeaLevel, -100}));
  // Both hits come while the helm is in use and must cost nothing: below, the first hit on each
  // ship from the cannon still leaves 0.6 of the bar.
  hit(0);
  hit(1);
  EXPECT_FALSE(ship().get<RigidBody>().kinematic());
  driver->press("toop1");
  for (const int target : {1, 0}) {
    // Each hit takes 0.4, and the third stops at 0 instead of going to -0.2.
    for (const float left : {0.6f, 0.2f, 0.f}) {
      hit(target);
      EXPECT_NEAR(shiphealth::of(kTargetShips[target]).bar->fill(), left, 1e-5f);
    }
    EXPECT_FALSE(game().gamewin);
    hit(target);  // It passes through the wreck.
    driver->wait(0.3f);
    // Target 1 goes first, so enemy reads 1 and then 2; the win follows with the second wreck.
    EXPECT_EQ(game().enemy, 2 - target);
    EXPECT_EQ(game().gamewin, target == 0);
  }
  EXPECT_THAT(outcome(), ElementsAre("LevelCompleteDialog"));
}

TEST_F(SeaTest, TheRaidersSinkAShipThatLiesStillAndContinueRepairsItAtEitherPanel) {
  for (const bool atCannon : {false, true}) {
    play("sea", 10);
    ship().setPosition({10, kSeaLevel, 148});
    // Two enemy shells use up this much health, so the end comes soon.
    game().playerhealth = 2 * EnemyShell::kDamage;
    if (atCannon) driver->press("toop1");
    const std::vector<std::string> controls = handlersInReach();
    EXPECT_THAT(outcome(90), ElementsAre("GameOverDialog"));
    driver->pressWhenReady("unlock1");
    driver->wait(0.3f);
    EXPECT_GT(game().playerhealth, 0.7f);
    EXPECT_EQ(handlersInReach(), controls);
    EXPECT_EQ(reachablePoint(throttle().object()).has_value(), !atCannon);
    expectBotWins();
  }
}

TEST_F(SeaTest, OneHitFromEitherPanelStartsTheCutSceneAndTheSoundComesBackWithTheControls) {
  for (const bool atCannon : {false, true}) {
    play("sea", 2);
    if (atCannon) driver->press("toop1");
    const float clock = game().timer;
    hit(0);
    EXPECT_TRUE(game().gamewin);
    EXPECT_NEAR(game().timer, clock + 5 - 0.4f, 0.1f);
    // Counting hit()'s own 0.4, the cut scene is running at 7.4 seconds and over at 9.4, when
    // gamewin is false again because the last leg has still to be sailed.
    driver->wait(7);
    EXPECT_TRUE(findObject("CutScene") && audioPaused());
    EXPECT_THAT(handlersInReach(), testing::IsEmpty());
    driver->wait(2);
    EXPECT_FALSE(audioPaused());
    EXPECT_TRUE(findObject("Launch") && reachablePoint(throttle().object()));
    EXPECT_FALSE(findButton("toop1") || findButton("ship1") || game().gamewin);
  }
}

TEST_F(SeaTest, TimeThatRunsOutInTheCutSceneLeavesTheLastLegToBeSailed) {
  play("sea", 2);
  hit(0);
  // Written after the hit, which adds its bonus at once, so the four seconds are all that is left.
  game().timer = 4;
  EXPECT_THAT(outcome(), ElementsAre("TimeOverDialog"));
  driver->wait(8);
  EXPECT_FALSE(findObject("Launch"));
  driver->pressWhenReady("unlock1");
  driver->wait(3);
  EXPECT_THAT(dialogsOnScreen(), testing::IsEmpty());
  game().timer = 150;
  expectBotWins();
}

TEST_F(SeaTest, EachKindOfLevelCanRunOutOfTimeAndBeWonAfterContinue) {
  for (const int level : {1, 3, 7, 11}) {
    SCOPED_TRACE(level);
    play("sea", level);
    game().timer = 1;
    EXPECT_THAT(outcome(), ElementsAre("TimeOverDialog"));
    continueAndWin();
  }
}

TEST_F(SeaTest, EvenACrawlUpTheRampEndsInASlowJumpADiveAndOrdinaryPlay) {
  play("sea", 3);
  Object& jetSki = namedObject("JETSKI");
  const auto seaIsOpen = [] { return namedObject("Tile4").get<BoxCollider>().trigger; };
  jetSki.setPosition(namedObject("Deck").position() - kForward * 2.f);
  input().post(KeyEvent{Key::kUp, true});
  // Ends the test if no jump starts, since the dive and the landing below depend on it.
  ASSERT_TRUE(driver->waitUntil([] { return gameTime().scale == 0.2f; }, 5));
  input().post(KeyEvent{Key::kUp, false});
  EXPECT_TRUE(findObject("CameraX"));

  EXPECT_TRUE(driver->waitUntil([&] { return std::abs(jetSki.euler().x - 40) < 3; }, 8));
  ASSERT_TRUE(driver->waitUntil([&] { return jetSki.position().y < kSeaLevel; }, 8));
  EXPECT_EQ(gameTime().scale, 1);
  // As a trigger the tile lets the diving jet ski through; three seconds later it is solid again
  // and the jet ski floats at sea level.
  EXPECT_TRUE(seaIsOpen());
  driver->frame();
  EXPECT_THAT(flat(namedObject("Dome").position()), IsNear(flat(jetSki.position()), 2));

  driver->wait(3);
  EXPECT_FALSE(seaIsOpen() || findObject("CameraX"));
  EXPECT_NEAR(jetSki.position().y, kSeaLevel, 0.2f);
  EXPECT_EQ(game().rings_collected, 1);
}

TEST_F(SeaTest, AJetSkiThatRamsAnIslandStaysAfloatAndOffIt) {
  constexpr Vec3 kIsland{85, kSeaLevel, -50};
  play("sea", 3);
  Object& jetSki = namedObject("JETSKI");
  input().post(KeyEvent{Key::kUp, true});
  // Each offset is less than 25, so a straight course from 60 units off at 23 a second would enter
  // the forbidden circle within the 4 seconds.
  for (const float aside : {0, 9, 17, 23}) {
    jetSki.setPosition(kIsland + Vec3(aside, 0, -60)).setRotation({});
    jetSki.get<RigidBody>().velocity = kForward * 23.f;
    EXPECT_FALSE(driver->waitUntil(
        [&] {
          return glm::distance(jetSki.position(), kIsland) < 25 ||
                 std::abs(jetSki.position().y - kSeaLevel) > 1.5f;
        },
        4))
        << aside;
  }
}

TEST_F(SeaTest, TheMapsBoatMoorsAtLevelsEightToTwelveAndEveryLevelStartsWhereverItIs) {
  launch({.size = kExtremeScreens[0]});
  chooseSet(*findMissionSet("sea"));
  for (const auto& [current, chosen] : {std::pair(7, 12), {8, 1}, {10, 11}, {12, 3}, {13, 8}}) {
    SCOPED_TRACE(current);
    game().i_CurrentLevel = current;
    loadScene(kSelectionScene);
    driver->wait(25);
    const boatmove& map = namedObject("LevelMap").get<boatmove>();
    const bool moors = current >= 8 && current <= 12;
    EXPECT_EQ(map.boat->get<PathFollower>().paused(), moors);
    for (int entry = 0; entry < map.locked.count(); ++entry) {
      // From 8 to 12, entries up to current - 2 are unlocked and the last of them is tweened: at
      // 10 that is 0 to 8, with 8 moving. Outside that range all the locks stay.
      EXPECT_EQ(map.locked[entry]->active(), !moors || entry > current - 2) << entry;
      EXPECT_EQ(isTweening(*map.levels[entry]), moors && entry == current - 2) << entry;
    }
    expectButtonsWellPlaced();
    EXPECT_EQ(std::ranges::count(handlersInReach(), "select"), sea::kLevels);
    // A level can be chosen whatever its lock shows, such as 12 while the map stands at 7.
    driver->press("select", chosen);
    EXPECT_EQ(world().sceneIndex(), kGameplayScene);
    EXPECT_EQ(game().i_CurrentLevel, chosen);
  }
}

}  // namespace
}  // namespace wf
