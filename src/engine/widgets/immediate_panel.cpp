/*
 * Turns the calls made in onPanel() into scene objects that are kept from frame to frame. The nth
 * label or slider call of a frame takes the nth object of its pool, so a drag stays with its
 * slider only while the order of calls holds.
 */
#include "engine/widgets/immediate_panel.h"

#include "engine/core/display.h"
#include "engine/input/touch_area.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/sprite.h"
#include "engine/widgets/text.h"

namespace wf {
namespace {

constexpr float kDistance = 9;  ///< From the camera of the 2D layer.

void buildLabel(Object& label) {
  Text& text = label.add<Text>("", 14);
  text.align = Align::kLeft;
  text.outline = rgb(0x1d2733);
}

void buildSlider(Object& track) {
  track.add<Sprite>().color = rgb(0x1d2733, 0.7f);
  track.add<TouchArea>();
  Object& handle = track.addChild("Handle");
  handle.add<Sprite>(nullptr, Vec2(10, 16));
  track.add<Slider>().handle = handle;
}

}  // namespace

void ImmediatePanel::onLateFrame() {
  const Ref<Camera> camera = Camera::interface();
  if (!camera) return;
  if (!root_) root_ = makeObject("Panel").setLayer(Layer::kInterface);
  // Worked out afresh in each frame, to follow the camera and the display: a half extent of 5 over
  // 1000 pixels gives a scale of 0.01.
  root_->setPosition(camera->toWorld({0, 0}, kDistance))
      .setLocalScale(2 * camera->halfExtent().y / static_cast<float>(display().size.y));

  // The counts restart before onPanel() takes controls; those left over afterwards are switched
  // off, not destroyed.
  labels_.used = sliders_.used = 0;
  onPanel();
  for (const Pool* pool : {&labels_, &sliders_}) {
    for (int i = 0; i < pool->controls.count(); ++i) pool->controls[i]->setActive(i < pool->used);
  }
}

void ImmediatePanel::onDisable() {
  if (root_) std::exchange(root_, nullptr)->destroy();
  // The pools refer to children of the destroyed root, so they are emptied with it and built anew
  // when next needed.
  labels_ = sliders_ = {};
}

void ImmediatePanel::label(Vec2 corner, Vec2 size, std::string_view text) {
  Text& lettering = take(labels_, corner + Vec2(0, size.y / 2), buildLabel).get<Text>();
  lettering.box = size;
  lettering.setText(text);
}

float ImmediatePanel::slider(Vec2 corner, Vec2 size, float value, float low, float high) {
  Object& track = take(sliders_, corner + size / 2.f, buildSlider);
  track.get<Sprite>().size = {size.x, 6};
  track.get<TouchArea>().size = size;
  Slider& control = track.get<Slider>();
  control.travel = size.x;
  // During a drag the finger wins and the caller's `value` is ignored; otherwise the handle
  // follows the caller.
  if (control.dragging()) return glm::mix(low, high, control.value);
  control.value = clamp01((value - low) / (high - low));
  return value;
}

Object& ImmediatePanel::take(Pool& pool, Vec2 centre, void (*build)(Object&)) {
  if (pool.used == pool.controls.count())
    build(*pool.controls.emplace_back(root_->addChild("Control")));
  return pool.controls[pool.used++]->setLocalPosition({centre.x, -centre.y, 0});
}

}  // namespace wf
