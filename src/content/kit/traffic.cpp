/*
 * Builds a vehicle as a body with four hubs, each with a spinner and a wheel of its own, and can
 * stand one at the start of a lane. For a lane it first turns a frame along the run, so that
 * inside the frame the vehicle has only a z to cover and no heading.
 */
#include "content/kit/traffic.h"

#include "engine/render/mesh_renderer.h"

namespace wf {

Object& addTrafficVehicle(Object& parent, std::string_view name, const VehicleModel& model,
                          const WheelSpinner& wheels, Vec3 position, float heading) {
  Object& body = addModel(parent, name, model.body, position, {0, heading, 0});
  for (const float axle : {model.wheelbase / 2, -model.wheelbase / 2}) {
    for (const float side : {-0.5f, 0.5f}) {
      Object& hub = body.addChild("Hub", {side * model.track, model.wheelRadius, axle});
      hub.setLocalEuler(wheels.hubEuler);
      wheels.attach(hub);
      // The body's shadow covers the wheels'.
      addModel(hub, "Wheel", model.wheel, {}, wheels.wheelEuler).get<MeshRenderer>().casting =
          Casting::kNone;
    }
  }
  return body;
}

Object& addLaneVehicle(Object& parent, const Lane& lane, Vec3 from, Vec3 to,
                       const VehicleModel& model, const WheelSpinner& wheels) {
  const Vec3 along = directionOf(to - from);
  // The run ends where the lane's z does.
  Object& frame = parent.addChild("Lane", to - along * lane.z);
  // With from at x -60, to at x 60 and a lane.z of 50, the frame stands at x 10 and the vehicle at
  // local z 50 - 120 = -70, which is x -60 again.
  frame.setLocalEuler({0, headingOf(along), 0});
  return addTrafficVehicle(frame, lane.name, model, wheels,
                           {0, 0, lane.z - glm::distance(from, to)}, 0);
}

}  // namespace wf
