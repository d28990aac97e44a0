/*
 * Turns presses and drags into movement of an object. The press stores the gap between finger and
 * object, and each drag adds it back, so the object does not jump to the finger. dragTo() then
 * decides where it may go, and subscribers hear of it after the move.
 */
#include "game/missions/pointer_drag.h"

#include "engine/core/display.h"
#include "engine/render/camera.h"
#include "engine/tween/tween.h"
#include "game/state/game_manager.h"

namespace wf {
namespace {

void raise(const Draggable::Event& event) {
  for (const auto& subscriber : event) subscriber();
}

}  // namespace

Vec3 Draggable::under(const Pointer& pointer) const {
  return Camera::main()->toWorld(pointer.position, screenPoint.z);
}

void Draggable::onPointerDown(const Pointer& pointer) {
  offset = object().position() - under(pointer);
  raise(ActionDownEvent);
}

void Draggable::onPointerDrag(const Pointer& pointer) {
  dragTo(under(pointer) + offset);
  raise(ActionMoveEvent);
}

void Draggable::onPointerUp(const Pointer&) {
  display().cursorVisible = true;
  raise(ActionUpEvent);
}

void CounterDrag::dragTo(Vec3 wanted) {
  scaleTo(*card, {.x = heldScale_, .y = heldScale_, .time = 1.5f});
  // Only x and y follow the finger, and z is pinned to the plane. A note wanted at x = 320 stops
  // at 314.94.
  object().setPosition(Vec3(glm::clamp(Vec2(wanted), low_, high_), kPlane));
}

void Drag1::dragTo(Vec3 wanted) {
  logDebug("okk");
  // Lets the pay counter accept a payment again, since it ignores contacts while this is set.
  game().checkcount = false;
  CounterDrag::dragTo(wanted);
}

}  // namespace wf
