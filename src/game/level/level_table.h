// How each level is set up.
#pragma once

#include <array>
#include <optional>

#include "engine/core/maths.h"
#include "game/state/game_manager.h"

namespace wf {

struct TimedLevel {
  std::optional<Vec3> spawn;  ///< None keeps the player where the scene put them.
  int content;                ///< Entry of GameController::levels.
  int area;                   ///< Entry of GameController::environment.
  float clock;                ///< Seconds shown in the briefing.
  int melons, pineapples, arrows;
};

struct EndlessLevel {
  Vec3 spawn;
  int content;
  std::optional<int> area;
};

inline constexpr int kEnvironments = 3;
inline constexpr int kEndlessArrows = 15;

/// The row of a level from 1 to 25, or null.
const TimedLevel* timedLevel(int level);
/// The row of an environment from 1 to 3, or null.
const EndlessLevel* endlessLevel(int environment);

/// The environment, from 1 to 3, in which a timed level lies.
inline int environmentOf(int level) { return level <= 8 ? 1 : level <= 16 ? 2 : 3; }
/// The seconds with which the clock starts to run; nothing for a number that is no level.
std::optional<float> startingClock(int level);

}  // namespace wf
