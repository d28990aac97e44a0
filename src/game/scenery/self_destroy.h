#pragma once

#include "engine/scene/object.h"

namespace wf {

/// Removes its object after a time, or once it has no children left.
class DeleteOverTime : public Component {
 public:
  explicit DeleteOverTime(float seconds = 0) : deleteAfter(seconds) {}

  float deleteAfter;
  bool deleteAfterChilderen = false;  ///< Waits for the children and ignores the time.

  void onStart() override {
    if (!deleteAfterChilderen) object().destroy(deleteAfter);
  }
  void onFrame() override {
    if (deleteAfterChilderen && object().children().empty()) object().destroy();
  }
};

/// Removes an opening camera after one second.
struct camdestory : DeleteOverTime {
  camdestory() : DeleteOverTime(1) {}
};

}  // namespace wf
