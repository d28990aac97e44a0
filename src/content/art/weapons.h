// What armed cars carry, fire and pick up. Whatever points, points along +z.
#pragma once

#include "engine/core/color.h"
#include "engine/render/mesh.h"
#include "engine/widgets/art.h"

namespace wf::art {

MeshPtr twinGun();  ///< On a pivot at its origin, with a missile pod on top.
inline constexpr Vec3 kGunMouth{0.24f, 0.2f, 1.35f};  ///< The right one.
MeshPtr missileRack();
MeshPtr missile(Color nose);  ///< 1.4 long, about its origin.
MeshPtr tracer();
/// A toothed plough for the nose of a car of that size.
MeshPtr ramPlough(Vec3 carSize);
/// Four corner marks in the x-y plane.
MeshPtr reticle();

// Pickups, about 1.6 across and centred on their origins.
MeshPtr bulletPack();
MeshPtr missilePack();
MeshPtr repairKit();

}  // namespace wf::art

namespace wf::icons {

ArtPtr bullets();

}  // namespace wf::icons
