#pragma once

#include "drive/hands.h"

namespace wf {

/// Fetches what it is short of, hunts the nearest enemy, and fires when it has a lock.
Routine playArena(Hands& hands);
/// Rams its rivals in a duel, and on a stunt course follows the route and gives way to lorries.
Routine playDerby(Hands& hands);

}  // namespace wf
