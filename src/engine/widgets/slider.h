#pragma once

#include <vector>

#include "engine/tween/tween.h"

namespace wf {

/// A value that a finger sets by dragging along the TouchArea of its object.
class Slider : public Component {
 public:
  float value = 0;  ///< From 0, at the left or the bottom, to 1.
  bool vertical = false;
  float travel = 1;     ///< How far the handle moves from 0 to 1, centred on the object.
  Ref<Object> handle;   ///< A child that shows the value.
  Completion onChange;  ///< Called with the value, whether a finger or the game changed it.

  bool dragging() const { return !fingers_.empty(); }

  void onWake() override { reported_ = value; }
  void onDisable() override { fingers_.clear(); }
  void onFrame() override;
  void onLateFrame() override;

 private:
  void followFinger();

  std::vector<int> fingers_;  ///< Of those that are on it, the last to land sets the value.
  float reported_ = 0;
};

/// A slider used as a lever or to scroll.
class ScrollBar : public Slider {};

}  // namespace wf
