// The vessels of the sea levels, and how they move in the water.
#pragma once

#include "content/kit/fleet.h"
#include "engine/motion/polyline.h"

namespace wf::sea {

const VehicleSpec& cutterSpec();
const VehicleSpec& steamerSpec();
const VehicleSpec& launchSpec();
const VehicleSpec& jetSkiSpec();

/// A vessel that bobs and leaves a wake, that far along a lane and facing along it.
Object& makeVessel(std::string_view name, const VehicleSpec& design, const Polyline& lane,
                   float along = 0);
/// The same, steaming round and round a closed lane.
Object& makePatrol(std::string_view name, const VehicleSpec& design, const Polyline& lane,
                   float along, float speed);

/// Lets an object rise and fall by `height` and rock by `degrees`.
void bob(Object& object, float height, float degrees);
/// Sends a vessel down by the stern as soon as `doomed` holds.
void sinkWhen(Object& vessel, std::function<bool()> doomed);

}  // namespace wf::sea
