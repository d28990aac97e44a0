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

  /// The ride's place behind the tip: it starts beside the tip and falls back as the arrow flies.
  struct Ride {
    Vec3 release;  ///< Where the tip left the string.
    float trail;   ///< How far behind the tip the ride settles.
  };
  std::optional<Ride> ride_;  ///< Until the ride has settled.
};

}  // namespace wf
