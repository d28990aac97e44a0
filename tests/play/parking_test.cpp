/*
 * Drives the parking levels with the bot and, on level 1, sets the car down at chosen distances
 * and headings to time the bay's reaction. Other tests send the bay its messages directly and
 * compare the counter, cameras, points and props it switches. They share game() and the scene that
 * play() sets up, so play() has to come first.
 */
#include "content/sets/parking/parking.h"

#include "content/kit/fleet.h"
#include "engine/motion/animation.h"
#include "engine/physics/rigid_body.h"
#include "engine/widgets/sprite.h"
#include "game/missions/parking_bay.h"
#include "support/play_test.h"

namespace wf {
namespace {

using testing::ElementsAre;

using ParkingLevel = LevelTest;

TEST_P(ParkingLevel, TheBotParksWithoutTouchingAnything) {
  // Records the name and place of each thing struck, so that a failure says where the car touched.
  // It is added before the bot starts to drive.
  struct Scrapes : Component {
    void onCollisionBegin(const Contact& contact) override {
      struck.push_back(fmt::format("{} at {:.0f}, {:.0f}", contact.other.name(), contact.point.x,
                                   contact.point.z));
    }
    std::vector<std::string> struck;
  };
  play("parking", GetParam(), GetParam() % kPlayerCars);
  const auto& scrapes = namedObject("Player").add<Scrapes>();
  expectBotWins();
  EXPECT_THAT(scrapes.struck, testing::IsEmpty());
}
INSTANTIATE_TEST_SUITE_P(All, ParkingLevel, levelsUpTo(parking::kLevels));

class ParkingTest : public PlayTest {
 protected:
  static checkDistance& bay() { return namedObject("Bay").get<checkDistance>(); }
  /// Stands the car that far short of level 1's bay, which faces heading 0.
  void place(float shortBy, float heading, float seconds) {
    namedObject("Player")
        .setPosition(bay().object().position() - kForward * shortBy)
        .setEuler({0, heading, 0});
    driver->wait(seconds);
  }
};

TEST_F(ParkingTest, TheBarFillsOnlyLinedUpHoldsNearTheBayAndEmptiesAwayFromIt) {
  play("parking", 1);
  place(0, 8, 1);
  EXPECT_FALSE(bay().bar->active());
  // Heading 354 is 6 degrees off and still fills, where 8 degrees did not; 1.5 seconds bring the
  // bar to half. Four units short keeps the fill, and 5.5 units short empties it.
  place(1.6f, 354, 1.5f);
  EXPECT_NEAR(bay().filling->get<Sprite>().clip.width, 0.5f, 0.02f);
  EXPECT_NE(bay().parkingmt[0]->tint, kWhite);
  place(4, 0, 1);
  EXPECT_NEAR(bay().increse, 1, 0.04f);
  place(5.5f, 0, 0.1f);
  EXPECT_EQ(bay().increse, 0);
  EXPECT_EQ(bay().parkingmt[0]->tint, kWhite);
}

TEST_F(ParkingTest, TheWinComesAfterThreeAndAHalfSecondsAndPaysItsBonusOnce) {
  play("parking", 1);
  const float clock = game().timer;
  place(0, 359, 3.4f);
  EXPECT_FALSE(game().gamewin);
  driver->wait(1);
  // In all 4.4 seconds have run off and one bonus of 5 has been added: from 100 the clock would
  // read 100.6. A second bonus would make it 105.6.
  EXPECT_NEAR(game().timer, clock - 4.4f + 5, 0.1f);
  EXPECT_THAT(outcome(), ElementsAre("LevelCompleteDialog"));
}

TEST_F(ParkingTest, TimeCanRunOutInTheBayAndContinueLetsThePlayerFinish) {
  play("parking", 1);
  // Two seconds are fewer than the bay needs, so time runs out while the car is still standing in
  // it.
  game().timer = 2;
  place(0, 0, 6);
  EXPECT_THAT(outcome(), ElementsAre("TimeOverDialog"));
  driver->pressWhenReady("unlock1");
  driver->wait(1);
  expectBotWins();
}

TEST_F(ParkingTest, EachOtherEndingCompletesTheLevel) {
  for (const char* ending : {"wait1", "wait2", "complete", "free", "free1", "free2"}) {
    play("parking", 1);
    Object& prop = makeObject("Prop");
    prop.add<Animation>().add(spinClip({0, 90, 0}));
    bay().anim = {prop};
    bay().object().send(ending);
    EXPECT_THAT(outcome(8), ElementsAre("LevelCompleteDialog")) << ending;
  }
}

TEST_F(ParkingTest, UnhideStepsToEachLevelsNextBay) {
  struct Case {
    int level, count, countAfter, view, prop;
  };
  play("parking", 1);
  // Each row holds the level, the count before and after, the point shown and the prop hidden,
  // with -1 for none. {6, 1, 2, 5, 7} shows point 5 and hides camera 4 and prop 7, so the lists
  // need eight entries.
  for (const Case& row : {Case{3, 1, 1, -1, -1},
                          {4, 3, 2, 1, -1},
                          {6, 1, 2, 5, 7},
                          {8, 1, 2, 3, 5},
                          {8, 2, 3, 4, 6},
                          {9, 2, 3, 4, -1},
                          {10, 1, 2, 1, 1}}) {
    checkDistance& test = bay();
    for (Refs<Object>* list : {&test.camers, &test.points, &test.anim}) {
      list->clear();
      for (int i = 0; i < 8; ++i)
        list->push_back(makeObject("Thing").setActive(list != &test.points));
    }
    game().i_CurrentLevel = row.level;
    game().count = row.count;
    // Held first, so that the release by the message can be seen.
    test.player->get<RigidBody>().setKinematic(true);
    test.object().send("unhide");
    EXPECT_EQ(game().count, row.countAfter) << row.level;
    EXPECT_FALSE(test.player->get<RigidBody>().kinematic());
    for (int i = 0; i < 8; ++i) {
      EXPECT_EQ(test.points[i]->active(), i == row.view) << row.level;
      EXPECT_EQ(test.camers[i]->active(), i != row.view - 1) << row.level;
      EXPECT_EQ(test.anim[i]->active(), i != row.prop) << row.level;
    }
  }
}

}  // namespace
}  // namespace wf
