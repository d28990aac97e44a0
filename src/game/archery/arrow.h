#pragma once

#include <optional>

#include "engine/motion/projectile.h"
#include "engine/render/fading.h"

namespace wf {

/// What an arrow costs, and the slow-motion ride behind it on its child "ArrowCamer".
class Arrow : public Projectile {
 public:
  Handlers handlers() const override;
  void onRelease() override;
  void onLateFrame() override;
  void onDisable() override { fading_.clear(); }
  void onImpact() override { endFlight(false); }
  void onExpiry() override { endFlight(true); }

  void wait();  ///< Switches the arrow's camera off.

 private:
  void endFlight(bool expired);
  void follow();  ///< Moves the ride on.
  Quat inPicture(const Object& eye, float view) const;
  /// Whether any of the archer stands between the arrow's camera and the arrow.
  bool archerInTheWay() const;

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
  /// What the archer's camera showed at the release: he, his bow and his quiver. While any of them
  /// stands in the way of the ride they all fade, and come back once none does or the ride ends.
  Refs<MeshRenderer> archer_;
  Fading fading_;
};

}  // namespace wf
