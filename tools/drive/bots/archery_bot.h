#pragma once

#include <string>

#include "drive/hands.h"

namespace wf {

/// Shoots whatever scores, and nothing that loses, for as long as the level lasts.
Routine playArchery(Hands& hands);
/// Aims at the nearest thing in sight with that tag ("sky": at nothing); ends as the arrow leaves.
Routine shootAt(Hands& hands, std::string tag);

}  // namespace wf
