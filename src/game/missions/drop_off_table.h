// Where the errand vehicle parks on each level, and how its load comes off there.
#pragma once

#include <span>
#include <vector>

#include "engine/core/maths.h"

namespace wf {

inline constexpr int kFirstCashLevel = 5;  ///< From here on, an errand begins at the cash machine.

struct DropOff {
  /// Takes the load to a coordinate on one axis of its parent.
  struct Move {
    int axis;
    float target;
  };
  static constexpr float kParkingHeight = 0.324f;

  /// In the space of the vehicle's parent.
  Vec3 position() const { return {x, kParkingHeight, z}; }

  int level;
  float x, z, yaw;
  std::vector<Move> moves;
  int target;  ///< The entry of Drag2::controls that is shown afterwards.
};

/// A level's drop-offs in their order; none outside levels 1 to 12.
std::span<const DropOff> dropOffsOf(int level);
/// Null past the last. Level 1's only one answers for every step.
const DropOff* dropOffAt(int level, int step);

}  // namespace wf
