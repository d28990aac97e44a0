#pragma once

#include <optional>

#include "engine/motion/projectile.h"

namespace wf {

/// What an arrow costs, and the slow-motion ride behind it on its child "ArrowCamer".
class Arrow : public Projectile {
 public:
  Handlers handlers() const override;
  void onRelease() override;
  void onLateFrame() override;
  void onImpact() override { endFlight(false); }
  void onExpiry() override { endFlight(true); }

  void wait();  ///< Switches the arrow's camera off.

 private:
  void endFlight(bool expired);

  /// The ride starts where the archer's camera was at the release, in the arrow's own space, and
  /// eases onto its trail behind the arrow.
  struct Ride {
    Vec3 place;
    Quat turn;
    float view;         ///< The field of view.
    Vec3 trail;         ///< Where it settles, in the arrow's own space.
    float trailView;    ///< Its field of view there.
    Vec3 release;       ///< Where the tip left the string.
    float seconds = 0;  ///< Real seconds since the release.
  };
  std::optional<Ride> ride_;  ///< For as long as the arrow flies.
};

}  // namespace wf
