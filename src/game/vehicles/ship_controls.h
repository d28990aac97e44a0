// The two panels of a ship: one sails it, the other works its cannon.
#pragma once

#include "engine/motion/car_controller.h"

namespace wf {

/// Entries of the arrays that hold the ship panel.
enum ShipControl { kShipSteering, kShipGauge, kThrottleFace, kThrottle, kShipControlCount };

/// Shrinks the ship panel away, or shows it with the throttle at twice the scale of the rest.
void setShipPanelShown(const Refs<Object>& controls, bool shown);

/// The throttle slider, which asks for a speed from full astern to full ahead.
class shipconrols : public Component {
 public:
  static constexpr float kAstern = 0.1f, kStop = 0.35f, kAhead = 0.75f;

  Ref<Object> slid;

  /// The slider's value that asks this speed of a vessel.
  static float settingFor(const Handling& handling, float speed);
  /// Works a vessel's engine. While the slider is hidden, the vessel stops.
  void drive(CarController& vessel) const;

  Handlers handlers() const override;
  void onStart() override;
  void Forwad();  ///< Keeps the slider within its ends.
};

/// Changes over between the two panels.
class controlshift : public Component {
 public:
  Ref<Object> truck;      ///< The ship, which lies still while the cannon is in use.
  Ref<Object> cam, cam1;  ///< The views from behind the ship and from behind the cannon.
  Ref<Object> boat;       ///< Its BarrelEffect runs with the ship panel.
  Ref<Object> boatsaver;  ///< Shown with the ship panel,
  Ref<Object> top1;       ///< as is this.
  Ref<Object> too2;       ///< Stands at `canopoint` while the cannon is in use.
  Ref<Object> canopoint;
  Ref<Object> camer;             ///< Comes back with the ship panel, until the cut-scene.
  Ref<Object> toopcontrol;       ///< The cannon panel.
  Ref<Object> shipbtn, toopbtn;  ///< The buttons that take the ship and the cannon.
  Refs<Object> truckcontrol;     ///< The ship panel; see ShipControl.

  static constexpr Vec3 kOffDuty{-1881, 6.37f, 474};  ///< Where `too2` waits, far out of sight.

  Handlers handlers() const override;
  void toop1() { take(true); }   ///< The cannon.
  void ship1() { take(false); }  ///< The ship.

 private:
  void take(bool cannon);
};

}  // namespace wf
