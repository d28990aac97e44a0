// What is shown while the bike stands still. Each is a new, inactive, top-level object.
#pragma once

#include "content/sets/delivery/levels.h"
#include "engine/render/mesh.h"

namespace wf::delivery {

/// A porter carries crates between the cart, which arrives with `aboard` of them, and the door.
Object& makeCallScene(const Call& call, int aboard, Color fruit, Object& cart);
/// A can pours into the tank.
Object& makeRefuelScene(Object& bike);

/// A red can of fuel, 0.8 high.
MeshPtr fuelCan();

}  // namespace wf::delivery
