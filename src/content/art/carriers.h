// The small vehicles that carry goods about a town, and their loads.
#pragma once

#include "content/art/cars.h"

namespace wf::art {

inline constexpr Vec3 kFruitCrateSize{0.58f, 0.42f, 0.52f};
/// Heaped with fruit of that colour; a clear colour leaves it empty.
MeshPtr fruitCrate(Color fruit);

/// An open cab under a canopy, with a bed behind that takes two by three crates.
VehicleModel marketVan(Color paint);
inline constexpr Vec3 kVanBed{0, 0.72f, -0.8f}, kVanDriver{0, 0.08f, 0.45f};

VehicleModel quadBike(Color paint);
inline constexpr Vec3 kQuadRider{0, 0.27f, -0.22f}, kQuadHook{0, 0.42f, -1.15f};

/// The body of a cart on one axle, whose drawbar ends at kCartEye. It takes two by three crates.
MeshPtr fruitCart(Color paint);
inline constexpr Vec3 kCartEye{0, 0.42f, 1.75f}, kCartBed{0, 0.62f, 0},
    kCartHub{0.82f, 0.36f, -0.15f};

/// Where the crate with that number stands on a bed, filling it layer by layer from the front.
Vec3 crateSlot(int number);

}  // namespace wf::art
