#pragma once

#include <span>
#include <vector>

#include "engine/scene/object.h"

namespace wf {

/// One stop of a delivery, in entries of collectfruits::points.
struct DeliveryStop {
  int level;
  int scene;                ///< Shown while the bike stands there.
  std::vector<int> shown;   ///< Afterwards; nothing after the last stop.
  std::vector<int> hidden;  ///< Afterwards, as well as the scene.
};

/// A level's stops in their order; none outside levels 2 to 10.
std::span<const DeliveryStop> deliveryStopsOf(int level);

/// On the quad bike: halts it at each trigger tagged "Point". The last stop wins the level.
class collectfruits : public Component {
 public:
  static constexpr int kPoints = 48;
  static constexpr float kStopSeconds = 4.5f;

  Refs<Object> controls;  ///< 0 and 1 are pads, 2 and 3 shrink away, 4 to 6 are switched.
  Refs<Object> points;    ///< The stops' scenes and route markers.
  Ref<Object> cart;

  void onTriggerEnter(Object& other) override;
  void wait();   ///< Announces the win.
  void wait1();  ///< Rides on to the next stop.

 private:
  void halt();
  void setHalted(bool halted);
};

}  // namespace wf
