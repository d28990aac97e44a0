/*
 * Each frame has one stride to spend, speed times the frame's time. What is left after reaching a
 * waypoint goes toward the next, so corners cost no pace.
 */
#include "engine/motion/path_follower.h"

namespace wf {

void PathFollower::onAnimate() {
  Object& self = object();
  float stride = speed * gameTime().delta;
  // No more than once round in a frame, however short the path.
  for (int left = waypoints.count(); left > 0 && !paused_ && next_ < waypoints.count(); --left) {
    const Waypoint waypoint = waypoints[next_];
    const Vec3 gap = waypoint.position - self.localPosition();
    const float distance = glm::length(gap);
    if (distance > stride) {
      self.setLocalPosition(self.localPosition() + gap * (stride / distance));
      if (turnRate <= 0) return;
      self.setLocalRotation(glm::slerp(self.localRotation(), lookRotation(gap),
                                       smoothing(turnRate, gameTime().delta)));
      return;
    }
    self.setLocalPosition(waypoint.position);
    stride -= distance;
    chooseNext();
    // Sent last, from a copy: the handler may pause the follower or change the list, and the step
    // onward is already taken.
    if (waypoint.onReach.target) waypoint.onReach.target->send(waypoint.onReach.handler);
  }
}

void PathFollower::chooseNext() {
  const int count = waypoints.count();
  if (loop == Loop::kPingPong && count > 1 && (next_ + step_ < 0 || next_ + step_ >= count)) {
    step_ = -step_;
  }
  // Of three waypoints, kPingPong visits 0 1 2 1 0. Without a loop next_ comes to rest at the
  // count, which ends the walk.
  next_ += step_;
  if (loop == Loop::kRepeat) next_ %= count;
}

}  // namespace wf
