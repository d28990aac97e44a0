// The site's machines, put together with their joints and their controls.
#pragma once

#include "content/sets/cargo/job.h"

namespace wf::cargo {

const VehicleSpec& tipperDesign();
const VehicleSpec& lifterDesign();
const VehicleSpec& rollerDesign();

/// A machine that works standing. Along its arm lie "Shoulder", "Tip" and "Tool".
struct ArmMachine {
  Object& object;
  Object& tool;   ///< The trigger with which it touches things.
  Object& grip;   ///< Where a load hangs.
  Object& panel;  ///< Inactive.
  Object& view;   ///< Inactive.
};

ArmMachine addDigger(const Job& job);
ArmMachine addGrabber(const Job& job);
ArmMachine addCrane(const Job& job);
inline constexpr float kDiggerReach = 7.35f;
/// How far the tool is above the foot of what it holds.
inline constexpr float kGrabHeight = 0.6f, kHookHeight = 1.9f;

struct Fork {
  Object& carriage;  ///< What the fork's control moves.
  Object& tines;     ///< Where a pallet stands.
  Object& panel;     ///< Inactive.
};
Fork addFork(const Job& job, Object& lifter);

inline constexpr float kPouringSeconds = 2.5f;

struct Tipper {
  Object &body, &tailgate;  ///< The two hinges.
  Object& load;
};
/// Puts a tipping body, full of that stuff, on a truck's chassis.
Tipper addTipper(Object& chassis, Color stuff);
/// A dump truck that is not driven.
Tipper addStandingTipper(Object& truck, Color stuff);

}  // namespace wf::cargo
