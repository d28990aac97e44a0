#pragma once

#include <string_view>
#include <vector>

#include "engine/motion/polyline.h"
#include "engine/render/sky.h"

namespace wf::sea {

enum class Kind { kArrival, kBattle, kRescue, kRings };
enum class Hour { kMorning, kAfternoon, kDusk };

struct Level {
  Kind kind;
  Hour hour;
  std::string_view title, goal;
  std::vector<Vec2> way;  ///< From the start to the goal, or to within range of it.
  int reefs = 0;          ///< Rocks strewn beside the way.

  int rings = 0;
  std::vector<int> ramps;  ///< The legs of the way that have one; they have to be long.

  std::vector<Vec2> patrol;  ///< The round of the target ships.
  float patrolSpeed = 0;
  float reloadSeconds = 0;  ///< Of their guns.
};

const Level& level(int number);
Sky skyAt(Hour hour);

/// A place on the sea's surface.
Vec3 afloat(Vec2 place);
/// A line on the sea's surface, with bends that any vessel can take.
Polyline laneThrough(const std::vector<Vec2>& corners, bool closed = false);

}  // namespace wf::sea
