#pragma once

#include "engine/tween/tween.h"

namespace wf {

struct Waypoint {
  Vec3 position;       ///< In the space of the follower's parent.
  Completion onReach;  ///< It may pause the follower, which then stands exactly here.
};

/// Carries its object from waypoint to waypoint at an even pace, facing the way it goes.
class PathFollower : public Component {
 public:
  Array<Waypoint> waypoints;  ///< It sets out from where it stands toward the first.
  float speed = 3;
  float turnRate = 5;  ///< How briskly it comes round to a new direction; 0 never turns it.
  Loop loop = Loop::kNone;

  void pause() { paused_ = true; }
  void resume() { paused_ = false; }
  bool paused() const { return paused_; }

  void onAnimate() override;

 private:
  void chooseNext();

  int next_ = 0;
  int step_ = 1;  ///< -1 on the way back.
  bool paused_ = false;
};

}  // namespace wf
