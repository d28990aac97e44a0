#pragma once

#include "engine/widgets/text.h"

namespace wf {

/// The cash machine, on its card reader: takes the card, a PIN and an amount, and pays out.
/// The PIN is only counted, so any four digits pass.
class atmcard : public Component {
 public:
  /// Entries of `text`.
  enum Screen {
    kCardPrompt,
    kPinScreen,
    kBlinkingPrompt,
    kNoCardSign,
    kAccountScreen,
    kMenuScreen,
    kFastCashScreen,
    kAmountScreen,
    kProcessingScreen,
    kScreenCount
  };
  /// Values of `cas`.
  enum Transaction { kNoTransaction, kFastCash, kWithdrawal };
  /// Entries of `controls` that go when the machine is done; the others come.
  enum Control { kView = 3, kPanel, kControlCount = 9 };
  static constexpr int kDigits = 4;    ///< Of a PIN, and at most of an amount.
  static constexpr int kZeroKey = 10;  ///< A button cannot send 0.
  static constexpr Vec3 kCardRest{313.775f, -101.4f, -191.5f};
  static constexpr float kCardOut = -1.475f;  ///< The height of `card1` at the reader's mouth.

  Ref<Object> card;      ///< The card that the player drags.
  Ref<Object> mask;      ///< Covers the card in the reader.
  Ref<Object> card1;     ///< The card in the reader.
  Ref<Object> invalid;   ///< Wrong PIN.
  Ref<Object> invalid1;  ///< Wrong amount.
  Ref<Object> okbtn;
  Ref<Object> paper;     ///< The receipt.
  Ref<Object> money;     ///< Carries the notes out.
  Ref<Object> part;      ///< Sparkles and sounds when they come.
  Ref<Object> usewith;   ///< Fast cash is not offered.
  Ref<Object> invalid2;  ///< Wrong fast-cash option.
  Ref<Object> teximag;   ///< The hint that follows it.
  Refs<Object> text;     ///< See Screen.
  Refs<Object> stars;    ///< One for each digit of the PIN.
  Refs<Object> cash;     ///< The bundles of notes, smallest first.
  Refs<Object> controls;
  Ref<Text> showtext;     ///< The amount to enter.
  Ref<Text> amounttext;   ///< The amount typed.
  Ref<Text> amounttext1;  ///< The amount in the fast-cash hint.
  int rntex = 0;          ///< The amount that the level asks for.
  int moneytag = 0;       ///< The last fast-cash option, from 1.
  int cas = kNoTransaction;

  /// What has to be drawn on a level; 0 where the machine has no amount.
  static int amountOf(int level);

  Handlers handlers() const override;
  void onStart() override;
  void onCollisionBegin(const Contact& contact) override;

  // The keypad.
  void pincode(int key);
  void clear();
  void ok();
  void cancle();

  // The buttons of the screens.
  void current();  ///< The account has been chosen.
  void fastcash();
  void cashwithdraw();
  void fixamount(int option);

  // What follows each movement.
  void tovik1();  ///< The card is in.
  void tovik();   ///< The card is back after a cancel.
  void tovik2();  ///< The card settles.
  void final();   ///< The card is back before the payout.
  void end();     ///< The notes come.
  void ending();  ///< The receipt comes.
  void free();    ///< Play goes on.

  // What takes each message away again.
  void wait() { invalid->setActive(false); }
  void wait1() { invalid1->setActive(false); }
  void notj() { invalid2->setActive(false); }
  void useother() { usewith->setActive(false); }

 private:
  void checkPin();
  void clearPin();
  void askForAmount(Text& line);
  void setEntered(std::string digits);
  void accept(Screen from);
  void turnPage(Screen from, Screen to);
  void showCardInReader(bool inside);
  void flash(Ref<Object> message, float seconds, void (atmcard::*hide)());
  void slide(Object& thing, float y, float seconds, std::string then);

  std::string enteredAmount;
  bool asking = false;  ///< A screen has named the amount to type since the card went in.
};

}  // namespace wf
