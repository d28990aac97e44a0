#pragma once

#include "content/art/people.h"

namespace wf::cycle {

/// The top-level object "ice cram cycle", with its body, its rider and its wheels.
Object& makeCycle(Vec3 position, float heading);
/// Gives the cycle the actors and the cameras of its cut-scenes. Returns the part that is to be
/// shown during one.
Object& addSaleScene(Object& cycle);

/// The child who is waiting for an ice cream, playing that clip.
Object& addCustomer(Object& parent, Vec3 position, float heading, std::string_view clip);

}  // namespace wf::cycle
