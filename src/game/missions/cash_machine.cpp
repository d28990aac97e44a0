/*
 * Runs a cash withdrawal as a chain of screens and movements. The card's touch starts a slide, and
 * each slide names the handler that goes on when it ends, so control passes through tweens as much
 * as through buttons. The flags in the game state say which step is on: `atmcardenter` opens the
 * keypad for the PIN, `pincodeaccept` turns it to the amount, and `amountcompare` marks an
 * accepted amount. From then on the payout runs by itself until play goes on.
 */
#include "game/missions/cash_machine.h"

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/motion/particle_system.h"
#include "engine/tween/tween.h"
#include "game/level/blinkers.h"
#include "game/level/hud.h"
#include "game/state/game_manager.h"

namespace wf {
namespace {

constexpr float kCardIn = -0.05f, kCardSeconds = 3;
constexpr int kOptions = 4;

// Both `level` and `amount` are used to look a row up, so neither may occur twice. `bundles` holds
// indices into `cash`: level 7 pays 250 with bundles 0 and 1.
struct Withdrawal {
  int level, amount;
  std::vector<int> bundles;
  int fastOption = 0;  ///< 0 where fast cash is not offered.
};
const Withdrawal kWithdrawals[] = {
    {5, 100, {1}, 2}, {6, 200, {1}},  {7, 250, {0, 1}},  {8, 300, {1}},
    {9, 350, {0, 1}}, {10, 400, {1}}, {11, 500, {2}, 3}, {12, 550, {0, 2}},
};

/// An empty row if none has that value.
Withdrawal withdrawalWith(int Withdrawal::*field, int value) {
  const auto row = std::ranges::find(kWithdrawals, value, field);
  return row == std::end(kWithdrawals) ? Withdrawal{} : *row;
}

int fastOption() { return withdrawalWith(&Withdrawal::level, game().i_CurrentLevel).fastOption; }

bool atPinStep() { return game().atmcardenter && !game().pincodeaccept; }

}  // namespace

int atmcard::amountOf(int level) { return withdrawalWith(&Withdrawal::level, level).amount; }

Handlers atmcard::handlers() const {
  using Self = atmcard;
  static const Handler kTable[] = {
      {"pincode", &Self::pincode},
      {"clear", &Self::clear},
      {"ok", &Self::ok},
      {"cancle", &Self::cancle},
      {"current", &Self::current},
      {"fastcash", &Self::fastcash},
      {"cashwithdraw", &Self::cashwithdraw},
      {"fixamount", &Self::fixamount},
      {"tovik", &Self::tovik},
      {"tovik1", &Self::tovik1},
      {"tovik2", &Self::tovik2},
      {"final", &Self::final},
      {"end", &Self::end},
      {"ending", &Self::ending},
      {"free", &Self::free},
  };
  return kTable;
}

void atmcard::onStart() {
  scaleTo(*card, {.x = 0.85f, .y = 0.85f, .time = 1.5f, .loop = Loop::kPingPong});
}

void atmcard::onCollisionBegin(const Contact& contact) {
  // Taking the card again during the payout would hold up the movement that the payout waits for.
  if (contact.other.tag() != "atmcard" || game().amountcompare) return;
  logDebug("log");
  showCardInReader(true);
  card->setPosition(kCardRest);
  text[kNoCardSign]->setActive(false);
  slide(*card1, kCardIn, kCardSeconds, "tovik1");
}

void atmcard::tovik1() {
  game().atmcardenter = true;
  turnPage(kCardPrompt, kPinScreen);
  text[kBlinkingPrompt]->get<BlinkEffect>().setEnabled(false);
}

void atmcard::pincode(int key) {
  GameManager& state = game();
  if (atPinStep()) {
    if (key == kZeroKey) logDebug("{}", key);
    // The cap keeps `stars` in range: a fifth press leaves the count at 4 and lights the last star
    // again.
    state.pincode = std::min(state.pincode + 1, kDigits);
    if (state.pincode == kDigits) {
      scaleTo(*okbtn, {.x = 1.1f, .y = 1.1f, .time = 0.5f, .loop = Loop::kPingPong});
    }
    stars[state.pincode - 1]->setActive(true);
  } else if (state.pincodeaccept && !state.amountcompare && state.amountcount < kDigits) {
    setEntered(enteredAmount + std::to_string(key % kZeroKey));
  }
}

void atmcard::clear() {
  GameManager& state = game();
  // Counting down first gives the index of the last lit star: from 3 the count drops to 2 and
  // `stars[2]`, the third, goes out.
  if (atPinStep() && state.pincode > 0) stars[--state.pincode]->setActive(false);
  if (state.pincodeaccept && !enteredAmount.empty()) {
    setEntered(enteredAmount.substr(0, enteredAmount.size() - 1));
  }
}

// Confirms the PIN or the amount, whichever step is on. Amounts are compared as text, so a typed
// 0100 does not match 100.
void atmcard::ok() {
  if (atPinStep()) return checkPin();
  if (!game().pincodeaccept || game().amountcompare) return;
  // Before a screen asks for an amount there is none to match, whatever `rntex` holds.
  if (asking && enteredAmount == std::to_string(rntex)) {
    if (cas != kFastCash) return accept(kAmountScreen);
    // The amount named after a wrong fast-cash option is typed on that screen, and it is the
    // option that the level takes which pays, not the wrong one.
    moneytag = fastOption();
    return accept(kFastCashScreen);
  }
  flash(invalid1, 1, &atmcard::wait1);
  setEntered("");
}

void atmcard::checkPin() {
  GameManager& state = game();
  logDebug("{}", state.pincode);
  if (state.pincode == kDigits) {
    scaleTo(*okbtn, {.x = 1, .y = 1, .time = 0.5f});
    state.pincodeaccept = true;
    turnPage(kPinScreen, kAccountScreen);
  } else if (state.pincode > 0) {
    clearPin();
    flash(invalid, 1, &atmcard::wait);
  }
}

void atmcard::current() { turnPage(kAccountScreen, kMenuScreen); }

void atmcard::fastcash() {
  if (fastOption() == 0) return flash(usewith, 2, &atmcard::useother);
  cas = kFastCash;
  turnPage(kMenuScreen, kFastCashScreen);
}

void atmcard::cashwithdraw() {
  cas = kWithdrawal;
  logDebug("kk");
  // A level without a row gives 0, which leaves `rntex` as it was.
  if (const int amount = amountOf(game().i_CurrentLevel)) rntex = amount;
  logDebug("{}", rntex);
  askForAmount(*showtext);
  turnPage(kMenuScreen, kAmountScreen);
}

// On level 5 option 2 pays at once. Option 3 there sets `rntex` to 100, names that amount and
// shows the hint and the error; typing 100 then pays through `ok`. Where fast cash is not offered,
// only the error shows.
void atmcard::fixamount(int option) {
  if (option >= 1 && option <= kOptions) moneytag = option;
  if (fastOption() != 0) {
    rntex = amountOf(game().i_CurrentLevel);
    askForAmount(*amounttext1);
    if (moneytag == fastOption()) return accept(kFastCashScreen);
    teximag->setActive(true);
  }
  flash(invalid2, 2, &atmcard::notj);
}

// Both kinds of withdrawal enter the payout here. The flag goes up before the card starts to move,
// since it is what makes the digit keys, `ok`, `cancle` and a new card contact return early. The
// slide then leads on through `final`, `end`, `ending` and `free`.
void atmcard::accept(Screen from) {
  game().amountcompare = true;
  turnPage(from, kProcessingScreen);
  slide(*card1, kCardOut, kCardSeconds, "final");
}

void atmcard::final() {
  showCardInReader(false);
  slide(*card, 0, 0.5f, "end");
}

void atmcard::end() {
  logDebug("{}", moneytag);
  // Options count from 1 and `cash` from 0: option 2 of level 5 shows `cash[1]`, the same bundle
  // that its row names.
  if (cas == kFastCash && moneytag > 0) cash[moneytag - 1]->setActive(true);
  if (cas == kWithdrawal) {
    const Withdrawal row = withdrawalWith(&Withdrawal::amount, rntex);
    for (const int bundle : row.bundles) cash[bundle]->setActive(true);
  }
  part->get<ParticleSystem>().play();
  part->get<AudioSource>().play();
  slide(*money, -1.6f, 2, "ending");
}

void atmcard::ending() { slide(*paper, -1.25f, 2, "free"); }

void atmcard::free() {
  game().arrowcount = 1;
  setControlsShown(controls, {.switched = {0, 8, 1, 2, 5, 6, 7}}, true);
  setControlsShown(controls, {.switched = {kView, kPanel}}, false);
  game().b_IsTimeEnable = true;
}

void atmcard::cancle() {
  if (game().amountcompare) return;
  if (game().atmcardenter) return slide(*card1, kCardOut, kCardSeconds, "tovik");
  scaleTo(*card, {.x = 0.85f, .y = 0.85f, .time = 1.5f, .onComplete = {object(), "tovik2"}});
}

void atmcard::tovik2() { scaleTo(*card, {.x = 0.75f, .y = 0.75f, .time = 0.5f}); }

void atmcard::tovik() {
  game().atmcardenter = game().pincodeaccept = false;
  asking = false;
  clearPin();
  showCardInReader(false);
  // A cancel can come from any of these screens, so all are hidden. The processing screen is not
  // among them because `cancle` returns once an amount is accepted.
  setControlsShown(
      text, {.switched = {kPinScreen, kAccountScreen, kMenuScreen, kFastCashScreen, kAmountScreen}},
      false);
  setControlsShown(text, {.switched = {kCardPrompt, kNoCardSign}}, true);
  text[kBlinkingPrompt]->get<BlinkEffect>().setEnabled(true);
}

void atmcard::clearPin() {
  game().pincode = 0;
  for (Ref<Object> star : stars) star->setActive(false);
}

void atmcard::askForAmount(Text& line) {
  line.setText(fmt::format("Enter This Amount ${}", rntex));
  asking = true;
}

// Changes the typed amount together with its length and its display; `pincode` relies on that
// length to stop at four digits.
void atmcard::setEntered(std::string digits) {
  enteredAmount = std::move(digits);
  game().amountcount = static_cast<int>(enteredAmount.size());
  amounttext->setText(enteredAmount);
}

void atmcard::turnPage(Screen from, Screen to) {
  text[from]->setActive(false);
  text[to]->setActive(true);
}

void atmcard::showCardInReader(bool inside) {
  card->setActive(!inside);
  card1->setActive(inside);
  mask->setActive(inside);
}

void atmcard::flash(Ref<Object> message, float seconds, void (atmcard::*hide)()) {
  message->setActive(true);
  callLater(seconds, hide);
}

// Moves along y only. `then` has to be a name from the table in `handlers`, as it is sent to this
// object when the movement ends.
void atmcard::slide(Object& thing, float y, float seconds, std::string then) {
  moveTo(thing, {.y = y, .time = seconds, .onComplete = {object(), std::move(then)}});
}

}  // namespace wf
