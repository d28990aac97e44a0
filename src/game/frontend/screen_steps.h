// Small steps that the screens of the front end share.
#pragma once

#include <initializer_list>

#include "engine/tween/tween.h"
#include "game/state/game_manager.h"

namespace wf {

void holdLandscape();

/// Scales in x and y; at once, unless it is given a time.
void scaleFlat(Object& object, float scale, float time = 0, Ease ease = Ease::kLinear,
               Completion onComplete = {});
void setShown(std::initializer_list<Ref<Object>> objects, bool shown);
/// Switches the SpriteButton of each object.
void setPressable(std::initializer_list<Ref<Object>> buttons, bool pressable);

/// Asks for the Loading placement, waits, and loads a scene.
Routine waitForLoading(int SceneNum, float timeDelay);

/// Base of the screens that page with two arrows.
class ArrowScreen : public Component {
 public:
  Ref<Object> next, back;  ///< The arrows.
  Ref<Object> play1;       ///< The Play button.
  Ref<Object> bg;
  Ref<Object> loading;
  Refs<Object> levels;  ///< A button or a picture for each level, from level 1.

  void stop() { setShown({next, back}, true); }
  void stop1() { next->setActive(true); }
  void stop2() { back->setActive(true); }
  void arrowsOff() { setPressable({next, back}, false); }
  void arrowsOn() { setPressable({next, back}, true); }
  void starting() {}
};

}  // namespace wf
