// What stands round a motor show.
#pragma once

#include "content/art/palette.h"
#include "engine/render/mesh.h"
#include "engine/scene/object.h"

namespace wf::art {

MeshPtr tyreStack(Color top);  ///< 1.4 across, 1.2 high.
MeshPtr floodlight();          ///< 17 high; it shines toward +z.
/// Black and white squares on an upright sheet in the x-y plane, about its origin.
MeshPtr chequers(Vec2 size, float square);
/// 36 high, turning, with its face toward +z.
Object& addFerrisWheel(Object& parent, Vec3 position, float heading);
/// 16 high, and gently rising and sinking.
Object& addHotAirBalloon(Object& parent, Vec3 position, int variant);

}  // namespace wf::art
