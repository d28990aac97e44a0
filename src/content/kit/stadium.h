// A round, walled ring with a crowd about it, for cars to fight in.
#pragma once

#include "content/art/scenery.h"

namespace wf {

struct StadiumStyle {
  art::Land land;
  float radius;
  Color floor, wall, tiers;
  Color trim, otherTrim;  ///< They alternate along the wall, and on the awnings.
  bool awnings = false;
};

inline constexpr int kStadiumGates = 4;   ///< The first lies toward +z.
inline constexpr float kStandsDepth = 9;  ///< From the ring's wall outward.

/// The point at that heading and distance from the origin.
inline Vec3 roundAbout(float heading, float radius) { return headingVector(heading) * radius; }

/// Builds the ground (tagged "road"), the wall, the gates and the stands about the origin of
/// `root`, and draws the ring on the map. The caller adds to the scenery, and finishes it.
art::Scenery buildStadium(Object& root, const StadiumStyle& style);

/// The sky of a land, with its sun high enough to shine over the stands and the hills.
Sky ringSky(art::Land land);

/// Something light that cars send flying.
void addLooseProp(Object& parent, const MeshPtr& model, Vec3 position, float scale = 1);

}  // namespace wf
