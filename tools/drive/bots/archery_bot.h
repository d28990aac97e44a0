#pragma once

#include <string>

#include "drive/hands.h"

namespace wf {

/// Shoots whatever scores, and nothing that loses, for as long as the level lasts.
Routine playArchery(Hands& hands);
/// Aims at the nearest thing in sight with that tag ("sky": at nothing); ends as the arrow leaves.
Routine shootAt(Hands& hands, std::string tag);
/// Turns the bow that many degrees to the right and up, and shoots; ends as the arrow leaves.
Routine shootToward(Hands& hands, Vec2 aim);
/// Shoots once at the nearest thing in sight that scores; ends as the arrow leaves.
Routine shootWhatScores(Hands& hands);

}  // namespace wf
