#pragma once

#include "drive/driver.h"

namespace wf {

/// Plays at random for that long: fingers, keys, listed buttons, and spells of the set's bot, which
/// take it deeper into a level than chance would. Throws a DriveError at a dead end.
void releaseMonkey(Driver& driver, float realSeconds, std::uint32_t seed);

}  // namespace wf
