// The building site: a ring of haul roads with a cross inside it, and a yard in each quarter.
#pragma once

#include "engine/scene/object.h"

namespace wf::cargo {

inline constexpr float kEast = 50, kWest = -kEast, kNorth = 36, kSouth = -kNorth;  ///< The ring.
inline constexpr float kRoadWidth = 11;

// Where the machines stand, facing north.
inline constexpr Vec3 kDigYard{-25, 0, -21}, kCraneYard{25, 0, 9.5f};

/// The middles of the steel frame's three decks, from the crane.
inline constexpr Vec3 kLeftDeck{-5.5f, 3.2f, 14}, kHighDeck{0, 6.4f, 14},
    kRightDeck{5.5f, 3.2f, 14};

/// The tower in the north-west yard rises with the level.
void buildSite(Object& root, int level);

/// Fences off a hole that closes half of a road.
void addRoadworks(Object& root, Vec3 centre);

}  // namespace wf::cargo
