#include "game/ui/key_binding.h"

#include "engine/core/display.h"
#include "engine/input/touch_area.h"
#include "engine/render/camera.h"

namespace wf {

void KeyBinding::onFrame() {
  const auto held = [](Key key) { return input().held(key); };
  const auto pressed = [](Key key) { return input().pressed(key); };
  // Letting go of a control that has been hidden leaves the key free to take it when it is back.
  if (std::ranges::none_of(keys, held) || (heldAt_ && !reaches(*heldAt_))) {
    release();
  } else if (!heldAt_ && (takesHeldKeys || std::ranges::any_of(keys, pressed))) {
    press();
  }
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
