/*
 * Keeps one repeating rotation tween on the crank and governs it by speed: the frame check can
 * only pause it, while a half-second timer sets its duration and resumes it.
 */
#include "game/vehicles/bicycle_pedals.h"

#include "engine/motion/car_controller.h"
#include "engine/tween/tween.h"

namespace wf {
namespace {

constexpr float kSlowest = 0.3f;

}  // namespace

void LoopRotate_X::onStart() {
  rotateTo(object(), {.x = 108000, .speed = 200, .loop = Loop::kRepeat});
  rotate_round();
}

void LoopRotate_X::onFrame() {
  if (const CarController* bicycle = object().findAbove<CarController>())
    speed = bicycle->speedMph();
  if (speed < kSlowest) pauseTweens(object());
}

void LoopRotate_X::rotate_round() {
  // Booked before the early return, so that a stopped crank is looked at again.
  callLater(0.5f, &LoopRotate_X::rotate_round);
  if (speed < kSlowest) return pauseTweens(object());
  if (speed >= 10) setTweenDuration(object(), speed > 10 && speed < 20 ? 360 : 225);
  resumeTweens(object());
}

}  // namespace wf
