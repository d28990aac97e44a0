/*
 * Asks the pilot for advice in each step, to chase an active target or else to follow the course,
 * and turns it into wheel and pedals.
 */
#include "engine/motion/car_driver.h"

namespace wf {

void CarDriver::onStep() {
  const CarController& car = object().get<CarController>();
  if (target && target->activeInScene()) {
    obey(pilot_.chase(car, target->position(), course.speed, gameTime().delta));
  } else if (!course.line.empty()) {
    const Pilot::Advice advice = pilot_.follow(car, course, gameTime().delta);
    obey(pilot_.arrived() ? Pilot::Advice{} : advice);
  } else {
    obey({});
  }
}

void CarDriver::obey(std::optional<Pilot::Advice> advice) {
  CarController& car = object().get<CarController>();
  car.steering = car.throttle = car.brake = 0;
  if (!advice) return;
  car.steering = advice->steering;
  // Being 0.4 too slow gives a throttle of 0.4, and 1 or more gives full. Too fast, it goes below
  // zero, which CarController takes as braking while the car rolls forward.
  car.throttle = glm::clamp(advice->speed - car.speed(), -1.f, 1.f);
  if (advice->speed == 0) car.brake = 1;
}

}  // namespace wf
