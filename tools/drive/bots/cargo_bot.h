#pragma once

#include "drive/hands.h"

namespace wf {

/// Drives the building site's vehicles and works the levers of its machines.
Routine playCargo(Hands& hands);

}  // namespace wf
