#pragma once

#include <vector>

#include "content/sets/archery/stands.h"

namespace wf::archery {

struct Stand {
  StandKind kind;
  std::string_view load;  ///< See targets.h for the letters.
  float bearing;          ///< Degrees to the archer's right.
  float distance;

  Vec3 place() const { return headingVector(bearing) * distance; }
  /// Far stands are built larger, so that their targets can still be made out.
  float scale() const { return std::max(1.f, (distance + 3) / 26); }
};

struct LevelDesign {
  std::string_view title;
  std::string_view tip;  ///< What is new or tricky here.
  int view;              ///< Which of its area's outlooks the level has.
  std::vector<Stand> stands;
};

/// The design of a level from 1 to 25.
const LevelDesign& levelDesign(int level);

/// Builds a stand with all that it carries. `seed` varies its details.
void addStand(Object& field, const Stand& stand, art::Land land, std::uint32_t seed);

}  // namespace wf::archery
