// Small painted views for level cards.
#pragma once

#include "engine/widgets/art.h"

namespace wf::art {

// clang-format off
/// The first twelve are archery's areas, in their order.
enum class View {
  kOrchard, kMarket, kMillPond, kBarnyard,
  kOasis, kBazaar, kCanyon, kRuins,
  kPineCamp, kFrozenLake, kVillage, kFort,
  kTown, kCountryRoad, kDesertRoad, kBuildingSite, kCoast,
};
// clang-format on

/// A picture with rounded corners. `variant` moves the hills, the sun and the landmarks; the
/// `subjects` are icons that stand side by side in the foreground.
ArtPtr landscape(View view, int variant, Vec2 size, const std::vector<ArtPtr>& subjects = {});

}  // namespace wf::art
