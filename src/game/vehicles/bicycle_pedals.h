#pragma once

#include "engine/scene/object.h"

namespace wf {

/// Spins a crank about its x axis, faster at higher speeds and not at all at a standstill.
class LoopRotate_X : public Component {
 public:
  float speed = 0;  ///< On a vehicle it follows that vehicle's, in miles per hour.

  void onStart() override;
  void onFrame() override;
  void rotate_round();  ///< Picks the rate, now and every half second.
};

/// Sets a bicycle's pedals turning.
class bicycle_p_control : public Component {
 public:
  Ref<Object> pedal;
  int counter = 1000;  ///< Counts frames.

  void onStart() override { pedal->add<LoopRotate_X>(); }
  void onFrame() override { ++counter; }
};

/// Counts frames.
class pedal_straight : public Component {
 public:
  int i = 0;

  void onFrame() override { ++i; }
};

}  // namespace wf
