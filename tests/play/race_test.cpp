/*
 * Runs the race levels with the bot, then sets up single moments by moving the rider, shortening
 * the clock or editing the stored names. Helpers look objects up by name in the current scene, so
 * they still work after a reload. The name board draws on Ranking_list::shared() and the
 * preferences, both of which outlive a scene, so the tests change them and then load the selection
 * scene again.
 */
#include "content/sets/race/race.h"

#include "content/sets/mission_set.h"
#include "content/sets/race/tracks.h"
#include "engine/motion/particle_system.h"
#include "engine/physics/rigid_body.h"
#include "engine/services/preferences.h"
#include "game/frontend/name_entry.h"
#include "game/missions/course_goals.h"
#include "support/engine_test.h"
#include "support/play_test.h"
#include "support/screen_checks.h"

namespace wf {
namespace {

using testing::ElementsAre;

std::string textOf(std::string_view name) { return namedObject(name).get<Text>().text(); }
const RaceJudge& judge() { return namedObject("Circuit").get<RaceJudge>(); }
bool confettiShows() { return namedObject("Confetti").get<ParticleSystem>().enabled(); }

using RaceLevel = LevelTest;

TEST_P(RaceLevel, TheBotWinsFromRivalsWhoAreOnTheirLastLapToo) {
  play("race", GetParam());
  expectBotWins();
  EXPECT_TRUE(confettiShows());
  EXPECT_EQ(Ranking_list::shared().NAMES_[0], "You");
  // Every entrant must be past the middle of the last lap when the player wins; with 3 laps that
  // is more than 2.5 lengths of the track.
  for (const RaceJudge::Entrant& entrant : judge().entrants) {
    EXPECT_GT(entrant.progress / judge().track.length(), judge().laps - 0.5f) << entrant.name;
  }
}
INSTANTIATE_TEST_SUITE_P(All, RaceLevel, levelsUpTo(race::kLevels));

class RaceTest : public PlayTest {
 protected:
  static Object& player() { return namedObject("Player"); }
  void put(Vec3 place) {
    player().setPosition(flat(place));
    driver->wait(0.2f);
  }
  void openBoard() {
    launch({.size = kExtremeScreens[0]});
    chooseSet(*findMissionSet("race"));
    reopenBoard();
  }
  void reopenBoard() {
    loadScene(kSelectionScene);
    driver->wait(0.1f);
  }
};

TEST_F(RaceTest, ARivalWhoFinishesFirstEndsTheRaceAndCrossingTheLineEarlyWinsNothing) {
  play("race", 1);
  put(namedObject("FinishLine").position() - kForward * 5.f);
  // Moved away so that finding it at finish0 later shows that the end of the race put it there.
  namedObject("FXinish").setPosition({});
  EXPECT_THAT(outcome(120), ElementsAre("LevelOverDialog"));
  EXPECT_EQ(game().rings_collected, 0);
  EXPECT_FALSE(confettiShows());
  EXPECT_THAT(namedObject("FXinish").position(), IsNear(namedObject("finish0").position()));
  EXPECT_EQ(Ranking_list::shared().NAMES_.back(), "You");
}

TEST_F(RaceTest, ARiderWhoNeverSteersIsKeptOnTheRoadAndLoses) {
  play("race", 1);
  input().post(KeyEvent{Key::kUp, true});
  float furthest = 0;
  driver->afterFrame = [&] {
    // nearest() gives a distance along the track and at() turns it back into a point, so this
    // measures how far the rider strayed from the middle of the road.
    const Vec3 middle = judge().track.at(judge().track.nearest(player().position()));
    furthest = std::max(furthest, glm::distance(player().position(), middle));
  };
  EXPECT_THAT(outcome(120), ElementsAre("LevelOverDialog"));
  EXPECT_LT(furthest, race::kHalfWidth + 0.5f);
}

TEST_F(RaceTest, TheRivalsWaitThroughATimeOverAndTheRaceCanBeWonAfterContinue) {
  play("race", 1);
  driver->autoplay(5);
  game().timer = 1;
  EXPECT_THAT(outcome(), ElementsAre("TimeOverDialog"));
  // Gives the rivals three seconds to come to rest before noting the place they must keep for the
  // next eight.
  driver->wait(3);
  const Object& rival = *judge().entrants[2].bicycle;
  const Vec3 place = rival.position(), facing = rival.forward();
  driver->wait(8);
  EXPECT_THAT(rival.position(), IsNear(place, 0.2f));
  EXPECT_THAT(rival.forward(), IsNear(facing, 0.05f));
  driver->pressWhenReady("unlock1");
  driver->wait(0.3f);
  game().timer = 100;
  expectBotWins();
}

TEST_F(RaceTest, EachTimePickupAddsTheBonusAndComesBackAfterItsOwnDelay) {
  play("race", 1);
  const timerincrease& taker = player().get<timerincrease>();
  const float clock = game().timer;
  put(taker.timers[0]->position());
  driver->wait(5);
  put(taker.timers[1]->position());
  // The two put() calls take 0.2 seconds each and the wait 5, so 5.4 have run off while both
  // bonuses came in.
  EXPECT_NEAR(game().timer, clock - 5.4f + 2 * taker.bonus(), 0.1f);
  // Leaves the pickups, so that one coming back is not taken at once. Counting from the first
  // pickup, the checks fall at about 19.6, 20.6 and 25.6 seconds: the first returns by the second
  // check, while the other, taken some 5 seconds later, returns by the third.
  put(judge().track.beside(0, 5));
  for (const auto& [seconds, first, second] :
       {std::tuple(14, false, false), {1, true, false}, {5, true, true}}) {
    driver->wait(seconds);
    EXPECT_EQ(taker.timers[0]->active(), first);
    EXPECT_EQ(taker.timers[1]->active(), second);
  }
}

TEST_F(RaceTest, ADrumPutsTheRiderBackUprightOnTheRoadBeforeIt) {
  play("race", 1);
  const Vec3 drum = namedObject("Drum").position();
  put(drum + kRight * 0.5f);
  driver->wait(1);
  const float along = judge().track.nearest(player().position());
  EXPECT_NEAR(along, race::track(1).drums - 22, 3);
  EXPECT_THAT(player().forward(), IsNear(judge().track.directionAt(along), 0.3f));
  EXPECT_GT(player().up().y, 0.99f);
}

TEST_F(RaceTest, TheNameScreenRefusesNothingButAnEmptyName) {
  openBoard();
  expectButtonsWellPlaced();
  driver->pressWhenReady("select", 2);
  expectButtonsWellPlaced();
  const Text& prompt = namedObject("SignUp").get<textfield>().text1->get<Text>();
  driver->press("Play");
  EXPECT_EQ(prompt.color, rgb(0xff0000));
  driver->wait(5);
  EXPECT_EQ(prompt.color, kBlack);
  // The three keys type three letters and erase takes the last, which leaves "Al".
  for (const int key : {1, 12, 24}) driver->press("letter", key);
  driver->press("erase");
  driver->press("Play");
  EXPECT_EQ(preferences().getString("USER_NAME"), "Al");
  EXPECT_TRUE(game().playername);
  EXPECT_EQ(world().sceneIndex(), kGameplayScene);
  EXPECT_EQ(game().i_CurrentLevel, 2);
}

TEST_F(RaceTest, AnyNameIsOnlyData) {
  // Braces must not be read as a format, a line break is dropped, bytes that are not valid UTF-8
  // stay, and a million letters are cut to 20.
  const std::pair<std::string, std::string> kCases[]{
      {"  ", "  "},
      {"'); DROP TABLE \"{}\"", "'); DROP TABLE \"{}\""},
      {"a\nb\xff\xfe", "ab\xff\xfe"},
      {std::string(1'000'000, 'W'), std::string(20, 'W')}};
  openBoard();
  for (const auto& [typed, kept] : kCases) {
    preferences().setString("USER_NAME", "");
    reopenBoard();
    driver->pressWhenReady("select", 1);
    input().post(TextEvent{typed});
    driver->press("Play");
    EXPECT_EQ(preferences().getString("USER_NAME"), kept);

    preferences().setString("USER_NAME", typed);  // As if the store had been edited.
    // With the ranking reset, the board has to take the name from the store rather than from the
    // last run.
    Ranking_list::shared() = {};
    reopenBoard();
    EXPECT_EQ(textOf("name8"), kept);
  }
}

TEST_F(RaceTest, TheBoardNumbersAnUnsetNameAndBlanksAnEmptyOne) {
  openBoard();
  // Slot 2 holds an empty name and loses its number too, whereas slot 8 has no entry and keeps
  // "8.".
  Ranking_list::shared().NAMES_ = {"Ann", ""};
  reopenBoard();
  EXPECT_THAT((std::array{textOf("rank1"), textOf("name1"), textOf("rank2"), textOf("rank8"),
                          textOf("name8")}),
              ElementsAre("1.", "Ann", "", "8.", ""));
}

}  // namespace
}  // namespace wf
