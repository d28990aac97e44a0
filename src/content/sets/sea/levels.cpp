/*
 * Holds the data of the sea levels and turns it into what the scene builders use. A scene looks up
 * its row by number, takes the sky for the row's hour, and has the flat corners of the way lifted
 * to the sea's surface and joined into one line. The rows are constant and shared by all callers.
 */
#include "content/sets/sea/levels.h"

#include <algorithm>

#include "content/art/palette.h"
#include "content/sets/sea/sea.h"
#include "game/missions/jet_ski_stunt.h"

namespace wf::sea {

// Numbers count from 1 and are clamped, so 0 gives the first level and 13 the last. The table is
// built on the first call and lives until the program ends, so the reference stays valid. Ramps
// name legs from 0: leg n runs from corner n to corner n + 1, so the last corner starts no leg,
// and naming it would make lipsOf throw.
const Level& level(int number) {
  using enum Kind;
  using enum Hour;
  // clang-format off
  static const std::array<Level, kLevels> kTable{{
      {kArrival, kMorning, "Maiden Voyage", "Follow the buoys and bring your ship to the lighthouse.",
       {{0, -140}, {5, -50}, {55, 5}, {55, 95}, {125, 112}}, 4},
      {.kind = kBattle, .hour = kMorning, .title = "Smugglers",
       .goal = "Sink the smugglers' ship with one good shot, then take the launch to the lighthouse.",
       .way = {{-20, -70}, {-22, 10}, {-5, 72}},
       .patrol = {{-35, 115}, {55, 115}, {55, 180}, {-35, 180}}, .patrolSpeed = 3.5f},
      {kRings, kMorning, "First Splash", "Ride the jet ski through every ring. Don't miss the ramp!",
       {{0, -150}, {0, -10}, {60, 10}, {140, 10}, {140, -115}, {40, -125}}, 0, 9, {0}},
      {kRings, kAfternoon, "Fort Run", "Take every ring, past the fort and across the northern sound.",
       {{-30, -140}, {-125, -140}, {-120, 25}, {-25, 15}, {-25, 125}, {135, 105}, {140, 0}},
       10, 12, {1, 4}},
      {kRings, kMorning, "Island Slalom", "Thread the islands and the rocks, ring after ring.",
       {{190, -125}, {35, -115}, {35, -12}, {-25, 10}, {-25, 110}, {-108, 108}, {-115, -115},
        {-10, -120}},
       26, 14, {0, 5}},
      {kArrival, kAfternoon, "Supplies", "Wind through the reefs to the anchorage below the fort.",
       {{150, -120}, {140, 5}, {55, 10}, {10, -30}, {-25, 10}, {-120, 15}, {-125, -125},
        {-170, -135}},
       30},
      {.kind = kBattle, .hour = kAfternoon, .title = "Two Against One",
       .goal = "Sink both raiders with three hits each. They fire back, and a ship at rest is an easy mark.",
       .way = {{30, -110}, {45, -10}, {55, 70}},
       .patrol = {{-45, 112}, {65, 112}, {65, 182}, {-45, 182}}, .patrolSpeed = 4.5f,
       .reloadSeconds = 7},
      {kRings, kAfternoon, "Grand Tour", "Sixteen rings and three ramps, all round the islands.",
       {{-20, -135}, {145, -120}, {140, 20}, {55, 15}, {55, 120}, {115, 190}, {-80, 185},
        {-110, 20}, {-20, -10}, {-20, -100}},
       40, 16, {0, 5, 6}},
      {kArrival, kDusk, "Homecoming", "Night is falling. Find your way through the rocks to the harbour.",
       {{-75, 190}, {-20, 110}, {-25, 0}, {58, -5}, {55, 105}, {140, 100}, {145, -115}, {10, -135}},
       55},
      {.kind = kBattle, .hour = kDusk, .title = "Night Raiders",
       .goal = "These two are faster, and so are their guns. Aim ahead of them, and move when it gets hot.",
       .way = {{-115, -60}, {-110, 20}, {-25, 25}, {-15, 75}},
       .patrol = {{-70, 112}, {85, 112}, {85, 185}, {-70, 185}}, .patrolSpeed = 6.5f,
       .reloadSeconds = 5},
      {kRescue, kAfternoon, "Mayday", "Reach the burning liner, then pick up her three life rafts with the launch.",
       {{145, -110}, {138, 5}, {55, 10}, {52, 90}, {15, 155}}, 18},
      {kRings, kDusk, "The Big One", "The longest course of all, by the last light, with rocks on every side.",
       {{-110, -130}, {-118, 110}, {-60, 190}, {115, 190}, {135, 10}, {155, -120}, {30, -120},
        {30, -15}, {-25, 10}, {-25, 115}, {58, 120}, {58, 10}},
       75, 16, {0, 2, 3}},
  }};
  // clang-format on
  return kTable[std::clamp(number, 1, kLevels) - 1];
}

Sky skyAt(Hour hour) {
  // Indexed by the value of the hour, so the order has to match Hour: kDusk is 2 and takes the sky
  // of kSnow. An hour without an entry here would throw in at().
  constexpr std::array kLands{art::Land::kFarm, art::Land::kDesert, art::Land::kSnow};
  Sky sky = art::paletteOf(kLands.at(static_cast<std::size_t>(hour))).sky;
  // Set after the palette's sky is copied, so the fog is the same at every hour. Callers may
  // change their own copy, as the level map does.
  sky.fogStart = 110;
  sky.fogEnd = 1100;
  return sky;
}

Vec3 afloat(Vec2 place) { return {place.x, kSeaLevel, place.y}; }

// The bends round off the corners, so a distance along the line is not the sum of the legs before
// it; lipsOf asks the line for the point nearest to a ramp instead.
Polyline laneThrough(const std::vector<Vec2>& corners, bool closed) {
  constexpr float kBendRadius = 32;
  std::vector<Vec3> points;
  std::ranges::transform(corners, std::back_inserter(points), afloat);
  return {points, kBendRadius, closed};
}

}  // namespace wf::sea
