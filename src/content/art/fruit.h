// What an archer shoots at. Each is larger than life and has its origin in its middle.
#pragma once

#include "engine/core/color.h"
#include "engine/render/mesh.h"

namespace wf::art {

MeshPtr melon();      ///< 0.86 long in x and 0.7 high.
MeshPtr pineapple();  ///< 0.58 across and 0.76 high, with a crown of 0.5 above that.
MeshPtr orange();     ///< 0.54 across.
MeshPtr apple();      ///< 0.56 across.
MeshPtr banana();     ///< A hand of three, 0.8 long in x.

MeshPtr bomb();  ///< 0.64 across.
inline constexpr Vec3 kFuseTip{0.2f, 0.6f, 0};

/// 1.1 across, with a string that ends kBalloonString below the origin.
MeshPtr balloon(Color color, Color stripe);
inline constexpr float kBalloonString = 1.6f;

/// An arrow that points along z, with its tip at the origin.
MeshPtr arrow();
inline constexpr float kArrowLength = 1;

}  // namespace wf::art
