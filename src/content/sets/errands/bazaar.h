// The market quarter in which the errands are run.
#pragma once

#include "content/kit/street_plan.h"
#include "engine/scene/object.h"

namespace wf::errands {

/// The drop-offs are given on a small plan of the quarter, which is enlarged by this much about
/// kPlanCentre to stand in the world.
inline constexpr float kPlanScale = 6;
inline constexpr Vec3 kPlanCentre{-351, 0.324f, -65.05f};

inline Vec3 inWorld(Vec3 onPlan) { return (onPlan - kPlanCentre) * kPlanScale; }

// Before the cash machine and before the market office, both on the main square.
inline constexpr Vec3 kAtCashMachine{15.6f, 0, 8}, kAtOffice{-21.2f, 0, -6};

const StreetPlan& lanes();
void buildBazaar(Object& root);

}  // namespace wf::errands
