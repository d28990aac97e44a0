// The seaside park of the ice-cream round.
#pragma once

#include "engine/motion/polyline.h"
#include "engine/scene/object.h"

namespace wf::cycle {

/// The cycle covers two units a second, so the park is built in metres and shrunk by this much.
inline constexpr float kParkScale = 0.42f;

// In metres: half the sizes of the path round the lake, and the sides of the outer path.
inline constexpr float kLakeX = 38, kLakeZ = 27;
inline constexpr float kOuterX = 72, kShore = -54, kAvenue = 55;
inline constexpr float kBendRadius = 13;  ///< Wider than the cycle's turning circle.

/// Fills `root`, which is scaled by kParkScale.
void buildPark(Object& root);
/// Flower tubs that narrow a way, on its left and its right in turn.
void addChicanes(Object& root, const Polyline& way, float spacing);

}  // namespace wf::cycle
