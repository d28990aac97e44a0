#include "game/ui/key_binding.h"

#include "engine/core/display.h"
#include "engine/input/touch_area.h"
#include "engine/render/camera.h"

namespace wf {

void KeyBinding::onFrame() {
  const auto held = [](Key key) { return input().held(key); };
  const auto pressed = [](Key key) { return input().pressed(key); };
  if (std::ranges::none_of(keys, held)) {
    release();
  } else if (!heldAt_ && (takesHeldKeys || std::ranges::any_of(keys, pressed))) {
    press();
  }
}

void KeyBinding::press() {
  const std::optional<Vec2> pixel = Camera::interface()->toScreen(object().toWorld({point, 0}));
  if (!pixel || *pixel != glm::clamp(*pixel, Vec2(0), Vec2(display().size))) return;
  if (TouchArea::at(*pixel) != Ref<TouchArea>(object().get<TouchArea>())) return;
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
