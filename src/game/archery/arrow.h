#pragma once

#include "engine/motion/projectile.h"

namespace wf {

/// What an arrow costs, and the slow-motion ride behind it on its child "ArrowCamer".
class Arrow : public Projectile {
 public:
  Handlers handlers() const override;
  void onRelease() override;
  void onImpact() override { endFlight(false); }
  void onExpiry() override { endFlight(true); }

  void wait();  ///< Switches the arrow's camera off.

 private:
  void endFlight(bool expired);
};

}  // namespace wf
