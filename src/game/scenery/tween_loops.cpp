/*
 * Builds the tween descriptions that a TweenLoop hands to its tween function, and sets the tilt of
 * a Bobber in every frame.
 */
#include "game/scenery/tween_loops.h"

namespace wf {

Tween pass(TweenAxis axis, float target, float speed, float delay) {
  Tween tween{.speed = speed, .delay = delay};
  tween.*axis = target;
  return tween;
}

Tween spin(TweenAxis axis, float target, float speed, Space space) {
  Tween tween = pass(axis, target, speed);
  tween.loop = Loop::kRepeat;
  tween.space = space;
  return tween;
}

Tween shuttle(TweenAxis axis, float target, float speed, float delay) {
  Tween tween = pass(axis, target, speed, delay);
  tween.loop = Loop::kPingPong;
  return tween;
}

void Bobber::onFrame() {
  const auto tilt = static_cast<float>(std::sin(wobbleRate_ * gameTime().now));
  // Writes the heading as well, so a turn about y made elsewhere is undone here.
  object().setLocalEuler({tilt, 0, tilt});
}

}  // namespace wf
