/*
 * Rides the ice cream cycle through its levels, first with a bot and then by holding single pads
 * and measuring where the bike ends up. CycleTest::hold presses a pad for a set time and lets the
 * bike settle, while meet drops a trigger onto the bike so that the physics reports the contact.
 * The guide and collider tests write the level, stage and clock flag of the shared game state
 * directly, so the order of those writes and the frames between them matters.
 */
#include "content/sets/cycle/cycle.h"

#include "content/sets/cycle/park.h"
#include "engine/physics/collider.h"
#include "game/missions/ride_goals.h"
#include "support/engine_test.h"
#include "support/play_test.h"

namespace wf {
namespace {

using testing::ElementsAre;

using CycleLevel = LevelTest;

TEST_P(CycleLevel, TheBotServesEachCustomerInAFourSecondCutScene) {
  int framesOfCutScene = 0;
  play("cycle", GetParam()).afterFrame = [&] {
    const bool showing =
        std::ranges::any_of(std::span(game().go_LevelCamera).subspan(1), &Object::active);
    // Frames with a dialog are left out, because a level camera may still be active behind it and
    // would lengthen the count.
    if (!showing || !dialogsOnScreen().empty()) return;
    ++framesOfCutScene;
    EXPECT_FALSE(game().b_IsTimeEnable || findButton("PauseBtnUp") || findButton("moveup"));
  };
  expectBotWins();
  // The last level has three customers, so its scenes should add up to about 12 seconds of frames;
  // the others have one and 4 seconds.
  const int customers = GetParam() == cycle::kLevels ? 3 : 1;
  EXPECT_NEAR(framesOfCutScene * kFrame, 4 * customers, 1.5f);
}
INSTANTIATE_TEST_SUITE_P(All, CycleLevel, levelsUpTo(cycle::kLevels));

class CycleTest : public PlayTest {
 protected:
  static Object& bike() { return namedObject("ice cram cycle"); }
  void hold(const char* pad, float seconds) {
    driver->hands.hold(0, namedObject(pad));
    driver->wait(seconds);
    driver->hands.liftAll();
    driver->wait(0.3f);
  }
  void meet(std::string_view name) {
    makeObject(name, bike().position()).setTag("MissionCollider").add<SphereCollider>().trigger =
        true;
    driver->wait(0.2f);
  }
};

TEST_F(CycleTest, ItRidesTwoUnitsASecondTurnsByTheFrameAndStopsAtTheFence) {
  play("cycle", 1);
  const Vec3 start = bike().position();
  hold("Forward", 2);
  EXPECT_THAT(bike().position(), IsNear(start + kRight * 4.f, 0.15f));
  hold("TurnLeft", 1);
  EXPECT_NEAR(bike().euler().y, 90 - 24, 1.7f);
  // The turn to the left left the bike near 66 degrees. At the same 24 degrees a second, 4.75
  // seconds to the right add 114 and bring it to about 180, and the next ride is long enough to
  // try the fence.
  hold("TurnRight", 4.75f);
  hold("Forward", 6);
  EXPECT_GT(bike().position().z, (cycle::kShore - 5) * cycle::kParkScale);
}

TEST_F(CycleTest, AButtonLetsGoWhenTheFingerSlidesOffOrTheTimeIsOver) {
  play("cycle", 1);
  for (const bool slides : {true, false}) {
    driver->hands.hold(0, namedObject("Forward"));
    driver->wait(0.5f);
    if (slides) driver->hands.move(0, {640, 360});
    if (!slides) game().timer = 1;
    driver->wait(0.3f);
    // The place is read while the finger is still down, so the bike must have stopped because the
    // button let go and not because the finger was lifted.
    const Vec3 place = bike().position();
    driver->hands.liftAll();
    driver->wait(1);
    EXPECT_THAT(bike().position(), IsNear(place, 0.01f));
  }
  ASSERT_THAT(outcome(), ElementsAre("TimeOverDialog"));
  driver->pressWhenReady("unlock1");
  driver->wait(1);
  expectBotWins();
}

TEST_F(CycleTest, TheGuideFollowsLevelAndStageWhileTheClockRuns) {
  struct Case {
    int level, stage;
    const char *pointer, *goal;
  };
  play("cycle", 8);
  // The rows for levels 9 and 10 use this as their pointer, while the game that runs is level 8.
  makeObject("Arrow");
  float heading = 0;
  for (const Case& row : {Case{2, 1, "1", "Collider2"},
                          {8, 1, "1", "Level8"},
                          {8, 2, "1", "Collider81"},
                          {8, 4, "1", "Collider82"},
                          {9, 1, "Arrow", "Collider13"},
                          {9, 3, "Arrow", "Collider15"},
                          {9, 4, "Arrow", "Collider16"},
                          {10, 1, "Arrow", "Collider17"}}) {
    // Each goal made here lies 40 further round than the last, so a pointer still aimed at an
    // earlier one does not pass for right.
    if (!findObject(row.goal)) makeObject(row.goal, headingVector(heading += 40) * 90.f);
    game().i_CurrentLevel = row.level;
    game().i = row.stage;
    const Object& pointer = namedObject(row.pointer);
    const Vec3 wanted = directionOf(namedObject(row.goal).position() - pointer.position());
    // The stopped clock has to come first: once the pointer has been aimed it would match the goal
    // even when it no longer follows.
    for (const bool running : {false, true}) {
      game().b_IsTimeEnable = running;
      driver->frame();
      EXPECT_EQ(glm::distance(pointer.forward(), wanted) < 0.01f, running) << row.goal;
    }
  }
}

TEST_F(CycleTest, OnlyTheLevelsOwnColliderClosesItAndLevelEightsDoesSoAtOnce) {
  play("cycle", 8);
  bike().get<IceCreamRound>().destroy();
  game().b_IsTimeEnable = false;  // The guide has nothing to point at once the root has gone.
  driver->frame();
  // This collider belongs to another level, so Level8 must outlast it; the next one is the level's
  // own and removes it.
  meet("Collider5");
  EXPECT_TRUE(findObject("Level8"));
  meet("Collider8");
  EXPECT_FALSE(findObject("Level8"));
  EXPECT_THAT(outcome(3), ElementsAre("GameCompleteDialog"));
}

}  // namespace
}  // namespace wf
