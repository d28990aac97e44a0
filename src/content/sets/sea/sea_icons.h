/*
 * Declares icons that the level map shows on its buttons.
 */
#pragma once

#include "engine/widgets/art.h"

namespace wf::sea {

ArtPtr cannonIcon();
ArtPtr helmIcon();
ArtPtr lifebuoyIcon();

}  // namespace wf::sea
