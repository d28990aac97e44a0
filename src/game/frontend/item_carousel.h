#pragma once

#include "engine/scene/object.h"

namespace wf {

/// Slides the strip "Item" along, one level in view at a time, while the sprite animations
/// "animation1", "animation2" and so on run. The strip's parent stands at the origin, unscaled.
class SelectionScene : public Component {
 public:
  static constexpr float kSlotWidth = 8;

  int slots = 8;
  int pNum = 1;         ///< The slot in view; the screen opens on it.
  Refs<Object> locked;  ///< Lock overlays; this screen locks nothing, and hides them.
  Ref<Object> loading;
  Ref<Object> back, next;  ///< The arrows.
  Ref<Object> play;
  Ref<Object> backlev;  ///< The button back to the main menu.

  Handlers handlers() const override;
  void onStart() override;

  void nextB();
  void backb();
  void finals();  ///< A move forward has ended.
  void final();   ///< A move back has ended.
  void LoadNextlevel();
  void backlevel();
  void arrowmethod() {}
  void finalss();   ///< Shows the controls of the first slot.
  void finalsss();  ///< Shows the controls that fit the level last played.

 private:
  void slide(int way, std::string onComplete);
  void setControlsShown(bool shown);
  void comeToRest();

  bool check1 = false;  ///< Blocks a move forward.
  bool check2 = false;  ///< Blocks a move back.
};

}  // namespace wf
