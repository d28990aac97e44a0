// Road vehicles. Each stands on y = 0 with its middle at the origin, and faces +z.
#pragma once

#include "engine/core/color.h"
#include "engine/render/mesh.h"

namespace wf {

/// A vehicle's looks, with the measures that its wheels and its collider are placed by.
struct VehicleModel {
  MeshPtr body;
  MeshPtr wheel;        ///< About the x axis. None for what floats.
  MeshPtr brakeLights;  ///< Shown over the body while it brakes; may be none.
  Vec3 size;
  float wheelbase = 2.6f;  ///< The axles lie evenly about the origin.
  float track = 1.6f;      ///< Between the wheels' middles; 0 for a single track.
  float wheelRadius = 0.36f;
};

namespace art {

VehicleModel hatchback(Color paint);
VehicleModel muscleCar(Color paint);
VehicleModel pickup(Color paint);
VehicleModel offRoader(Color paint);
VehicleModel sportsCar(Color paint);

/// A cab on a bare chassis, to carry a bed, a tipper or a crane: there is room on top of
/// kTruckDeck, from kTruckTail forward to kTruckCabBack.
VehicleModel truckChassis(Color paint);
VehicleModel flatbedTruck(Color paint);
inline constexpr float kTruckDeck = 1.2f, kTruckTail = -3.3f, kTruckCabBack = 1.2f;

MeshPtr roadWheel(float radius, float width, Color rim = rgb(0xd9dee4));
/// Body and wheels in one mesh, for scenery.
MeshPtr parked(const VehicleModel& model);

}  // namespace art
}  // namespace wf
