/*
 * Holds the set-up of the timed and the endless levels in constant tables, looked up by numbers
 * that start at 1. The content entry can't be computed from the level: level 4 uses entry 3, but
 * level 5 uses 5 and level 8 uses 4. Both arrays have a fixed size, so a row left out would still
 * compile and leave a zeroed row at the end.
 */
#include "game/level/level_table.h"

namespace wf {
namespace {

// spawn, content, area, clock, melons, pineapples, arrows
constexpr std::array<TimedLevel, kLastTimedLevel> kTimedLevels{{
    {{}, 0, 0, 180, 2, 1, 8},
    {{}, 1, 0, 180, 2, 3, 10},
    {Vec3(5189.2f, 1659.16f, 2407.56f), 2, 1, 120, 2, 2, 7},
    {Vec3(5189.2f, 1659.16f, 2407.56f), 3, 1, 140, 3, 4, 12},
    {Vec3(-7505.81f, 1679.15f, 4868.81f), 5, 2, 160, 4, 6, 15},
    {Vec3(-3659.58f, 1679.356f, -531.5f), 6, 3, 240, 3, 7, 15},
    {Vec3(-3659.58f, 1679.356f, -531.5f), 7, 3, 180, 5, 7, 18},
    {Vec3(-7505.81f, 1679.15f, 4868.81f), 4, 2, 260, 3, 4, 13},
    {Vec3(201.82f, 53.033f, 203.277f), 8, 4, 260, 5, 10, 21},
    {Vec3(216.72f, 51.85f, 224.9f), 9, 4, 380, 6, 12, 34},
    {Vec3(-312.25f, 7.35f, -259), 10, 5, 280, 5, 15, 32},
    {Vec3(-312.25f, 7.35f, -259.45f), 11, 5, 360, 7, 19, 40},
    {Vec3(376.64f, 15.9f, 834.1f), 12, 6, 420, 3, 20, 40},
    {Vec3(376.64f, 15.9f, 834.1f), 13, 6, 360, 5, 24, 39},
    {Vec3(1070, 43.95f, 1020), 14, 7, 450, 9, 18, 48},
    {Vec3(1070.9f, 43.95f, 1023.1f), 15, 7, 420, 7, 14, 35},
    {Vec3(2019.2f, 117.6f, 2770.3f), 16, 8, 360, 10, 18, 38},
    {Vec3(2019.2f, 117.6f, 2770.3f), 17, 8, 480, 11, 25, 56},
    {Vec3(1571.12f, 122.267f, -6432.546f), 18, 9, 360, 0, 16, 23},
    {Vec3(1566.8f, 122.64f, -6433.86f), 19, 9, 390, 11, 27, 50},
    {Vec3(2221.37f, 112.83f, 6181.23f), 20, 10, 390, 3, 18, 30},
    {Vec3(2219.5f, 114.438f, 6198), 21, 10, 390, 0, 22, 34},
    {Vec3(1870.65f, 135.62f, 1131.5f), 22, 11, 390, 6, 20, 35},
    {Vec3(1870.65f, 134.72f, 1140.3f), 23, 11, 390, 6, 29, 45},
    {Vec3(1872.1f, 132.62f, 1175), 24, 11, 390, 3, 36, 50},
}};

// An empty area differs from 0, which is a valid entry and the one that the first environment
// uses.
constexpr std::array<EndlessLevel, kEnvironments> kEndlessLevels{{
    {Vec3(235.17f, 1680.15f, 221.35f), 25, 0},
    {Vec3(244.14f, 1680.38f, 221.36f), 26, {}},
    {Vec3(235.17f, 1678.6f, 221.35f), 27, {}},
}};

}  // namespace

const TimedLevel* timedLevel(int level) {
  // Level 1 is row 0 and level 25 is row 24, while 0 and 26 give null.
  return level >= 1 && level <= kLastTimedLevel ? &kTimedLevels[level - 1] : nullptr;
}

const EndlessLevel* endlessLevel(int environment) {
  if (environment < 1 || environment > kEnvironments) return nullptr;
  return &kEndlessLevels[environment - 1];
}

std::optional<float> startingClock(int level) {
  // This has to come before the table lookup, because the row of level 15 holds the 450 seconds of
  // the briefing.
  if (level == 15) return 420;  // The one level that is played with less than it is set up with.
  if (const TimedLevel* row = timedLevel(level)) return row->clock;
  // These levels have a slot but no row, so they get a clock of 0 and not the empty result.
  if (level > kLastTimedLevel && level <= kLevelSlots) return 0;
  return {};
}

}  // namespace wf
