#pragma once

#include "engine/widgets/text.h"

namespace wf {

/// The level clock: counts down on a timed level, where it warns of the end, and up on an endless.
class TimeHandler : public Component {
 public:
  static constexpr float kRestingScale = 2.5f;

  Ref<Text> timer;   ///< The clock's text. Its object carries the warning sound and a Blinktext.
  Ref<Object> time;  ///< What pulses in the last seconds.

  void onFrame() override;

 private:
  void watchCountdown();

  bool check = false;  ///< The warning has been started.
};

/// Blinks the text of its object, silently, if the clock is warning when it starts.
class Blinktext : public Component {
 public:
  void onStart() override;
};

}  // namespace wf
