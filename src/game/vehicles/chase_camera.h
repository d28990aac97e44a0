#pragma once

#include "engine/scene/object.h"

namespace wf {

/// Swings along behind the vehicle that the player drives, and keeps out of the scenery.
class ChaseCamera : public Component {
 public:
  Ref<Object> target;  ///< Followed in place of the driven vehicle, if set.
  float zoom = 1;      ///< Multiplies the distance.

  Handlers handlers() const override;
  void onEnable() override { followed_ = nullptr; }
  void onLateFrame() override;
  void nextView() { overhead_ = !overhead_; }  ///< From behind, or from high above.

 private:
  Ref<Object> followed_;
  Vec3 focus_;
  float heading_ = 0, pitch_ = 0, tilt_ = 0, distance_ = 0;
  bool overhead_ = false;
};

}  // namespace wf
