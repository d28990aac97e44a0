#pragma once

#include "content/kit/driving_rig.h"

namespace wf::errands {

/// The calls of the level's round, as inactive objects that each show the next when they are done.
struct Round {
  Refs<Object> stops;    ///< The drop-offs, then the market office.
  Refs<Object> targets;  ///< The trigger of each.
};

/// Loads the van with a crate for each drop-off, and lays the round out from where it stands.
Round buildRound(Object& van, const DrivingRig& rig, Object& spare);

}  // namespace wf::errands
