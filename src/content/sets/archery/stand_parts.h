// Pieces that several stands are made of.
#pragma once

#include "content/sets/archery/stands.h"
#include "engine/render/mesh_renderer.h"

namespace wf::archery {

inline constexpr Color kRope = rgb(0xe6d3a3);

/// Shows a mesh on `object` and makes it stop arrows.
void makeSolid(Object& object, MeshPtr mesh, Casting casting);

/// Sets the site's whole load in a row on `parent`, with the middle of the row at `base`.
void placeRow(const StandSite& site, Object& parent, Vec3 base);

/// Two posts and a beam across them.
void addFrame(StandSite& site, float halfWidth, float height, float z = 0);
/// An open wagon bed on four spoked wheels. Returns the height of its floor.
float addWagon(MeshBuilder& b, const StandSite& site, float wheelRadius);

}  // namespace wf::archery
