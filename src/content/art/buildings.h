// Buildings, with their doors toward +z. Sizes are width × depth of the walls, then full height.
// Each call builds a new mesh of 150 to 700 triangles; `variant` changes the colours.
#pragma once

#include "content/art/palette.h"
#include "engine/render/mesh.h"

namespace wf::art {

// The country and its towns: farm_buildings.cpp.
MeshPtr cottage(int variant = 0);  ///< 6.5 × 5, 5.3 high.
inline constexpr Vec3 kCottageChimney{2, 5.9f, -0.6f};
/// 6 × 7, 3 for each storey and 2.7 for the roof. Even variants have a shop's awning.
MeshPtr townHouse(int variant = 0, int storeys = 2);
MeshPtr barn();  ///< 9 × 12, 8.3 high.
MeshPtr silo();  ///< 4 across, 11 high.
MeshPtr well();  ///< 2 across, 3 high; its rim is 0.85 up.
/// 5.5 across and 11.5 high, with turning sails that reach 6 from a hub 9 up.
Object& addWindmill(Object& parent, Vec3 position, float heading = 0);
/// A cottage with a turning wheel of radius 2.1, whose hub is at (4, 1.3, 0).
Object& addWatermill(Object& parent, Vec3 position, float heading = 0);

// The desert: desert_buildings.cpp.
MeshPtr adobeHouse(int variant = 0);  ///< 6 × 5, 3.5 high; even variants have a room on top, to 6.
MeshPtr domedHall(Color dome = kTeal);      ///< 10 × 10, 12.5 high.
MeshPtr minaret(Color dome = kTeal);        ///< 3 across, 16 high.
MeshPtr pavilion(Color stripe = kScarlet);  ///< A round tent 5.5 across and 4.8 high.
/// 1.1 across, its flat top `height` up. A broken one has no capital.
MeshPtr column(float height = 4.5f, bool broken = false);
MeshPtr archway(Color stone = kSandstone);  ///< 6 × 1.3, flat on top at 6; the gap is 3.4 × 4.7.
MeshPtr ruinedWall(int variant = 0);        ///< 6 × 0.8, up to 3 high.
MeshPtr obelisk();                          ///< 2 × 2, 9 high.
MeshPtr pyramid();                          ///< 60 × 60, 38 high.

// The mountains: snow_buildings.cpp.
MeshPtr logCabin(int variant = 0);  ///< 5.5 × 6, 5.3 high, with lit windows.
inline constexpr Vec3 kCabinChimney{1.5f, 5.9f, -1.2f};
MeshPtr chapel();                           ///< 6 × 11, 14.5 high.
MeshPtr ridgeTent(Color cloth = kSaffron);  ///< 3 × 3.2, 2.2 high.
MeshPtr lookout();                          ///< A timber tower 3 × 3; its floor is 4.5 up.
inline constexpr float kPalisadeLength = 3, kStoneWallLength = 6;
MeshPtr palisade();                      ///< 3.2 high.
MeshPtr stoneWall(bool snowy = false);   ///< 1.8 thick; its walk is 4 up, its battlements 4.9.
MeshPtr stoneTower(bool snowy = false);  ///< 5 across, 12.5 high with its pointed roof.
MeshPtr gatehouse(bool snowy = false);   ///< 6 × 3, its walk 6 up; it fits in a stone wall.

}  // namespace wf::art
