// A vehicle is a row and a model:
//
//   Object& enemy = makeVehicle("Enemy", playerCar(1).painted(kBlack), {10, 0, 40}, 180);
//   enemy.add<CarDriver>().target = player;
//
// A bicycle is a model with no track and a row with `lean`. A boat is a model with no wheel, and a
// row with little grip and some `swell`, on a collider at the height of the water.
#pragma once

#include "content/art/cars.h"
#include "engine/motion/car_controller.h"

namespace wf {

struct VehicleSpec {
  VehicleModel (*model)(Color paint);
  Color paint = kWhite;
  float mass = 1200;
  Handling handling;  ///< The wheelbase is taken from the model.
  float grip = 2;
  float enginePitch = 1;      ///< 0 for no engine.
  float lean = 0, swell = 0;  ///< See Vehicle.
  float deck = 0;  ///< If above 0, the collider ends at this height, so that loads can lie on it.

  VehicleSpec painted(Color color) const {
    VehicleSpec copy = *this;
    copy.paint = color;
    return copy;
  }
};

inline constexpr int kPlayerCars = 5;
/// The car with that `carsno`; the first for any other number.
const VehicleSpec& playerCar(int index);
const VehicleSpec& truckSpec();
/// Without a rider: see art::addCyclist.
const VehicleSpec& bicycleSpec();

/// Gives an object a body, one box collider, wheels, a CarController, a Vehicle and a Recovery.
/// All that is seen hangs from its child "Body", as should arms, forks and riders.
Object& fitVehicle(Object& object, const VehicleSpec& design);
/// A new top-level vehicle that stands on the ground at `position`.
Object& makeVehicle(std::string_view name, const VehicleSpec& design, Vec3 position,
                    float heading = 0);

}  // namespace wf
