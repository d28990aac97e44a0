/*
 * Drives the derby levels to a win with a bot, then tries each rule of the fights and hazards on
 * its own. DerbyTest::enter and strike skip the physics and hand the player's components a trigger
 * or collision with a fresh object, so its tag alone picks the reaction. The tests read the
 * results from the shared game state, from the effects that become active and from the dialog that
 * opens. Several of them end by pressing Continue and letting the bot win, which shows that the
 * level can still be finished.
 */
#include "content/sets/derby/derby.h"

#include "content/kit/fleet.h"
#include "engine/motion/car_driver.h"
#include "engine/motion/path_follower.h"
#include "engine/physics/physics.h"
#include "engine/widgets/text.h"
#include "game/combat/duel.h"
#include "game/combat/endings.h"
#include "game/combat/hazards.h"
#include "game/combat/opponents.h"
#include "game/scenery/zones.h"
#include "support/play_test.h"

namespace wf {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using DerbyLevel = LevelTest;

TEST_P(DerbyLevel, TheBotWins) {
  play("derby", GetParam());
  expectBotWins();
}
INSTANTIATE_TEST_SUITE_P(All, DerbyLevel, levelsUpTo(derby::kLevels));

TEST(DerbyBriefing, CountsEachDuelsRivalsAsAPersonWould) {
  const std::string both = "Ram both rivals until they are wrecks.",
                    three = "Ram all 3 rivals until they are wrecks.",
                    four = "Ram all 4 rivals until they are wrecks.";
  // Two rivals are called both, and from three on the number is written as a digit. Levels with
  // the same number of rivals share a sentence.
  const std::pair<int, std::string> goals[] = {{1, "Ram your rival until it is a wreck."},
                                               {2, both},
                                               {4, both},
                                               {5, three},
                                               {7, three},
                                               {8, four},
                                               {10, four},
                                               {12, "Ram all 5 rivals until they are wrecks."}};
  for (const auto& [level, goal] : goals) {
    ASSERT_TRUE(duelOf(level)) << level;
    EXPECT_EQ(derby::duelGoal(duelOf(level)->rivals), goal) << level;
  }
}

class DerbyTest : public PlayTest {
 protected:
  static Object& player() { return namedObject("Player"); }
  static void enter(std::string_view tag) {
    player().notify(&Component::onTriggerEnter, makeObject("Zone").setTag(tag));
  }
  static void strike(std::string_view tag) {
    Object& other = makeObject("Obstacle").setTag(tag);
    player().notify(&Component::onCollisionBegin, Contact{other, other});
  }
  /// Lets the bot drive until it is that near to a thing.
  void driveUpTo(const Object& thing, float distance) {
    // The bot drives a second at a time, so the car may end up nearer than asked. The loop also
    // ends when play does, or a lost game would keep it going for good.
    while (glm::distance(player().position(), thing.position()) > distance && game().inPlay()) {
      driver->autoplay(1);
    }
  }
  void expectOneGameOverThenAWin() {
    EXPECT_THAT(outcome(), ElementsAre("GameOverDialog"));
    driver->pressWhenReady("unlock1");
    // The wait gives a second game over time to open; none may, so one mishap costs one Continue.
    driver->wait(6);
    EXPECT_THAT(dialogsOnScreen(), IsEmpty());
    expectBotWins();
  }
};

TEST_F(DerbyTest, EveryBriefingIsTitledWithItsNumberAndAName) {
  for (int level = 1; level <= derby::kLevels; ++level) {
    launch({.set = "derby", .level = level});
    const std::string title = namedObject("Card").findBelow<Text>().front()->text();
    EXPECT_THAT(title, testing::MatchesRegex(fmt::format("{}\\. [A-Z][a-z' ]+", level)));
  }
}

TEST_F(DerbyTest, TheIntroHoldsEveryCarAndTheWinRunsItsCourseBeforeTheDialog) {
  play("derby", 1);
  const auto& director = namedObject("WinPoint").get<moveup>();
  const Ref<Object> rival = findTagged("enemy1");
  // The two waits bracket the end of the intro: after four seconds the cars are still held and no
  // button shows, after six the rival is driving.
  driver->wait(4);
  EXPECT_TRUE(player().get<RigidBody>().kinematic() && rival->get<RigidBody>().kinematic());
  EXPECT_THAT(visibleButtons(), IsEmpty());
  driver->wait(2);
  EXPECT_TRUE(findButton("PauseBtnUp") && !director.camer->active());
  EXPECT_GT(rival->get<CarController>().speedMph(), 1);

  // Four rams wreck the only rival. The wait after them stops short of the dialog, so that the
  // closing camera and arrow are seen at work before it opens.
  for (int ram = 0; ram < 4; ++ram) player().findBelow<enemyhealth>()[0]->onTriggerEnter(*rival);
  driver->wait(4.8f);
  EXPECT_TRUE(director.arrow->active() && director.camer->active() && !rival->active());
  EXPECT_THAT(visibleButtons(), IsEmpty());
  EXPECT_THAT(outcome(), ElementsAre("LevelCompleteDialog"));
}

TEST_F(DerbyTest, ARivalBurnsByItsLevelsRuleAndFallsToTheFourthRam) {
  // The rival is counted from zero while its tag counts from one, so rival 1 is enemy2. The entry
  // is the place of its fire in the list, and burnsAfter is the ram at which that fire must light.
  struct Case {
    int level, rival, entry, burnsAfter;
  };
  for (const Case& row : {Case{2, 1, 2, 3}, {4, 0, 3, 4}, {8, 2, 13, 3}, {12, 4, 23, 3}}) {
    play("derby", row.level).wait(5);
    enemyhealth& rams = *player().findBelow<enemyhealth>()[0];
    // With the collider off, only the calls below count as rams, so the count stays exact.
    rams.object().get<Collider>().setEnabled(false);
    Object& rival = *findTagged(fmt::format("enemy{}", row.rival + 1));
    for (int ram = 1; ram <= 5; ++ram) {
      rams.onTriggerEnter(rival);
      driver->frame();
      EXPECT_EQ(rams.fire[row.entry]->active(), ram >= row.burnsAfter) << row.level;
      // The fifth ram hits a rival that is already beaten and must not add it to the count again.
      EXPECT_EQ(game().enemy, ram >= 4) << row.level;
    }
    EXPECT_TRUE(rival.get<RigidBody>().kinematic() && rival.active());
    // The wreck stays in sight at first and is gone after this wait. The level has other rivals
    // left, so it is not yet won.
    driver->wait(3);
    EXPECT_FALSE(rival.active() || game().gamewin);
  }
}

TEST_F(DerbyTest, OtherCarsHurtBySpeedAndLevel) {
  struct Case {
    int level;
    float speed, damage;
  };
  play("derby", 1);
  PlayerHealth& plough = *world().findAll<PlayerHealth>()[0];
  // Speeds 13 and 14 lie on either side of the limit where the damage steps up, and levels 7 and 8
  // on either side of the change to milder blows.
  for (const Case& row : {Case{7, 13, 0.1f}, {7, 14, 0.2f}, {8, 13, 0.0675f}, {8, 14, 0.125f}}) {
    game().i_CurrentLevel = row.level;
    // The bar is filled again for each row so that the damage does not add up: a blow of 0.1 must
    // leave 0.9.
    game().barfilling = 1;
    plough.aicar->get<RigidBody>().velocity = plough.aicar->forward() * row.speed;
    plough.onTriggerEnter(player());
    EXPECT_FLOAT_EQ(plough.bar->get<Sprite>().clip.width, 1 - row.damage);
  }
}

TEST_F(DerbyTest, RivalsBatterAPlayerWhoSitsStillAndContinueRepairsTheCar) {
  play("derby", 2);
  // Without its ram the player's car cannot wreck a rival, so the game can end only against it.
  player().findBelow<enemyhealth>()[0]->object().setActive(false);
  EXPECT_THAT(outcome(170), ElementsAre("GameOverDialog"));
  driver->pressWhenReady("unlock1");
  driver->wait(0.3f);
  EXPECT_TRUE(game().inPlay());
  EXPECT_GT(game().barfilling, 0.7f);
}

TEST_F(DerbyTest, TheFourthKnockWrecksTheStuntCarOnceAndAZoneDoesItSlowly) {
  for (const bool zone : {false, true}) {
    play("derby", 3);
    const damager& wear = player().get<damager>();
    // The first three tags knock the car and the last must not: three quarters of the bar are gone
    // and one is left for the fourth knock.
    for (const char* tag : {"force", "Head", "down", "harmless"}) strike(tag);
    EXPECT_TRUE(wear.barprogress == 0.25f && game().inPlay());
    zone ? enter("up") : strike("Head");
    driver->wait(2.8f);
    EXPECT_EQ(game().popcheck, zone ? 0 : 1);
    EXPECT_TRUE(wear.fire->active() == zone && wear.man->active() != zone);
    // The car is already wrecked or burning here, so this further zone must not bring a second
    // game over.
    enter("up");
    expectOneGameOverThenAWin();
  }
}

TEST_F(DerbyTest, FireBuysTheSecondsThatItBurnsFor) {
  play("derby", 6);
  game().timer = 2;
  player().setPosition(findTagged("fire")->position());
  driver->wait(0.2f);
  enter("fire");
  // Two seconds less the 0.2 waited leave 1.8, and the fire adds 7 to make 8.8.
  EXPECT_NEAR(game().timer, 8.8f, 0.05f);
  EXPECT_TRUE(player().get<fires>().fir[0]->active());
  EXPECT_THAT(visibleButtons(), IsEmpty());
  driver->wait(4.5f);
  // With plenty of time left, the dialog that follows must come from the fire and not from the
  // clock.
  game().timer = 200;
  expectOneGameOverThenAWin();
}

TEST_F(DerbyTest, TheGuardCatchesWhoeverStopsInHisYard) {
  play("derby", 9);
  driveUpTo(namedObject("Guard"), 20);
  // The bot no longer steers after driveUpTo, so the car comes to a stop in the yard by itself.
  ASSERT_TRUE(driver->waitUntil([] { return game().falling; }));
  EXPECT_TRUE(player().get<RigidBody>().kinematic());
  expectOneGameOverThenAWin();
}

TEST_F(DerbyTest, ALorryEndsTheGameButNotAWin) {
  play("derby", 11);
  const Object& crossing = namedObject("LorryCrossing");
  driveUpTo(crossing, 12);
  player().setPosition(crossing.toWorld({0, 0, 36})).get<RigidBody>().velocity = {};
  expectOneGameOverThenAWin();
  // The level has been won by now, so the blow must leave the dialog of the win in place.
  strike("TrafficCar");
  driver->wait(2);
  EXPECT_THAT(dialogsOnScreen(), ElementsAre("LevelCompleteDialog"));
}

TEST_F(DerbyTest, StoppingOnTheBridgeIsAFallThatMoreTimeDoesNotUndo) {
  for (const bool timeOver : {false, true}) {
    play("derby", 3);
    player().setPosition(world().findAll<Bridg>()[0]->object().position());
    // In the second round the clock runs out while the car stands on the bridge; Continue gives
    // more time, but the fall must still end the level.
    if (timeOver) {
      game().timer = 1;
      driver->wait(6);
      driver->pressWhenReady("unlock1");
      driver->wait(1);
    }
    EXPECT_THAT(outcome(), ElementsAre("LevelOverDialog"));
  }
}

TEST_F(DerbyTest, GravityComesBackToACarThatStallsInAWeightlessGap) {
  play("derby", 9);
  const Object& gate = *findTagged("force");
  driveUpTo(gate, 20);
  // Taking away all speed leaves the car inside the gap, where it cannot roll out to get its
  // gravity back.
  player().setPosition(gate.position()).get<RigidBody>().velocity = {};
  driver->wait(0.2f);
  EXPECT_FALSE(player().get<RigidBody>().useGravity);
  EXPECT_TRUE(driver->waitUntil([] { return player().get<RigidBody>().useGravity; }));
}

TEST_F(DerbyTest, AJumpRaisesItsLevelsLinesForTwoSeconds) {
  using Heights = std::array<float, 3>;
  struct Case {
    int level;
    Heights up, down;
  };
  play("derby", 6);
  damager& wear = player().get<damager>();
  // The car is held still, so that the lines move for the jumps announced below and not for any
  // that it would drive into.
  player().get<RigidBody>().setKinematic(true);
  wear.line2 = makeObject("Line", kUp * 2.f);
  const auto heights = [&] {
    return Heights{wear.line->localPosition().y, wear.line1->localPosition().y,
                   wear.line2->localPosition().y};
  };
  // Level 6 raises the first two lines, level 3 the first alone and level 10 the third alone. The
  // row for level 10 has to come last, since its line settles at 2.03 and the rows before it
  // expect 2.
  for (const Case& row : {Case{6, {-7.56f, -7.5f, 2}, {-9.33f, -9.26f, 2}},
                          {3, {-7.56f, -9.26f, 2}, {-9.33f, -9.26f, 2}},
                          {10, {-9.33f, -9.26f, 4.5f}, {-9.33f, -9.26f, 2.03f}}}) {
    game().i_CurrentLevel = row.level;
    enter("jump");
    // After 1.8 seconds the lines are still up and after 3.3 they are down again, which brackets
    // the two seconds.
    driver->wait(1.8f);
    EXPECT_THAT(heights(), testing::Pointwise(testing::FloatEq(), row.up));
    driver->wait(1.5f);
    EXPECT_THAT(heights(), testing::Pointwise(testing::FloatEq(), row.down));
  }
}

TEST_F(DerbyTest, TheMarshalWaitsWhileTheCarIsClose) {
  play("derby", 3);
  const Object& marshal = namedObject("Marshal");
  // The limit lies between the two gaps. The near one comes first, so the second round also shows
  // that the marshal walks on once the car has drawn back.
  for (const auto& [gap, waits] : {std::pair{2.2f, true}, {2.6f, false}}) {
    player().setPosition(marshal.position() - kForward * gap);
    driver->wait(0.1f);
    EXPECT_EQ(marshal.get<PathFollower>().paused(), waits);
  }
}

}  // namespace
}  // namespace wf
