/*
 * Each frame hands the on-screen controls to the car being driven, then updates the speedometer
 * and the engine loop. The previous frame's car is remembered, so that one the player has left is
 * braked once, at the change.
 */
#include "game/vehicles/cockpit.h"

#include "game/vehicles/vehicle.h"

namespace wf {

void Cockpit::onFrame() {
  const Ref<Object> vehicle = DriverSeat::drivenVehicle();
  const Ref<CarController> car = vehicle ? &vehicle->get<CarController>() : nullptr;
  if (car_ && car_ != car) {
    car_->steering = car_->throttle = 0;
    car_->brake = 1;
  }
  car_ = car;
  if (!car) return engine->stop();

  car->steering = glm::clamp(rightPad->input - leftPad->input + wheel->input, -1.f, 1.f);
  car->throttle = forwardPedal->input - reversePedal->input;
  car->brake = isShown(brakePedal->object()) ? brakePedal->input : 1;
  // Runs after the pedals, so that whatever it sets on the car stands.
  if (telegraph) telegraph->drive(*car);
  speedometer->setText(fmt::format("{:.0f}", car->speedMph()));
  soundEngine(*car);
}

void Cockpit::soundEngine(const CarController& car) {
  const float idle = car.object().get<Vehicle>().enginePitch;
  if (idle == 0) return engine->stop();
  const float load = std::abs(car.throttle);
  // At half the top speed and full throttle this gives 1 + 0.6 + 0.3, or 1.9 times the idle pitch.
  const float revs = 1 + 1.2f * std::abs(car.speed()) / car.handling.topSpeed + 0.3f * load;
  const float share = smoothing(5, gameTime().realDelta);
  engine->pitch = glm::mix(engine->pitch, idle * revs, share);
  engine->volume = glm::mix(engine->volume, 0.3f + 0.25f * load, share);
  if (!engine->isPlaying()) engine->play();
}

}  // namespace wf
