#pragma once

#include "engine/render/sky.h"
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

/// Switches a light off and on, a second each.
class lightseffect : public Component {
 public:
  Ref<Light> lig;

  void onStart() override;

 private:
  Routine Blink();
};

}  // namespace wf
