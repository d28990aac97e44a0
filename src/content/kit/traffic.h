// Traffic that nobody drives: vehicles that the lane movers run along a street over and over, and
// cars that follow others, all on wheels that turn.
//
//   addLaneTraffic<carsmove1>(street, {-60, 0, 4}, {60, 0, 4}, art::sportsCar(kRed), kCartrye);
#pragma once

#include "content/art/cars.h"
#include "game/vehicles/traffic.h"

namespace wf {

/// One of the wheel spinners, and how a wheel hangs from it so that it rolls its vehicle forward.
struct WheelSpinner {
  void (*attach)(Object& hub);
  Vec3 hubEuler;    ///< Of the hub that spins, on the vehicle.
  Vec3 wheelEuler;  ///< Of the wheel, on its hub.
};

template <class Spin>
void spinWith(Object& hub) {
  hub.add<Spin>();
}

// Two spinners turn backward, so their wheels are turned round; one turns about z. Those two keep
// to world angles, so they suit only a vehicle that never turns.
inline constexpr WheelSpinner kCartrye{spinWith<cartrye>, {0, 180, 0}};
inline constexpr WheelSpinner kMovetrye{spinWith<MOVETRYE>, {0, 180, 0}};
inline constexpr WheelSpinner kWhelling{spinWith<whelling>, {0, -90, 0}, {0, 90, 0}};
inline constexpr WheelSpinner kTyreRotation{spinWith<TyreRotation>};

/// A vehicle on spinning wheels, with neither collider nor driver, facing `heading`.
Object& addTrafficVehicle(Object& parent, std::string_view name, const VehicleModel& model,
                          const WheelSpinner& wheels, Vec3 position, float heading);

/// A vehicle that `lane` runs from `from` to `to`, and then again from `from`. It stands at `from`
/// under a parent of its own, which faces along the lane.
Object& addLaneVehicle(Object& parent, const Lane& lane, Vec3 from, Vec3 to,
                       const VehicleModel& model, const WheelSpinner& wheels);

/// The same for the lane of a lane mover, which is added to `parent`.
template <class Mover>
Object& addLaneTraffic(Object& parent, Vec3 from, Vec3 to, const VehicleModel& model,
                       const WheelSpinner& wheels) {
  parent.add<Mover>();
  return addLaneVehicle(parent, Mover::kLane, from, to, model, wheels);
}

}  // namespace wf
