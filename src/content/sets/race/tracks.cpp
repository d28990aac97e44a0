/*
 * Holds the table of tracks, turns a track's corners into a closed lap and supplies the name shown
 * for the player.
 */
#include "content/sets/race/tracks.h"

#include <algorithm>

#include "content/sets/race/race.h"
#include "game/frontend/name_entry.h"

namespace wf::race {
namespace {

constexpr float kBendRadius = 28;

}  // namespace

// Rounds the corners first and shifts afterwards, so each lane follows the same bends at its own
// distance from the middle.
Polyline Track::line(float right) const {
  const Polyline middle(corners, kBendRadius, true);
  return right == 0 ? middle : middle.shifted(right);
}

// Levels count from 1 and are clamped: 0 gives the first track and 9 the last. The table is
// static, so callers may keep the reference.
const Track& track(int level) {
  using art::Land, art::View;
  // clang-format off
  static const std::array<Track, kLevels> kTracks{{
      {"Orchard Loop", Land::kFarm, View::kOrchard,
       {{0, 0, -55}, {85, 0, -55}, {85, 0, 55}, {20, 0, 55}, {-20, 0, 15}, {-85, 0, 40},
        {-85, 0, -55}},
       2, 12, 125},
      {"Dune Dash", Land::kDesert, View::kOasis,
       {{0, 0, -80}, {110, 0, -80}, {110, 0, 0}, {45, 0, 15}, {60, 0, 95}, {-40, 0, 95},
        {-50, 0, 20}, {-120, 0, 10}, {-110, 0, -80}},
       2, 12.4f, 335},
      {"Frost Ring", Land::kSnow, View::kVillage,
       {{0, 0, -65}, {90, 0, -65}, {105, 0, 35}, {40, 0, 70}, {0, 0, 15}, {-55, 0, 70},
        {-110, 0, 20}, {-85, 0, -65}},
       3, 12.7f, 130},
  }};
  // clang-format on
  return kTracks[std::clamp(level, 1, kLevels) - 1];
}

std::string playerName() {
  const std::string name = storedPlayerName();
  return name.empty() ? "You" : name;
}

}  // namespace wf::race
