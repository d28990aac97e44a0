// Two plain ways to pick a level. Both load it in the background, with no wait and no ad.
#pragma once

#include "game/frontend/screen_steps.h"

namespace wf {

/// Three level entries side by side, which the arrows move by one. A tap starts the level.
class levelselection1 : public ArrowScreen {
 public:
  static constexpr int kWindowSize = 3;
  /// The local place of the centre entry, and the distance to its neighbours.
  static constexpr float kEntryY = -49.8f, kEntrySpacing = 550;

  Refs<Object> locked;  ///< Lock overlays; this screen locks nothing, and hides them.

  /// Shows the window that starts with that entry, or the last window, and the arrows that fit.
  void openWindow(int first);

  Handlers handlers() const override;
  void onStart() override;
  void onFrame() override { holdLandscape(); }

  void select(int pNum);
  void Play();  ///< Starts the first level in view.
  void next1();
  void back1();
  void backlevl();
  void wait();  ///< Starts the chosen level.

 private:
  int lastWindow() const { return std::max(levels.count() - kWindowSize, 0); }

  int i = 0;            ///< The first entry in view.
  int a = 0;            ///< How many windows have been opened; until one has, there is no way back.
  int levelselect = 0;  ///< The chosen level; 0 for none.
};

/// One level picture at a time. `levels` ends with a spare picture that only `select` shows.
class levelselection2 : public ArrowScreen {
 public:
  Refs<Object> Glow;  ///< The first is shown when level 2 is open.

  /// Shows that level, and Play if it is open.
  void turnTo(int shown);

  Handlers handlers() const override;
  void onStart() override;
  void onFrame() override { holdLandscape(); }

  void next1();           ///< From the last level it wraps round to the first.
  void back1();           ///< From the first level it leaves for the main menu.
  void select(int pNum);  ///< Swaps a picture for the following one; the level stays.
  void Play();
  void backlevl();
  void nexttrue();
  void backtrue();
  void wait();  ///< Starts the level shown.

 private:
  int lastLevel() const { return levels.count() - 1; }

  int i = 1;            ///< The level shown, but 0 for the last.
  int level = 1;        ///< The level shown.
  int levelselect = 1;  ///< The level last selected.
};

}  // namespace wf
