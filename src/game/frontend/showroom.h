#pragma once

#include "engine/widgets/text.h"

namespace wf {

/// Picks a vehicle and sells the ones that the player does not own yet.
class carunlocking : public Component {
 public:
  static constexpr int kOnShow = 4;  ///< The arrows reach this many of the roster.

  Refs<Object> Carno;            ///< The vehicles' views.
  Refs<Object> loc;              ///< Lock overlays.
  Refs<Object> cam;              ///< Backdrops.
  Ref<Object> nex, bac;          ///< The arrows.
  Ref<Object> unloc;             ///< The buy button.
  Ref<Object> sel;               ///< The play button.
  Ref<Object> pop1, pop2, pop3;  ///< Price panels.
  Ref<Object> enough;            ///< The refusal of a purchase.
  Ref<Object> connect;           ///< The no-connection panel.
  Ref<Text> dollar;              ///< The coin balance.

  /// In coins; 0 for a vehicle that is not for sale.
  static int priceOf(int vehicle);

  Handlers handlers() const override;
  void onStart() override;
  void onFrame() override;

  void next() { turnTo(i + 1); }
  void back() { turnTo(i - 1); }
  void Lock();       ///< Buys the vehicle shown.
  void selet();      ///< Play.
  void mainsence();  ///< Back to the main menu.
  void unlock();     ///< Gives vehicle 1 or 2 away.
  void unlock1();    ///< Gives coins away.
  void connection() { connect->setActive(false); }
  void notmoney() { enough->setActive(false); }

 private:
  void turnTo(int vehicle);
  void setOffered(int vehicle, bool offered);
  void ignore() {}

  int i = 0;  ///< The vehicle shown.
};

}  // namespace wf
