#pragma once

#include "content/sets/sea/levels.h"

namespace wf::sea {

/// The sea that all levels share, with the reefs and the buoys that lie along this level's way.
void buildArchipelago(const Level& row);

}  // namespace wf::sea
