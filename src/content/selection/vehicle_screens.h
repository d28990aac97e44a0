// The two ways to pick one of the player's cars. Each is made inactive, to be handed to
// buildLevelCarousel, which opens it once a level has been chosen.
#pragma once

#include "engine/scene/object.h"

namespace wf {

/// Five cars that open in order, free of charge.
Object& buildUnlockScreen();
/// Four cars, three of which are bought with coins.
Object& buildShowroom();

}  // namespace wf
