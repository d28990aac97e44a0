/*
 * Plays the errands levels, with the bot or with single gestures, and checks the shared game()
 * state and the scene afterwards. The level test runs each level to a win and compares the bill
 * texts, the last code and the places of the loads. One fixture drives the bot to a chosen moment
 * and can let the clock run out there; a second builds on it with the steps at the cash machine.
 * Those steps depend on their order: walk up, insert the card, type the PIN, choose from the menu.
 */
#include "content/sets/errands/errands.h"

#include "content/sets/errands/bazaar.h"
#include "drive/bots/town_bots.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/tween/tween.h"
#include "game/missions/cash_machine.h"
#include "game/missions/pay_counter.h"
#include "support/engine_test.h"
#include "support/play_test.h"

namespace wf {
namespace {

using testing::ElementsAre;

using ErrandLevel = LevelTest;

// Level numbers start at 1 and index both tables less one, so each table needs an entry for every
// level up to errands::kLevels. Level 3, for example, expects the texts $200, $100 and $0 and ends
// with arrowcount 4.
TEST_P(ErrandLevel, TheBotSetsEveryLoadOnItsStandAndPaysTheBill) {
  constexpr std::array kLastCodes{1, 2, 4, 6, 4, 5, 6, 7, 8, 9, 10, 12};
  const std::vector<int> kDue[] = {{50},
                                   {100},
                                   {200, 100},
                                   {250, 200, 100},
                                   {50},
                                   {150, 100},
                                   {200, 100},
                                   {250, 200, 100},
                                   {300, 200, 100},
                                   {350, 300, 200, 100},
                                   {450, 400, 300, 200, 100},
                                   {500}};
  std::vector<std::string> shown, expected;
  for (const int due : kDue[GetParam() - 1])
    expected.push_back(fmt::format("Pay Amount  ${}", due));
  expected.push_back("Pay Amount  $0");

  play("errands", GetParam()).afterFrame = [&] {
    const Ref<Object> till = findObject("Till");
    const std::string text = till ? till->get<recipt>().cashamount->text() : "";
    // The same text stays up for many frames, so it is recorded only when it differs from the last
    // one recorded. A sum that came back later would be recorded again and fail the comparison.
    if (!text.empty() && (shown.empty() || shown.back() != text)) shown.push_back(text);
  };
  expectBotWins();
  EXPECT_EQ(shown, expected);
  EXPECT_EQ(game().arrowcount, kLastCodes[GetParam() - 1]);
  const Refs<Object> loads = findAllNamed("Load"), stands = findAllNamed("Stand");
  ASSERT_EQ(loads.size(), stands.size());
  for (int i = 0; i < loads.count(); ++i) {
    EXPECT_THAT(flat(loads[i]->position()), IsNear(stands[i]->position(), 0.01f)) << i;
  }
}
INSTANTIATE_TEST_SUITE_P(All, ErrandLevel, levelsUpTo(errands::kLevels));

class ErrandTest : public PlayTest {
 protected:
  // Runs the bot's errand script until done() holds or game().time is set, whichever comes first.
  // A return therefore does not prove that done() held.
  void playUntil(const std::function<bool()>& done) {
    driver->perform(playErrands(driver->hands), [&] { return done() || game().time; });
    driver->wait(0.1f);
  }
  // Forces a time over at the present step and continues from it. The fresh 200 is written last,
  // after the button and a second's wait, so that play goes on with it. A failed ASSERT_THAT
  // leaves only this helper, not the calling test.
  void runOutOfTime() {
    game().timer = 1;
    ASSERT_THAT(outcome(), ElementsAre("TimeOverDialog"));
    driver->pressWhenReady("unlock1");
    driver->wait(1);
    game().timer = 200;
  }
};

// Four time overs in one run: at the start, once i reaches kSecondControls with point still 0, at
// point 1, and parked at point 2. Each Continue must leave a state from which the bot can go on.
TEST_F(ErrandTest, ContinueKeepsTheStepOnFootOnTheRoadAndWhileParked) {
  play("errands", 6);
  runOutOfTime();
  playUntil([] { return game().i == kSecondControls; });
  EXPECT_EQ(game().point, 0);
  runOutOfTime();
  playUntil([] { return game().point == 1; });
  runOutOfTime();
  playUntil([] { return game().point == 2 && game().pointstop; });
  runOutOfTime();
  EXPECT_EQ(game().point, 2);
  EXPECT_TRUE(namedObject("Van").get<RigidBody>().kinematic());
  expectBotWins();
}

TEST_F(ErrandTest, TheVanTakesItsPoseAndAHeldDragDropsTheLoadOnce) {
  play("errands", 2);
  playUntil([] { return game().pointstop; });
  EXPECT_THAT(namedObject("Van").localPosition(), IsNear(Vec3(-352.887f, 0.324f, -64)));
  EXPECT_NEAR(namedObject("Van").localEuler().y, 270, 0.01f);
  driver->pressWhenReady("PauseBtnUp");
  driver->pressWhenReady("ResumeBtnUp");
  driver->wait(3);
  EXPECT_FALSE(reachablePoint(namedObject("Brake")));

  const auto pixelOf = [](const char* name) {
    return *Camera::main()->toScreen(namedObject(name).position());
  };
  driver->perform(driver->hands.tap(pixelOf("Tip")));
  EXPECT_NEAR(glm::distance(namedObject("Tip").position(), Camera::main()->object().position()),
              100, 0.5f);

  // The finger goes down and stays down. After 1.9 seconds the van is still stopped; at 2.2 the
  // load has been dropped and point is 1, not 2, although the finger is still held.
  driver->hands.down(0, pixelOf("Load"));
  driver->wait(1.9f);
  EXPECT_TRUE(game().pointstop);
  EXPECT_FALSE(namedObject("Handle").get<AudioSource>().isPlaying()) << "its sound has run out";
  driver->wait(0.3f);
  EXPECT_EQ(game().point, 1);
  EXPECT_TRUE(reachablePoint(namedObject("Brake")));
}

TEST_F(ErrandTest, SitIsOfferedOnlyBesideTheVan) {
  play("errands", 1);
  Object& walker = *findTagged("Player");
  for (const float away : {2.f, 8.f}) {
    walker.setPosition(namedObject("Van").position() + kForward * away);
    driver->wait(0.3f);
    EXPECT_EQ(findButton("Sit").has_value(), away < 3);
  }
}

class CashMachineTest : public ErrandTest {
 protected:
  // Finds the reader by name on every call. Some seconds after a payment the name finds nothing,
  // so a test that looks later must keep its own Ref.
  static atmcard& machine() { return namedObject("CardReader").get<atmcard>(); }

