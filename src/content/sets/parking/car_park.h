// The one map of the parking set: a car park inside a ring road, with the town around it.
#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace wf::parking {

inline constexpr Vec2 kBaySize{3.2f, 6};
inline constexpr Vec2 kRing{52, 42};  ///< From the middle to the ring road's centre line.
/// The middles of the aisles: two along x at z = ±kAisle, and two along z at x = ±kEndAisle.
inline constexpr float kAisle = 10.75f, kEndAisle = 26.5f;
/// The rows of bays, by their z. The way in from the south leads through the first.
inline constexpr float kSouthRow = -18.5f, kLowerRow = -3, kUpperRow = 3, kNorthRow = 18.5f;

/// The middle of a bay; `column` counts from the middle of its row.
constexpr Vec3 bayAt(int column, float row) { return {column * kBaySize.x, 0, row}; }
/// Every marked bay of the car park.
std::vector<Vec3> allBays();

void buildCarPark(Object& root);

}  // namespace wf::parking
