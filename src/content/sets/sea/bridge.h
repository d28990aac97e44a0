#pragma once

#include "content/kit/driving_rig.h"
#include "engine/scene/world.h"
#include "game/missions/ship_endings.h"

namespace wf::sea {

/// The player's ship, and what every mission with it builds on.
struct Bridge {
  const GameplayKit& kit;
  const DrivingRig& rig;
  Object& ship;
  controlshide& director;  ///< What a mission leaves unset is a stand-by that is never seen.
};

/// Puts the player's ship at the start of a lane, with a throttle in place of the rig's pedals.
Bridge buildBridge(const GameplayKit& kit, const DrivingRig& rig, const Polyline& lane);
/// Gives the ship its cannon, the panel that works it and the buttons that change over.
void addCannon(const Bridge& bridge);

/// A burst that is heard too.
Template sounding(Template effect, SoundPtr sound, float volume = 1);
/// A ball that flies with a trail and bursts where it lands. `arm` adds its rules.
Template shellOf(std::function<void(Object&)> arm);
Template gunFlash();

}  // namespace wf::sea
