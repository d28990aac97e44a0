/*
 * Each frame reads the fingers, clamps the value and reports it if it differs from the last one
 * reported; the late frame then places the handle.
 */
#include "engine/widgets/slider.h"

#include "engine/input/input.h"
#include "engine/input/touch_area.h"

namespace wf {

void Slider::onFrame() {
  followFinger();
  value = clamp01(value);
  if (value == reported_) return;
  if (onChange.target) onChange.target->send(onChange.handler, value);
  reported_ = value;
}

void Slider::followFinger() {
  const TouchArea& area = object().get<TouchArea>();
  if (const std::optional<int> finger = area.newFinger()) fingers_.push_back(*finger);
  if (fingers_.empty()) return;
  const Touch* newest = input().touch(fingers_.back());
  // Read before lifted fingers are dropped, so that a finger's last position counts. With a travel
  // of 200, a place of 50 gives 0.75.
  if (newest) value = area.toLocal(newest->position)[vertical] / travel + 0.5f;
  std::erase_if(fingers_, [](int finger) {
    const Touch* touch = input().touch(finger);
    return !touch || touch->phase == TouchPhase::kEnded;
  });
}

void Slider::onLateFrame() {
  if (!handle) return;
  Vec3 place = handle->localPosition();
  place[vertical] = (clamp01(value) - 0.5f) * travel;
  handle->setLocalPosition(place);
}

}  // namespace wf
