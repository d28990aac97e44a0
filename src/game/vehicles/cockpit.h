#pragma once

#include "engine/audio/audio_source.h"
#include "engine/motion/car_controller.h"
#include "engine/scene/listed.h"
#include "engine/widgets/text.h"
#include "game/vehicles/driving_controls.h"
#include "game/vehicles/ship_controls.h"

namespace wf {

/// Passes the on-screen controls to the vehicle that the player drives, and sounds its engine.
/// While the controls are hidden, the brakes are on.
class Cockpit : public Listed<Cockpit> {
 public:
  Ref<Controller_bike_qel> leftPad, rightPad, forwardPedal, reversePedal, brakePedal;
  Ref<SteeringWheel> wheel;
  Ref<Object> lever;
  Ref<shipconrols> telegraph;  ///< On a ship it takes the place of the pedals.
  Ref<Text> speedometer;
  Ref<AudioSource> engine;

  void onFrame() override;

 private:
  void soundEngine(const CarController& car);

  Ref<CarController> car_;
};

}  // namespace wf
