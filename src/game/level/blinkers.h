#pragma once

#include "engine/scene/object.h"

namespace wf {

/// Blinks a sprite green and white while enabled, and for one more cycle after that.
class BlinkEffect : public Component {
 public:
  Ref<Object> mate;  ///< The object whose sprite blinks.

  void onFrame() override;
  void onDisable() override;

 private:
  Routine blinkEffect();

  bool check = false;  ///< The component has been enabled since the last cycle began.
  bool blinking = false;
};

/// Flashes a warning light: its two lamps take turns, a second each, for the life of the scene.
class lightseffect : public Component {
 public:
  Ref<Object> lig;   ///< The lamp that is lit first. It is shown and hidden in turn.
  Ref<Object> lig1;  ///< Lit while `lig` is dark; may be left empty for a single lamp.

  void onStart() override;

 private:
  Routine Blink();
};

}  // namespace wf
