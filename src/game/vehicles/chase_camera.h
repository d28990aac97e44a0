#pragma once

#include "engine/render/fading.h"
#include "engine/scene/object.h"

namespace wf {

/// Rides behind what the player drives, on a boom that trails its heading. Where the boom meets
/// anything solid the camera comes in to it at once and eases out again; the less room there is
/// behind, the higher it rises to look down, by a pitch that grows steadily as the room shrinks.
/// What only blocks the view, a tree's crown or an awning, it does not keep out of: that fades
/// while it stands between the camera and the vehicle.
class ChaseCamera : public Component {
 public:
  Ref<Object> target;  ///< Followed in place of the driven vehicle, if set.
  float zoom = 1;      ///< Multiplies the distance.
  Refs<Object> towed;  ///< Go along with the vehicle, as a cart does: the boom passes through.

  Handlers handlers() const override;
  void onEnable() override { followed_ = nullptr; }
  void onDisable() override { fading_.clear(); }
  void onLateFrame() override;
  void nextView() { overhead_ = !overhead_; }  ///< From behind, or from high above.

 private:
  float ball() const;  ///< The radius that holds the near plane.
  /// How far a ball round the near plane goes out along the boom at that pitch before it meets
  /// anything solid but what it follows; `reach` if nothing.
  float room(float pitch, float reach, const Ref<Object>& body) const;
  /// A line of sight, and how far from it a thing stands in the way.
  struct Sight {
    Vec3 from, to;
    float radius;
  };
  /// Fades what only blocks the view along these lines, and brings back what no longer does.
  void fade(std::span<const Sight> sights, const Ref<Object>& body);

  Ref<Object> followed_;
  Vec3 focus_;
  float heading_ = 0;   ///< The boom's, trailing the vehicle's.
  float pitch_ = 0;     ///< The boom's, above the vehicle.
  float view_ = 0;      ///< The pitch of the view chosen, before the rise for room.
  float tilt_ = 0;      ///< Degrees by which it looks up past the vehicle.
  float distance_ = 0;  ///< The boom's length, with room enough.
  float length_ = 0;    ///< Its length now: in at once to what it meets, out again smoothly.
  float stooping_ = 0;  ///< How far the boom fell short of the least length in the last frame.
  bool overhead_ = false;
  Fading fading_;
};

}  // namespace wf
