#pragma once

#include <functional>

#include "engine/scene/object.h"

namespace wf {

/// Swings along behind the vehicle that the player drives, and keeps out of the scenery and out of
/// every other body: it comes in before a wall or rises to look down over it, and eases out again.
class ChaseCamera : public Component {
 public:
  Ref<Object> target;  ///< Followed in place of the driven vehicle, if set.
  float zoom = 1;      ///< Multiplies the distance.
  Refs<Object> towed;  ///< Go along with the vehicle, as a cart does: the camera passes through.

  Handlers handlers() const override;
  void onEnable() override { followed_ = nullptr; }
  void onLateFrame() override;
  void nextView() { overhead_ = !overhead_; }  ///< From behind, or from high above.

 private:
  /// How far a ball round the near plane goes from the focus, at that pitch and swing to the side,
  /// before it meets anything but the followed vehicle; `reach` if nothing.
  float clearance(Vec2 angles, float reach, Ref<Object> vehicle) const;
  float clearance(Vec3 direction, float reach, Ref<Object> vehicle) const;
  float ball() const;  ///< The radius that holds the near plane.
  /// The room that the boom leaves the camera at that pitch and swing.
  using Room = std::function<float(Vec2 angles)>;
  /// The angles of the view if they leave room enough, else others nearby that do.
  Vec2 wantedAngles(Vec2 view, float least, const Room& room) const;
  /// Where the camera gets to on its way toward `to`, that share of the way, keeping out of
  /// everything: so a post that cuts in between it and the vehicle makes it slide, not jump.
  Vec3 slide(Vec3 to, float share) const;
  /// Holds back the turn from those angles (pitch, heading, swing) to a bounded sweep of the
  /// camera, that far from the focus, in a frame, unless that leaves it no room.
  void glide(Vec3 from, float arm, const std::function<bool()>& roomy);

  Ref<Object> followed_;
  Vec3 focus_;
  float heading_ = 0, pitch_ = 0, tilt_ = 0, distance_ = 0;
  float swing_ = 0;      ///< Degrees to the side, away from a post close behind.
  float shortfall_ = 0;  ///< By which it sits short of `distance_`, before a wall.
  bool overhead_ = false;
};

}  // namespace wf
