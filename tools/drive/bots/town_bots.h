// The bots of the sets that call on people about a town.
#pragma once

#include "drive/hands.h"

namespace wf {

Routine playErrands(Hands& hands);
Routine playDelivery(Hands& hands);
Routine playCycle(Hands& hands);

/// Drags a finger from over one point of the world to over another.
Routine dragAcross(Hands& hands, Vec3 from, Vec3 to);

}  // namespace wf
