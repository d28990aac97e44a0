#pragma once

#include "engine/scene/object.h"

namespace wf {

/// Runs archery's mode and environment panels, sells environments, and opens the level carousel.
class modeselection : public Component {
 public:
  /// Entries of `mode`.
  enum Panel { kModePanel, kEnvironmentPanel, kLevelPanel };
  /// The buttons, which are found by name.
  static constexpr std::array<std::string_view, 3> kModeButtons{"Levelsmode", "challengemode ",
                                                                "BalloonMode"};
  static constexpr std::array<std::string_view, 3> kEnvironmentButtons{
      "Environment1", "Environment2", "Environment3"};
  static constexpr int kFirstForSale = 2;  ///< The environment that the lists below start with.
  static constexpr std::array kPrices{1000, 3000};

  Refs<Object> mode;               ///< The panels.
  Refs<Object> loc;                ///< Lock overlays.
  Refs<Object> envir;              ///< The buttons under them.
  Refs<Object> offers;             ///< What the purchase dialog says of each.
  Refs<Object> environmentlevels;  ///< The pages of the level panel.
  Ref<Object> msele;               ///< The way on from the mode panel.
  Ref<Object> msele1;              ///< The way on from the environment panel.
  Ref<Object> loadig;              ///< The loading panel.
  Ref<Object> unlock;              ///< The purchase dialog.
  Ref<Object> notenough;           ///< The refusal of a purchase.
  int i = 0;                       ///< The environment on offer.

  Handlers handlers() const override;
  void onStart() override;

  void modes(int chosen);
  void sele1();    ///< On to the environments.
  void baccars();  ///< Back to the main menu.
  void environmentselection(int e);
  void bacms();      ///< Back to the modes.
  void sele2();      ///< On to the levels, or into an endless mode.
  void NextSence();  ///< The loading wait of the endless modes.
  void offer(int environment);
  void decline() { unlock->setActive(false); }
  void unloc();  ///< Buys the environment on offer.
  void wait() { notenough->setActive(false); }

 private:
  void switchPanel(Panel from, Panel to);
  void open(int environment);

  bool isok = false;  ///< An endless mode is loading.
};

}  // namespace wf
