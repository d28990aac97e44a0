#pragma once

#include "content/art/cars.h"
#include "content/art/people.h"

namespace wf::art {

/// Frame, saddle and handlebars. A rack or a basket fits behind z = -0.4, from 0.8 up.
VehicleModel bicycle(Color paint);

/// Gives the body of a bicycle its child "Crank", which turns while it rolls, and its child
/// "Cyclist", whose feet follow the pedals. Returns the cyclist.
Object& addCyclist(Object& body, const Outfit& outfit);

}  // namespace wf::art
