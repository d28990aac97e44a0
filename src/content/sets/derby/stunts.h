// The pieces that stunt courses are put together from.
#pragma once

#include "content/kit/gameplay_kit.h"
#include "content/sets/derby/track.h"

namespace wf::derby {

/// What a piece is laid on, and what it is wired to.
struct Site {
  Track track;
  const GameplayKit& kit;
  Object& car;
};
using Piece = void (*)(Site&);

// Plain road: stunts.cpp.
void start(Site& site);
void left(Site& site);
void right(Site& site);
void finish(Site& site);

// Leaps: stunts.cpp. A course has boosts or weightless gaps, as both answer to the tag "force".
void boostJump(Site& site);
void weightlessGap(Site& site);  ///< Two at most.
void fallingBridge(Site& site);

// Things to steer round: obstacles.cpp.
void bumpers(Site& site);
void hammers(Site& site);
void rollers(Site& site);
void spikes(Site& site);
void firePits(Site& site);
void springs(Site& site);  ///< Only level 6 moves both of them.
void guardedYard(Site& site);
void roundabout(Site& site);
void lorryCrossing(Site& site);

/// An unseen box that stands on `foot`, and reports what enters it.
Object& addZone(Object& parent, std::string_view tag, Vec3 foot, Vec3 size);

}  // namespace wf::derby
