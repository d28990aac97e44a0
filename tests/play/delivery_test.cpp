/*
 * Checks the delivery levels in three ways: a bot plays them through, the briefings and signs are
 * compared word for word with the level data, and the rules for coupling, stops and fuel are tried
 * by hand. The hand-made tests put the bike straight into a zone with rideTo, wait for the game to
 * react, and use canRide to tell whether control has come back. Clock, fuel and control set live
 * in the shared game state, which the tests both write and read.
 */
#include "content/sets/delivery/delivery.h"

#include "content/sets/delivery/levels.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/rigid_body.h"
#include "engine/widgets/sprite.h"
#include "engine/widgets/text.h"
#include "game/level/briefing.h"
#include "game/missions/cart_coupling.h"
#include "game/vehicles/fuel.h"
#include "support/engine_test.h"
#include "support/play_test.h"
#include "support/text_checks.h"

namespace wf {
namespace {

using testing::ElementsAre;

using DeliveryLevel = LevelTest;

TEST_P(DeliveryLevel, TheBotMakesEveryStopWithTheCartBehindIt) {
  // Indexed by level less one: level 1 has no stop and level 7 has four. A scene lasts many
  // frames, so its serial number goes into a set and is counted once.
  constexpr std::array kStops{0, 1, 1, 1, 2, 2, 4, 4, 4, 5};
  std::set<std::uint64_t> scenes;
  play("delivery", GetParam()).afterFrame = [&] {
    if (const Ref<Object> scene = findObject("CallScene")) scenes.insert(scene->serial());
  };
  expectBotWins();
  EXPECT_EQ(scenes.size(), kStops[GetParam() - 1]);
  EXPECT_LT(glm::distance(namedObject("Cart").position(), namedObject("QuadBike").position()),
            3.1f);
  EXPECT_FALSE(findObject("LooseCart"));
}
INSTANTIATE_TEST_SUITE_P(All, DeliveryLevel, levelsUpTo(delivery::kLevels));

std::string lower(std::string_view text) {
  std::string folded(text);
  for (char& letter : folded) letter = static_cast<char>(std::tolower(letter));
  return folded;
}

class DeliveryTest : public PlayTest {
 protected:
  static Object& bike() { return namedObject("QuadBike"); }
  // Riding takes all of these together: the brake in reach, a body that physics moves, a running
  // clock, the pause button and the sound. An interruption that gives back only some of them still
  // counts as holding the bike.
  static bool canRide() {
    return reachablePoint(namedObject("Brake")) && !bike().get<RigidBody>().kinematic() &&
           game().b_IsTimeEnable && findButton("PauseBtnUp") && !audioPaused();
  }
  /// Puts the bike, at rest, on the ground under an object.
  void rideTo(const Object& place) {
    bike().setPosition(flat(place.position()));
    driver->wait(0.2f);
  }
  void carryOn() {
    driver->pressWhenReady("unlock1");
    driver->wait(0.5f);
  }
};

TEST_F(DeliveryTest, TheBriefingIsTypedWhileTheTankStaysFull) {
  // The briefing is left open here, since launch does not press it away; the fuel must still be
  // exactly full after the typing.
  launch({.set = "delivery", .level = 9}).wait(6);
  const auto texts = namedObject("Briefing").findBelow<Text>();
  EXPECT_TRUE(std::ranges::any_of(
      texts, [](Ref<Text> it) { return it->text().ends_with("Café in City."); }));
  EXPECT_EQ(game().fuelamount, 1);
}

TEST_F(DeliveryTest, EachBriefingNamesEveryStopBeforeItsOrderIsTyped) {
  for (int number = 1; number <= delivery::kLevels; ++number) {
    SCOPED_TRACE(fmt::format("level {}", number));
    launch({.set = "delivery", .level = number});
    std::string shown;
    // No time passes after the launch, so the names must stand in the briefing before the typing
    // gets to them. The line break keeps a name from being pieced together out of two texts.
    for (Ref<Text> text : namedObject("Briefing").findBelow<Text>()) shown += text->text() + "\n";
    // Where there is no stop, the cart is the goal.
    std::vector<std::string_view> names;
    for (const delivery::Call& call : delivery::level(number).calls) {
      names.push_back(call.address.name);
    }
    if (names.empty()) names.push_back("cart");
    for (const std::string_view name : names) {
      EXPECT_THAT(lower(shown), testing::HasSubstr(lower(name)));
    }
  }
}

TEST_F(DeliveryTest, EachGoalLineSpeaksOfTheGoodsAndPlacesOfItsTypedOrderAndTheSignsShowThem) {
  struct Order {
    std::vector<std::string_view> words;  ///< Of goods and of groups of places.
    std::vector<std::string_view> signs;  ///< Of places, as their signs have them.
  };
  // Each row is looked up by level less one. Its words and its signs must both occur in the typed
  // order and in the goal line, while the signs must also stand in the valley.
  const Order kOrders[delivery::kLevels]{
      {{"Small Cart"}, {"Fruit Farm"}},
      {{"Apple Crates", "Main Fruit Market", "City"}, {"Fruit Market"}},
      {{"Cherry Buckets"}, {"Fruit Farm"}},
      {{"Apple Bucket", "Main Fruit Market", "City"}, {"Fruit Market"}},
      {{"Fruits", "City Fruit Market"}, {"Fruit Market", "Super Market"}},
      {{"Cherry", "Farm", "2 Fruit Shops"}, {"Fruit Shop"}},
      {{"Empty Buckets", "3 points"}, {"Fruit Farm"}},
      {{"Fruit Buckets"}, {"Fruit Market", "Super Store", "Fruit Shop"}},
      {{"Fruits"}, {"Super Store", "Café"}},
      {{"Fruits", "Main Fruit Market"},
       {"Fruit Market", "Residential Area", "Commercial Area", "Fruit Shop"}},
  };
  for (int number = 1; number <= delivery::kLevels; ++number) {
    SCOPED_TRACE(fmt::format("level {}", number));
    launch({.set = "delivery", .level = number}).wait(8);  // Until the order is typed in full.
    const std::string goal = lower(delivery::level(number).goal);
    const std::string order = lower(world().findAll<BookReadingScript>().at(0)->storywrite->text());
    std::vector<std::string> signs;
    for (Ref<Text> text : namedObject("Valley").findBelow<Text>()) signs.push_back(text->text());
    for (Ref<Text> text : namedObject("Briefing").findBelow<Text>()) {
      // The briefing holds other texts too; only the one that equals the goal is laid out, with
      // its own size, box and wrapping, to count the lines it takes on screen.
      if (lower(text->text()) != goal) continue;
      const TextLayout drawn({text->text(), text->size, text->align, text->box, text->wrap});
      EXPECT_LE(linesOf(drawn).size(), 2u) << "the goal runs to more than two lines";
    }

    const Order& expected = kOrders[number - 1];
    for (const auto& names : {expected.words, expected.signs}) {
      for (const std::string_view name : names) {
        EXPECT_THAT(order, testing::HasSubstr(lower(name)));
        EXPECT_THAT(goal, testing::HasSubstr(lower(name)));
      }
    }
    for (const std::string_view sign : expected.signs) EXPECT_THAT(signs, testing::Contains(sign));
    for (const delivery::Call& call : delivery::level(number).calls) {
      EXPECT_THAT(signs, testing::Contains(call.address.name));
    }
    // No place goes by a name that the order does not know, but for the stops that it counts.
    for (const std::string& sign : signs) {
      const bool stop = std::ranges::any_of(delivery::level(number).calls, [&](const auto& call) {
        return call.address.name == sign;
      });
      if (!stop && goal.find(lower(sign)) != std::string::npos) {
        EXPECT_THAT(order, testing::HasSubstr(lower(sign)));
      }
    }
  }
}

TEST_F(DeliveryTest, TheCoupleButtonComesAndGoesWithTheZoneAndLinesTheBikeUp) {
  play("delivery", 1);
  rideTo(*findTagged("Joint"));
  EXPECT_TRUE(findButton("joing"));
  // An object made without a position serves as a place outside the zone.
  rideTo(makeObject("Elsewhere"));
  EXPECT_FALSE(findButton("joing"));
  rideTo(*findTagged("Joint"));
  driver->press("joing");
  EXPECT_THAT(bike().localPosition(), IsNear(joint::kCouplingPlace, 0.1f));
  EXPECT_THAT(outcome(), ElementsAre("LevelCompleteDialog"));
}

TEST_F(DeliveryTest, AStopHoldsBikeClockAndSoundButWaitsOutAPause) {
  play("delivery", 5);
  // The pause comes before the bike is put on the stop, and the wait is longer than a whole stop,
  // so a stop that ran on under the pause would show its scene.
  driver->pressWhenReady("PauseBtnUp");
  rideTo(*findTagged("Point"));
  driver->wait(6);
  EXPECT_FALSE(findObject("CallScene"));
  driver->pressWhenReady("ResumeBtnUp");
  const float clock = game().timer;
  // Four seconds after the resume the stop still holds everything and the clock has not moved; 0.7
  // seconds later it is over.
  driver->wait(4);
  EXPECT_TRUE(findObject("CallScene") && audioPaused() && bike().get<RigidBody>().kinematic());
  EXPECT_EQ(game().timer, clock);
  driver->wait(0.7f);
  EXPECT_TRUE(canRide());
  EXPECT_EQ(game().arrowcount, 1);
}

TEST_F(DeliveryTest, ContinueFillsADryTankWithOrWithoutTheCartAndAfterAPause) {
  play("delivery", 2);
  // The first round runs dry before the bike has been to the joint zone. The second has the third
  // control set, and there the tank is drained while the game is paused.
  for (const int controlSet : {kFirstControls, kThirdControls}) {
    ASSERT_EQ(game().i, controlSet);
    if (controlSet == kThirdControls) driver->pressWhenReady("PauseBtnUp");
    game().fuelamount = 0.001f;
    if (controlSet == kThirdControls) driver->pressWhenReady("ResumeBtnUp");
    driver->wait(3);
    ASSERT_THAT(outcome(), ElementsAre("GameOverDialog"));
    carryOn();
    EXPECT_GT(game().fuelamount, 0.98f);
    EXPECT_TRUE(canRide());
    // The ride into this zone leads to the third control set, which the assertion at the head of
    // the second round depends on.
    if (const Ref<Object> zone = findTagged("joint")) rideTo(*zone);
    driver->wait(1.2f);
  }
  expectBotWins();
}

TEST_F(DeliveryTest, AStopThatIsRolledIntoAfterTheTimeOverBeginsAtContinue) {
  play("delivery", 3);
  game().timer = 1;
  ASSERT_THAT(outcome(), ElementsAre("TimeOverDialog"));
  // The bike enters the stop with the dialog already open. Six seconds would be enough for the
  // stop to run, yet the dialog must remain the only one until Continue.
  rideTo(*findTagged("Point"));
  driver->wait(6);
  EXPECT_THAT(dialogsOnScreen(), ElementsAre("TimeOverDialog"));
  carryOn();
  driver->wait(5);
  EXPECT_THAT(outcome(), ElementsAre("LevelCompleteDialog"));
}

TEST_F(DeliveryTest, ACanFillsTheTankAndEachComesBackAfterItsOwnDelay) {
  play("delivery", 2);
  const Refs<Object> cans = findAllTagged("fuel");
  for (const int can : {0, 1}) {
    game().fuelamount = 0.3f;
    rideTo(*cans[can]);
    EXPECT_FALSE(canRide());
    driver->wait(4.5f);
    EXPECT_TRUE(canRide());
    EXPECT_NEAR(namedObject("Tank").get<fuel>().filling->get<Sprite>().clip.width, 0.965f, 0.002f);
  }
  rideTo(makeObject("Elsewhere"));
  // Each visit takes 4.7 seconds, so after this wait the first can was reached about 33.6 seconds
  // ago and is still away. Two seconds later it is back, while the second, reached 4.7 seconds
  // after it, needs the last wait.
  driver->wait(24);
  EXPECT_FALSE(cans[0]->active());
  driver->wait(2);
  EXPECT_TRUE(cans[0]->active() && !cans[1]->active());
  driver->wait(4.5f);
  EXPECT_TRUE(cans[1]->active());
}

}  // namespace
}  // namespace wf
