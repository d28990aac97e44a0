/*
 * Gives the front end's screens short helpers for showing, scaling and enabling objects, and a
 * timed way into another scene.
 */
#include "game/frontend/screen_steps.h"

#include "engine/core/display.h"
#include "engine/scene/world.h"
#include "game/ads/ads_manager.h"
#include "game/ui/sprite_button.h"

namespace wf {

void holdLandscape() { display().orientation = Orientation::kLandscapeLeft; }

void scaleFlat(Object& object, float scale, float time, Ease ease, Completion onComplete) {
  // Only x and y are named, so the scale in z is left alone.
  scaleTo(
      object,
      {.x = scale, .y = scale, .time = time, .ease = ease, .onComplete = std::move(onComplete)});
}

void setShown(std::initializer_list<Ref<Object>> objects, bool shown) {
  for (Ref<Object> object : objects) object->setActive(shown);
}

void setPressable(std::initializer_list<Ref<Object>> buttons, bool pressable) {
  // This switches the button component, not the object, so a disabled button stays in view.
  for (Ref<Object> button : buttons) button->get<SpriteButton>().setEnabled(pressable);
}

Routine waitForLoading(int SceneNum, float timeDelay) {
  // The request goes out before the wait, and the scene loads when the time is up, whatever became
  // of the ad.
  requestAd(adLocation::Loading);
  co_await afterSeconds(timeDelay);
  loadScene(SceneNum);
}

}  // namespace wf
