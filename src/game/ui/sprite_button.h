#pragma once

#include <functional>
#include <list>
#include <string>

#include "engine/audio/audio_source.h"
#include "engine/widgets/sprite.h"

namespace wf {

class SpriteButton;
using ButtonHandlerDelegate = std::function<void(SpriteButton&)>;
using ButtonEvent = std::list<ButtonHandlerDelegate>;

/// The button of every screen. It takes fingers through its object's TouchArea, calls handlers by
/// name, and runs on real time, so it works the same in slow motion and in a stopped game.
class SpriteButton : public Component {
 public:
  // Names in the sprite's collection; an empty one leaves the picture alone.
  std::string buttonDownSprite;     ///< While a finger is on it.
  std::string buttonUpSprite;       ///< At rest.
  std::string buttonPressedSprite;  ///< For `pressedWaitTime` after a release on it.

  SoundPtr buttonDownSound;     ///< When the finger lands, or slides back on.
  SoundPtr buttonUpSound;       ///< When the finger slides off.
  SoundPtr buttonPressedSound;  ///< At a release on the button.

  Ref<Object> targetObject;  ///< Receives the two handler calls.
  std::string ActionDown;    ///< Called at the press.
  std::string ActionUp;      ///< Called with `itemNumber` at a release on the button.
  int itemNumber = 0;

  ButtonEvent ButtonDownEvent, ButtonUpEvent, ButtonPressedEvent;
  ButtonEvent ButtonAutoFireEvent;  ///< Every frame while a finger is on it.

  float targetScale = 1.1f;      ///< Its scale while held, relative to its scale at rest.
  float scaleTime = 0.05f;       ///< Seconds of each change of scale; the handlers wait for it.
  float pressedWaitTime = 0.3f;  ///< Seconds after a release in which it takes no new press.

  /// Whether a finger is holding it now.
  bool held() const { return buttonPressed && object().activeInScene(); }

  void PlaySound(const SoundPtr& source);
  void UpdateSpriteIds();  ///< Looks the three sprite names up again.

  void onEnable() override;
  void onDisable() override;
  void onStart() override;
  void onFrame() override;

 private:
  Routine coHandleButtonPress(int fingerId);
  Routine followFinger(int fingerId);
  Routine finishPress();
  Routine coScale(float startScale, float endScale);
  void applyScale(float factor);
  void giveFeedback(const SoundPtr& sound, int spriteId);
  void call(const std::string& handler, int argument = 0);
  void raise(const ButtonEvent& event);

  Ref<Sprite> sprite;
  int buttonDownSpriteId = -1, buttonUpSpriteId = -1, buttonPressedSpriteId = -1;
  bool buttonDown = false;     ///< A press is being handled.
  bool buttonPressed = false;  ///< The finger was on the button when last seen.
  Vec3 defaultScale{1};        ///< The scale at rest.
  Vec3 appliedScale_{1};       ///< The scale as this button last set it.
  bool deactivated_ = false;
};

}  // namespace wf
