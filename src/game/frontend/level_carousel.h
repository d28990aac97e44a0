#pragma once

#include "game/frontend/screen_steps.h"

namespace wf {

/// Pages through the level buttons of an environment, one in the centre and one on each side.
class levelselection : public ArrowScreen {
 public:
  Refs<Object> environmentlevels;  ///< The pages, each the parent of its level buttons.
  Array<int> pageBases{0, 8, 16};  ///< How many levels come before each page.
  Refs<Object> leveimg;            ///< An image on each level button.
  Refs<Object> locked;             ///< Lock overlays of the levels but the first of each page.
  Refs<Object> Glow;               ///< The frames of the unlock animation.
  Refs<Object> part;               ///< Its particles and sounds, from level 2.
  /// Where a vehicle is still to be picked, Play leads to that screen and not into the level.
  Ref<Object> vehicleScreen;

  /// The level that Play starts; 0 until one is chosen.
  int chosenLevel() const { return play1->active() ? levelselect : 0; }

  Handlers handlers() const override;
  void onStart() override;

  void select(int pNum);
  void next1() { step(1); }
  void back1();
  void Play();
  void backlevl();  ///< Back to the environments.

  // The unlock animation of level `count`; each step calls the next.
  void glow() { showGlow(1, &levelselection::glow1); }
  void glow1() { showGlow(2, &levelselection::glow2); }
  void glow2() { showGlow(3, count % 2 ? nullptr : &levelselection::glow3); }
  void glow3();
  void en();

 private:
  /// The levels of a page are `base` + 1 to `base` + `size`.
  struct Page {
    int index = 0, base = 0, size = 0;
  };

  Page page(int index) const;
  Page currentPage() const { return page(game().environment - 1); }
  Page pageOf(int level) const;
  void centreOn(int position);
  void openUnlockedLevels();
  void step(int way);
  Ease stepEase(int way, bool leavingCentre) const;
  void showArrows();
  void showGlow(int frame, void (levelselection::*then)());
  Routine loadLevel();

  int i = 1;            ///< The place within its page of the centred level, from 1.
  int levelselect = 1;  ///< The level last chosen.
  int count = 1;        ///< The level that the unlock animation opens.
};

}  // namespace wf
