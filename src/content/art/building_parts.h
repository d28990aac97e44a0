// The pieces that buildings are put together from. Wall fittings face +z from the given place.
#pragma once

#include "content/art/palette.h"
#include "engine/render/mesh_builder.h"

namespace wf::art {

/// Runs `fittings` on each side of a block, with the origin at the foot of the middle of that wall.
/// Side 0 is the front; `width` is that wall's.
void onEachWall(MeshBuilder& b, Vec3 size,
                const std::function<void(int side, float width)>& fittings);

/// A flat rectangle.
void wallPanel(MeshBuilder& b, Vec3 centre, Vec2 size, const Coat& coat);
/// A flat shape with a rounded top, standing on `foot`.
void archedPanel(MeshBuilder& b, Vec3 foot, Vec2 size, const Coat& coat);
/// Four panes in a frame, over a sill.
void addWindow(MeshBuilder& b, Vec2 centre, Color frame, const Coat& glass = kPane);
void addShutters(MeshBuilder& b, Vec2 centre, Color color);
void addDoor(MeshBuilder& b, float x, Color color, Color frame);

/// Gable ends and a tiled roof on a block of `size`, its ridge along z and `rise` above the walls.
void gableRoof(MeshBuilder& b, Vec3 size, float rise, const Coat& gables, Color tiles,
               bool snowy = false);
/// Striped cloth that slopes from its back edge at `top` down toward +z, with a scalloped hem.
void awning(MeshBuilder& b, Vec3 top, Vec3 size, Color stripe);
/// A wheel that stands in the x-y plane.
void spokedWheel(MeshBuilder& b, float radius, float thickness, int spokes, Color color);

}  // namespace wf::art
