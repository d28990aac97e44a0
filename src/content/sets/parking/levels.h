#pragma once

#include <string_view>
#include <vector>

#include "engine/core/maths.h"

namespace wf::parking {

/// A straight run of things on the ground, in (x, z).
struct Run {
  Vec2 from, to;
};

struct Level {
  std::string_view goal;
  /// In (x, z). The car starts on the first point, facing the second.
  std::vector<Vec2> forward;
  /// Driven backward from where `forward` ends. The bay lies at the end of the whole way.
  std::vector<Vec2> backward;
  float crowd = 0;  ///< The share of the other bays that are taken.
  std::vector<Run> cones, barriers;
  std::vector<Vec2> kerbside;  ///< Cars that stand along the street, facing as the bay does.
};

const Level& level(int number);

}  // namespace wf::parking
