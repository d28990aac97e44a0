/*
 * Turns the frame's touches into pointer calls on scene objects, looking the object up once when a
 * finger goes down and keeping it in `pressed_` until release, so that a drag stays with it after
 * the finger has left it.
 */
#include "engine/host/pointer_events.h"

#include "engine/input/input.h"
#include "engine/input/touch_area.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"

namespace wf {
namespace {

Ref<Object> objectUnder(Vec2 pixel) {
  if (const Ref<TouchArea> area = TouchArea::at(pixel)) return area->object();
  const Ref<Camera> camera = Camera::main();
  const auto hit = camera ? raycast(camera->rayThrough(pixel), camera->farPlane) : std::nullopt;
  return hit ? &hit->collider->object() : nullptr;
}

}  // namespace

void PointerEvents::send() {
  for (const Touch& touch : input().touches()) {
    const bool began = touch.phase == TouchPhase::kBegan, ended = touch.phase == TouchPhase::kEnded;
    if (began) pressed_[touch.finger] = objectUnder(touch.position);
    const Ref<Object> target = pressed_[touch.finger];
    // The target was copied first, so the release still reaches it after the entry is gone.
    if (ended) pressed_.erase(touch.finger);
    if (!target) continue;
    target->notify(began   ? &Component::onPointerDown
                   : ended ? &Component::onPointerUp
                           : &Component::onPointerDrag,
                   Pointer{touch.finger, touch.position, touch.movement});
  }
}

}  // namespace wf
