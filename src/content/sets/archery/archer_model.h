// The pieces of the archer, who stands side on: left shoulder toward z, chest toward x.
#pragma once

#include "engine/render/mesh.h"

namespace wf::archery::archer_model {

inline constexpr float kShoulderHeight = 1.46f;
/// Where the string meets a limb, from the grip.
inline constexpr Vec3 kLimbTip{0, 0.72f, -0.2f};

MeshPtr body();       ///< From the feet to the chest, with the quiver.
MeshPtr shoulders();  ///< The mantle and the hooded head, about the point between the shoulders.
MeshPtr cape();       ///< Hangs from its origin.
MeshPtr plume();      ///< The feather in the hood.
MeshPtr limb();       ///< The upper half of the bow.
MeshPtr fist();

// One unit long in z, to be stretched between two points.
MeshPtr upperArm();
MeshPtr forearm();
MeshPtr string();

}  // namespace wf::archery::archer_model
