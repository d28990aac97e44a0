#include "engine/input/key_binding.h"

#include "engine/core/display.h"
#include "engine/input/touch_area.h"
#include "engine/render/camera.h"

namespace wf {

void KeyBinding::takeKeys() {
  for (KeyBinding* binding : all()) binding->guarded([binding] { binding->takeOrLetGo(); });
}

void KeyBinding::onDisable() {
  Listed::onDisable();
  release();
}

void KeyBinding::takeOrLetGo() {
  const auto down = [](Key key) { return input().down(key); };
  const auto wentDown = [](Key key) { return input().wentDown(key); };
  // Letting go of a control that has been hidden leaves the key free to take it when it is back.
  if (std::ranges::none_of(keys, down) || (heldAt_ && !reaches(*heldAt_))) {
    release();
  } else if (!heldAt_ && (takesHeldKeys || std::ranges::any_of(keys, wentDown))) {
    press();
  }
  if (!heldAt_) return;
  for (const Key key : keys) input().spend(key);
}

bool KeyBinding::reaches(Vec2 pixel) const {
  return TouchArea::at(pixel) == Ref<TouchArea>(object().get<TouchArea>());
}

void KeyBinding::press() {
  const std::optional<Vec2> pixel = Camera::interface()->toScreen(object().toWorld({point, 0}));
  if (!pixel || *pixel != glm::clamp(*pixel, Vec2(0), Vec2(display().size))) return;
  if (!reaches(*pixel)) return;
  heldAt_ = pixel;
  input().post(FingerEvent{finger(), TouchPhase::kBegan, *pixel});
}

void KeyBinding::release() {
  if (heldAt_) input().post(FingerEvent{finger(), TouchPhase::kEnded, *heldAt_});
  heldAt_.reset();
}

// Real fingers count up from 0, so the ids below the mouse's are free.
int KeyBinding::finger() const { return kMouseFinger - 1 - static_cast<int>(serial() % (1 << 30)); }

}  // namespace wf
