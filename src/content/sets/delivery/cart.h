#pragma once

#include "engine/core/color.h"
#include "engine/scene/object.h"

namespace wf::delivery {

/// Shows the first so many of a cart's crates.
void setCrates(Object& cart, int count);

/// A cart that stands in the farmyard.
Object& makeLooseCart(Vec3 position, float heading, Color fruit, int crates);
/// A cart that is hitched behind the bike whenever it becomes active.
Object& makeTowedCart(Object& bike, Color fruit, int crates);

}  // namespace wf::delivery
