#pragma once

#include <optional>

#include "engine/motion/projectile.h"

namespace wf {

/// What an arrow costs, and the slow-motion ride behind it on its child "ArrowCamer".
class Arrow : public Projectile {
 public:
  Handlers handlers() const override;
  void onRelease() override;
  void onFrame() override;
  void onImpact() override { endFlight(false); }
  void onExpiry() override { endFlight(true); }

  void wait();  ///< Switches the arrow's camera off.

 private:
  void endFlight(bool expired);

  std::optional<Vec3> release_;  ///< Where the tip left the string, until the ride begins.
};

}  // namespace wf
