#pragma once

#include "engine/scene/object.h"

namespace wf {

/// Runs the main menu: its intro, Play, Rate and the quit panel. It finds "Title", "BtnPlay",
/// "BtnRate" and "Quitpanel" by name.
class MainMenu : public Component {
 public:
  // Local places that the menu's objects move to.
  static constexpr float kPlayX = -2.75f, kRateX = -8.2f;
  static constexpr float kQuitShownY = -0.5f, kQuitHiddenY = 10;

  Handlers handlers() const override;
  void onStart() override;
  void onFrame() override;

  void PlayBtnUp();
  void RateBtnUp();
  void Exit();  ///< Opens the quit panel.
  void quit_Yes();
  void quit_No();
  void backBUtton();  ///< Slides both main buttons out.
  void tovik();       ///< Spins the title.
  void wait();        ///< Arms the buttons and the escape key.

  // These step the strip of trucks, "Experiment".
  void rightArrow() { stepTrucks(1); }
  void leftArrow() { stepTrucks(-1); }

 private:
  template <int Number>
  void car();
  void playIntro();
  void stepTrucks(int way);

  bool check = false;      ///< Play and Rate are armed.
  bool check1 = false;     ///< The escape key has opened the quit panel.
  int truck_num = 1;       ///< The truck in view.
  int current_Screen = 1;  ///< Lowered by every `backBUtton`.
};

}  // namespace wf
