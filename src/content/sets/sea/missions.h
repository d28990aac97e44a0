// One builder for each kind of level.
#pragma once

#include "content/sets/sea/bridge.h"
#include "content/sets/sea/levels.h"

namespace wf::sea {

void buildArrival(const Bridge& bridge, const Level& row);
void buildBattle(const Bridge& bridge, const Level& row);
void buildRescue(const Bridge& bridge, const Level& row);
void buildRingCourse(const GameplayKit& kit, const DrivingRig& rig, const Level& row);

}  // namespace wf::sea
