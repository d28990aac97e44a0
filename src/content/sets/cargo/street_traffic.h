// The traffic on the street round the site, beyond the hoarding, where no machine of the site goes.
#pragma once

#include "engine/motion/polyline.h"
#include "engine/scene/object.h"

namespace wf::cargo {

/// A sports car and a slow truck pass the gate, each in its lane, and a hatchback runs up the east
/// side, while a pickup follows the mixer truck round the middle. `street` is a rectangle of that
/// half size, and `leader` drives round it.
void addStreetTraffic(Object& root, const Polyline& street, Vec2 half, Object& leader);

}  // namespace wf::cargo
