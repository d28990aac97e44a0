// The three tracks, and those who ride on them.
#pragma once

#include <string>

#include "content/art/landscapes.h"
#include "content/art/palette.h"
#include "engine/motion/polyline.h"

namespace wf::race {

inline constexpr float kHalfWidth = 5.5f;
/// To the right of the middle: the lane that no rival rides in.
inline constexpr float kFreeLane = 1.6f;

struct Track {
  std::string_view name;
  art::Land land;
  art::View view;
  std::vector<Vec3> corners;  ///< The first is the line, in the middle of a straight.
  int laps;
  float pace;   ///< The best rival's speed.
  float drums;  ///< How far round the oil drums stand.

  /// The lap, `right` of the middle of the road.
  Polyline line(float right = 0) const;
};

const Track& track(int level);

struct Rival {
  std::string_view name;
  Color color;
  float lane;
  float share;  ///< Of the track's pace.
};

/// In the order of the grid.
inline constexpr std::array kRivals{
    Rival{"Mara Swift", art::kAzure, -1.7f, 1},    Rival{"Otto Spoke", art::kMoss, 3.5f, 0.985f},
    Rival{"Ines Gale", art::kPlum, -3.5f, 0.97f},  Rival{"Ravi Dash", art::kTeal, -1.7f, 0.95f},
    Rival{"Bea Bell", rgb(0xf06fa8), 3.5f, 0.93f}, Rival{"Kofi Crank", rgb(0xf58a1f), -3.5f, 0.91f},
    Rival{"Gus Wobble", art::kIron, -1.7f, 0.88f},
};

/// What the player is called on the board.
std::string playerName();

/// The road between its barriers, the gantry over the line, the crowd and the country around.
void buildCircuit(Object& root, const Track& track);

}  // namespace wf::race
