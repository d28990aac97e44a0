#pragma once

#include "engine/scene/object.h"

namespace wf {

/// How a vehicle drives. Speeds are in units a second, and their changes in units a second squared.
struct Handling {
  float topSpeed = 22;
  float reverseSpeed = 7;
  float acceleration = 7;
  float braking = 13;
  float coasting = 2.5f;  ///< The slowing with no pedal down.
  float lock = 36;        ///< Degrees that the wheels can turn.
  float cornering = 11;   ///< The sideways pull at which the steering stops giving more.
  float wheelbase = 2.6f;
  bool rearSteering = false;
};

/// Works the wheels of the Suspension on its object. Switched off, it lets the car roll to a stop.
class CarController : public Component {
 public:
  Handling handling;

  float steering = 0;  ///< From -1, left, to 1.
  float throttle = 0;  ///< From -1, backward, to 1. Against the way it is rolling, it brakes.
  float brake = 0;     ///< From 0 to 1.

  float speed() const;     ///< Along its length; below zero when it rolls backward.
  float speedMph() const;  ///< Either way; exactly 0 at rest.
  /// Degrees that full steering turns the wheels at the present speed.
  float lock() const;
  bool braking() const { return brake > 0 || throttle * speed() < -kRolling; }

  void onStep() override { work(steering, throttle, brake); }
  void onDisable() override;

 private:
  static constexpr float kRolling = 0.5f;

  void work(float steer, float drive, float hold);

  float turned_ = 0;  ///< The steering as far as the wheels have followed it.
};

}  // namespace wf
