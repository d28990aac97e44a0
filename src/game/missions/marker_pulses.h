#pragma once

#include <optional>

#include "engine/scene/object.h"

namespace wf {

/// Pulses an errand's marker toward a scale that depends on the marker and the level.
class MarkerPulse : public Component {
 public:
  /// Nothing on a level on which this marker stays still.
  std::optional<Vec3> targetAtStart() const;
  /// Nothing at a step that leaves the pulse as it is.
  std::optional<Vec3> targetAtStep(int step) const;

  void onStart() override;
  void onFrame() override;

 protected:
  explicit MarkerPulse(int marker) : marker_(marker) {}

 private:
  void pulseToward(std::optional<Vec3> target);

  int marker_;
};

// clang-format off
struct scale  : MarkerPulse { scale()  : MarkerPulse(0) {} };
struct scale1 : MarkerPulse { scale1() : MarkerPulse(1) {} };
struct scale2 : MarkerPulse { scale2() : MarkerPulse(2) {} };
struct scale3 : MarkerPulse { scale3() : MarkerPulse(3) {} };
struct scale4 : MarkerPulse { scale4() : MarkerPulse(4) {} };
struct scale5 : MarkerPulse { scale5() : MarkerPulse(5) {} };
struct scale6 : MarkerPulse { scale6() : MarkerPulse(6) {} };
struct scale7 : MarkerPulse { scale7() : MarkerPulse(7) {} };
struct scale8 : MarkerPulse { scale8() : MarkerPulse(8) {} };
struct scale9 : MarkerPulse { scale9() : MarkerPulse(9) {} };
// clang-format on

}  // namespace wf
