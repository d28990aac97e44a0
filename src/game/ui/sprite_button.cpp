/*
 * Turns a finger on a button into changes of scale, picture and sound, handler calls and events.
 * Each frame looks for a new finger, and one coroutine then carries the press through: it scales
 * the button, follows the finger until it lifts, and finishes the press only if the finger was
 * still on the button. buttonDown spans that whole run and keeps a second press out, while
 * buttonPressed tells whether the finger is on the button.
 */
#include "game/ui/sprite_button.h"

#include "engine/input/input.h"
#include "engine/input/touch_area.h"

namespace wf {

void SpriteButton::onEnable() {
  buttonDown = false;
  // Switched off, a button finishes its press; deactivated, it was cut off in the middle of it.
  if (!std::exchange(deactivated_, false)) return;
  // A press cut off midway does not get to clear this itself, and held() would report a finger
  // once the object is active again.
  buttonPressed = false;
  if (appliedScale_ != defaultScale) applyScale(1);
  giveFeedback({}, buttonUpSpriteId);
}

void SpriteButton::onDisable() { deactivated_ = !object().activeInScene(); }

void SpriteButton::onStart() {
  sprite = object().tryGet<Sprite>();
  if (sprite) UpdateSpriteIds();
  if (!object().tryGet<TouchArea>()) object().add<TouchArea>(sprite ? sprite->size : Vec2(1));
  const bool hasSound = buttonDownSound || buttonUpSound || buttonPressedSound;
  if (hasSound && !object().tryGet<AudioSource>()) object().add<AudioSource>().ignoresPause = true;
}

void SpriteButton::onFrame() {
  if (buttonDown || input().touches().empty()) return;
  if (const auto finger = object().get<TouchArea>().newFinger()) run(coHandleButtonPress(*finger));
}

void SpriteButton::UpdateSpriteIds() {
  buttonDownSpriteId = sprite->spriteId(buttonDownSprite);
  buttonUpSpriteId = sprite->spriteId(buttonUpSprite);
  buttonPressedSpriteId = sprite->spriteId(buttonPressedSprite);
}

void SpriteButton::PlaySound(const SoundPtr& source) {
  auto* audio = object().tryGet<AudioSource>();
  if (audio && source) audio->playOnce(source);
}

Routine SpriteButton::coHandleButtonPress(int fingerId) {
  buttonDown = buttonPressed = true;
  co_await coScale(1, targetScale);
  giveFeedback(buttonDownSound, buttonDownSpriteId);
  call(ActionDown);
  raise(ButtonDownEvent);

  co_await followFinger(fingerId);
  // Cleared before the release is played out, so held() is already false while the handlers run.
  if (std::exchange(buttonPressed, false)) co_await finishPress();
  buttonDown = false;
}

Routine SpriteButton::followFinger(int fingerId) {
  for (;; co_await nextFrame()) {
    const Touch* touch = input().touch(fingerId);
    // Returns before the position is tested, so a release counts by where the finger was at the
    // check before it.
    if (!touch || touch->phase == TouchPhase::kEnded) co_return;
    const bool onButton = object().get<TouchArea>().contains(touch->position);
    if (buttonPressed && !onButton) {
      co_await coScale(targetScale, 1);
      giveFeedback(buttonUpSound, buttonUpSpriteId);
      raise(ButtonUpEvent);
    } else if (!buttonPressed && onButton) {
      co_await coScale(1, targetScale);
      giveFeedback(buttonDownSound, buttonDownSpriteId);
      raise(ButtonDownEvent);
    }
    buttonPressed = onButton;
    if (buttonPressed) raise(ButtonAutoFireEvent);
  }
}

Routine SpriteButton::finishPress() {
  co_await coScale(targetScale, 1);
  giveFeedback(buttonPressedSound, buttonPressedSpriteId);
  call(ActionUp, itemNumber);
  raise(ButtonUpEvent);
  raise(ButtonPressedEvent);
  if (object().activeInScene() && pressedWaitTime > 0) co_await afterRealSeconds(pressedWaitTime);
  giveFeedback({}, buttonUpSpriteId);
}

// Halfway from 1 to 1.1, at 0.025 of 0.05 seconds, the factor is 1.05. A targetScale of 1 costs no
// frame and leaves the object's scale alone.
Routine SpriteButton::coScale(float startScale, float endScale) {
  if (targetScale == 1) co_return;
  const double start = gameTime().realNow;
  for (double t = 0; t + kTimeTolerance < scaleTime; t = gameTime().realNow - start) {
    applyScale(glm::mix(startScale, endScale, static_cast<float>(t) / scaleTime));
    co_await nextFrame();
  }
  applyScale(endScale);
}

void SpriteButton::applyScale(float factor) {
  // A scale that the game has set meanwhile stands: a control hidden under a finger stays hidden.
  if (object().localScale() != appliedScale_) defaultScale = object().localScale();
  // A rest scale of 2 and a factor of 1.1 give 2.2. If the game then sets 0, the next call takes 0
  // as the rest scale and the result stays 0.
  appliedScale_ = defaultScale * factor;
  object().setLocalScale(appliedScale_);
}

void SpriteButton::giveFeedback(const SoundPtr& sound, int spriteId) {
  PlaySound(sound);
  // Without a sprite the ids keep their -1, so the null reference is not used.
  if (spriteId != -1) sprite->setSprite(spriteId);
}

void SpriteButton::call(const std::string& handler, int argument) {
  // A button without a target or a handler name stays silent; only a failed send is logged.
  if (!targetObject || handler.empty() || targetObject->send(handler, argument)) return;
  logError(fmt::format("Button \"{}\": \"{}\" has no handler \"{}\"", object().name(),
                       targetObject->name(), handler));
}

void SpriteButton::raise(const ButtonEvent& event) {
  // A copy, because a subscriber may unsubscribe.
  for (const ButtonHandlerDelegate& subscriber : ButtonEvent(event)) subscriber(*this);
}

}  // namespace wf
