#pragma once

#include "engine/motion/bow.h"

namespace wf::archery {

/// Makes "Player": the archer with bow and camera, standing at `feet` and facing along z.
Bow& addArcher(Vec3 feet, Template arrow);

}  // namespace wf::archery
