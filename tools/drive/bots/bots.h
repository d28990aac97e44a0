#pragma once

#include <string_view>

#include "drive/hands.h"

namespace wf {

/// Plays the level in hand from wherever it stands, reading the scene and acting only by touch.
/// The driver confirms the briefing and closes ads for it, and ends it once a dialog has arrived.
using Bot = Routine (*)(Hands& hands);

/// The bot of a mission set, or null.
Bot botFor(std::string_view set);

}  // namespace wf
