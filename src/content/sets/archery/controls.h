#pragma once

#include "content/kit/gameplay_kit.h"
#include "engine/motion/bow.h"

namespace wf::archery {

/// Makes the aim pad, the fire button, the crosshair and the counters, and hands them to the level.
void addControls(const GameplayKit& kit, Bow& bow);
/// Makes the hint that teaches level 1.
void addHint(const GameplayKit& kit);
/// Says how an endless mode is played, since it has no briefing.
void addEndlessHeadline(const GameplayKit& kit);

}  // namespace wf::archery