  void walkUp(int level) {
    play("errands", level);
    findTagged("Player")->setPosition(errands::kAtCashMachine);
    driver->wait(0.3f);
  }
  void insertCard() {
    driver->perform(
        dragAcross(driver->hands, machine().card->position(), machine().object().position()));
    driver->wait(3);
  }
  // '<' presses clear and '=' presses OK. Each other character must be a digit and is sent as its
  // value, except that zero has a key code of its own: "1230=" sends 1, 2, 3, kZeroKey and then
  // OK.
  void type(std::string_view keys) {
    for (const char key : keys) {
      if (key == '<' || key == '=')
        driver->press(key == '<' ? "clear" : "ok");
      else
        driver->press("pincode", key == '0' ? atmcard::kZeroKey : key - '0');
    }
  }
  void signIn() {
    insertCard();
    type("1230=");
  }
  void logIn(int level) {
    walkUp(level);
    signIn();
    driver->press("current");
  }
  static std::vector<int> shown(const Refs<Object>& objects) {
    std::vector<int> indices;
    for (int i = 0; i < objects.count(); ++i) {
      if (objects[i]->active()) indices.push_back(i);
    }
    return indices;
  }
};

TEST_F(CashMachineTest, ThePinNeedsFourDigitsAndCancelGivesTheCardBack) {
  walkUp(5);
  EXPECT_FALSE(game().b_IsTimeEnable);
  type("1=");
  EXPECT_EQ(game().pincode, 0) << "there is no card in";
  insertCard();
  type("123=");
  EXPECT_TRUE(machine().invalid->active());
  EXPECT_THAT(shown(machine().stars), ElementsAre());
  // The fifth digit is ignored and clear takes back the fourth, leaving 987 and three stars.
  type("98765<");
  EXPECT_FALSE(machine().invalid->active());
  EXPECT_THAT(shown(machine().stars), ElementsAre(0, 1, 2));
  // Completes 9870, which is accepted just as 1230 is elsewhere. The 7 comes after OK, so it
  // counts as a digit of an amount, which amountcount shows below.
  type("0=7");
  EXPECT_THAT(shown(machine().text),
              ElementsAre(atmcard::kBlinkingPrompt, atmcard::kAccountScreen));

  driver->press("cancle");
  driver->wait(3.5f);
  EXPECT_THAT(shown(machine().text),
              ElementsAre(atmcard::kCardPrompt, atmcard::kBlinkingPrompt, atmcard::kNoCardSign));
  EXPECT_FALSE(game().atmcardenter || game().pincodeaccept);
  EXPECT_EQ(game().amountcount, 1) << "typed digits are kept";
  expectBotWins();
}

TEST_F(CashMachineTest, OnlyTheAskedAmountPaysAndItPaysOnce) {
  logIn(7);
  driver->press("fastcash");
  EXPECT_TRUE(machine().usewith->active());
  driver->press("cashwithdraw");
  EXPECT_EQ(machine().showtext->text(), "Enter This Amount $250");
  // Four digits fit, so the 9 is dropped. The 0250 that remains is refused although its value is
  // 250.
  type("02509");
  EXPECT_EQ(machine().amounttext->text(), "0250");
  type("=");
  EXPECT_TRUE(machine().invalid1->active());
  // The refusal emptied the field: 251 loses its last digit to clear, the 0 makes it 250, and OK
  // starts the payment. Cancel no longer stops it.
  type("251<0=");
  driver->press("cancle");
  driver->wait(2.3f);

  // Neither OK nor the returned card starts anything again.
  const Ref<atmcard> paying = machine();
  type("=");
  insertCard();
  EXPECT_FALSE(paying->card1->active());
  EXPECT_THAT(shown(paying->cash), ElementsAre(0, 1));
  driver->wait(1);
  EXPECT_FALSE(findObject("CardReader"));
  EXPECT_FALSE(isTweening(*paying->card1));
  EXPECT_EQ(game().arrowcount, 1);
  EXPECT_TRUE(game().b_IsTimeEnable);
}

TEST_F(CashMachineTest, OkTakesAnAmountOnlyOnceAScreenHasAskedForIt) {
  struct Case {
    const char* where;
    int level;
    std::vector<const char*> buttons;  ///< Pressed after the PIN.
    const char* keys;
    std::vector<int> notes;  ///< Paid; none where nothing is taken.
  };
  // Level 6 asks for $200. The same keys pay after the withdrawal screen has asked, but not on a
  // second visit that has yet to ask again.
  const Case cases[] = {
      {"account screen", 6, {}, "0=", {}},
      {"menu", 6, {"current"}, "0=", {}},
      {"withdrawal, wrong amount", 6, {"current", "cashwithdraw"}, "300=", {}},
      {"withdrawal, asked amount", 6, {"current", "cashwithdraw"}, "200=", {1}},
      {"account, next visit", 6, {"current", "cashwithdraw", "cancle"}, "200=", {}},
      {"fast cash before an option", 5, {"current", "fastcash"}, "0=", {}},
      {"fast cash before an option", 11, {"current", "fastcash"}, "0=", {}},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(fmt::format("{} on level {}", row.where, row.level));
    walkUp(row.level);
    signIn();
    // As a string_view, the button is compared with "cancle" below by its text; a const char*
    // would be compared by address.
    for (const std::string_view button : row.buttons) {
      driver->press(button);
      // The card comes back, and goes in again for a new start.
      if (button == "cancle") {
        driver->wait(3.5f);
        signIn();
      }
    }
    type(row.keys);
    EXPECT_EQ(machine().invalid1->active(), row.notes.empty());
    driver->wait(4);
    EXPECT_EQ(game().amountcompare, !row.notes.empty());
    EXPECT_THAT(shown(machine().cash), testing::ElementsAreArray(row.notes));
  }
}

TEST_F(CashMachineTest, FastCashTakesOneOptionAndNamesItAfterAWrongOne) {
  for (const auto [level, option, amount] : {std::array{5, 2, 100}, {11, 3, 500}}) {
    logIn(level);
    driver->press("fastcash");
    driver->press("fixamount", 1);
    EXPECT_TRUE(machine().invalid2->active() && machine().teximag->active());
    EXPECT_EQ(machine().amounttext1->text(), fmt::format("Enter This Amount ${}", amount));
    driver->press("fixamount", option);
    driver->wait(4);
    EXPECT_THAT(shown(machine().cash), ElementsAre(option - 1));
  }
}

TEST_F(CashMachineTest, TheAmountNamedAfterAWrongOptionPaysTheOptionTaken) {
  for (const auto [level, wrong, taken] : {std::array{5, 4, 2}, {11, 1, 3}}) {
    SCOPED_TRACE(fmt::format("level {}", level));
    logIn(level);
    driver->press("fastcash");
    driver->press("fixamount", wrong);
    // Types the sum the machine named, $100 on level 5. The payment must come from option 2, which
    // is cash[1], not from the option 4 pressed by mistake.
    type(std::to_string(atmcard::amountOf(level)) + "=");
    EXPECT_THAT(shown(machine().text),
                ElementsAre(atmcard::kBlinkingPrompt, atmcard::kProcessingScreen));
    driver->wait(4);
    EXPECT_THAT(shown(machine().cash), ElementsAre(taken - 1));
  }
}

}  // namespace
}  // namespace wf
