// The tank, whose level is the game state's `fuelamount`.
#pragma once

#include <deque>

#include "engine/scene/object.h"

namespace wf {

/// Drains the tank in every frame, shows what is left, and loses the level when it is dry.
class fuel : public Component {
 public:
  float dist = 0;
  Refs<Object> controls;  ///< With a dry tank, 0 to 3 shrink away and 4 and 5 are switched off.
  Ref<Object> filling;    ///< The bar's sprite.
  float speed = 0.025f;   ///< Hundredths of a tank in each frame.

  Handlers handlers() const override;
  void onFrame() override;
  void controlof();  ///< The tank has run dry.
  void wait();       ///< Announces the loss.
  void wait1() { dist = 0; }
};

/// On the vehicle: stops it to fill up at each pickup tagged "fuel".
class Fuelanimation : public Component {
 public:
  Ref<Object> fuelani;    ///< Shown and played while it fills up.
  Ref<Object> fuelbar;    ///< The bar's sprite.
  Refs<Object> controls;  ///< 0 and 1 are pads, 2 and 3 shrink away, 4 and 5 are switched.
  Ref<Object> fuleobj;    ///< The pickup taken last.

  void onTriggerEnter(Object& other) override;
  void off();  ///< Stops and fills up.
  void onn();  ///< Drives on; the pickup comes back later.
  void obj();  ///< Brings back the pickup that has been away longest.

 private:
  std::deque<Ref<Object>> away_;
};

}  // namespace wf
