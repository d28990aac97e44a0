// Small painted views of the twelve areas, for level cards.
#pragma once

#include "engine/widgets/art.h"

namespace wf::art {

inline constexpr int kLandscapes = 12;  ///< Four of farmland, four of desert, four of mountains.

/// A picture with rounded corners. `variant` moves the hills, the sun and the landmarks; the
/// `subjects` are icons that stand side by side in the foreground.
ArtPtr landscape(int area, int variant, Vec2 size, const std::vector<ArtPtr>& subjects = {});

}  // namespace wf::art
