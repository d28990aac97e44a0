// What fires the shells of a sea battle.
#pragma once

#include "engine/scene/world.h"

namespace wf {

/// A gun on a ship, with its muzzle at its object.
class DeckGun : public Component {
 public:
  Template shell;  ///< With a rigid body.
  Template flash;
  Ref<Object> ship;
  float reloadSeconds = 1.6f;

  /// From 0, just fired, to 1.
  float readiness() const;

 protected:
  void launch(Vec3 velocity);

 private:
  double firedAt_ = -std::numeric_limits<double>::infinity();
};

/// The player's, which fires along its object's forward axis.
class ShipCannon : public DeckGun {
 public:
  static constexpr float kShellSpeed = 42;

  /// Where a shell fired now would be after that long, and how long it would take to the water.
  Vec3 shellAt(float seconds) const;
  float flightSeconds() const;

  Handlers handlers() const override;
  void fire();
};

/// Lobs shells at where the player's ship is, for as long as its own ship steams.
class EnemyGunner : public DeckGun {
 public:
  Ref<Object> target;
  float range = 135;
  float scatter = 13;

  void onFrame() override;
};

}  // namespace wf
