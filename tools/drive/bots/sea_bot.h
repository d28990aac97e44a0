#pragma once

#include "drive/hands.h"

namespace wf {

/// Sails the route; where there are ships to sink, it closes in and mans the cannon.
Routine playSea(Hands& hands);

}  // namespace wf
