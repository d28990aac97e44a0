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
  if (!finger_) finger_ = area.newFinger();
  if (!finger_) return;
  const Touch* touch = input().touch(*finger_);
  if (touch) value = area.toLocal(touch->position)[vertical] / travel + 0.5f;
  if (!touch || touch->phase == TouchPhase::kEnded) finger_.reset();
}

void Slider::onLateFrame() {
  if (!handle) return;
  Vec3 place = handle->localPosition();
  place[vertical] = (clamp01(value) - 0.5f) * travel;
  handle->setLocalPosition(place);
}

}  // namespace wf
