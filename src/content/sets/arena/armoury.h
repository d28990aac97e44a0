// The arena's weapons, and the pickups that feed them.
#pragma once

#include "content/kit/driving_rig.h"
#include "game/combat/pickups.h"
#include "game/combat/weapons.h"

namespace wf::arena {

/// Gives the player's car its gun, its launcher and its lock. `grounds` is not locked on to.
ShootFromMouse& armPlayer(Object& car, Object& grounds);
/// Gives an enemy its launcher, which arms within `range` of the player.
void armEnemy(Object& car, Object& grounds, float range);
void storeEnemyMissile();
/// Lays the pickups out about the origin of `grounds`, and fills the collector's lists.
void layPickups(Object& grounds, weaponcollect& collector);

}  // namespace wf::arena
