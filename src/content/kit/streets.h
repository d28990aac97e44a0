// Lays out a town on level ground:
//
//   const Road ring{{{{-50, 0, -40}, {50, 0, -40}, {50, 0, 40}, {-50, 0, 40}}, 14, true}};
//   addRoads(town, {ring, {{{{0, 0, -40}, {0, 0, 40}}}}});
//   addTerrace(town, {-40, 0, 50}, {40, 0, 50}, seed);
#pragma once

#include "content/art/town.h"
#include "engine/motion/polyline.h"
#include "engine/render/mesh.h"
#include "engine/scene/object.h"

namespace wf {

struct Road {
  Polyline line;
  float width = 10;
  float pavement = 2.5f;  ///< To each side, behind a kerb; 0 for neither.
  bool marked = true;     ///< With a broken centre line and edge lines.
  float lampSpacing = 0;  ///< 0 for no lamps.
  Color surface = art::kAsphalt;
};

/// Draws roads, on the mini map too. Kerbs, lines and lamps give way where two of them meet.
/// They have no collider: vehicles drive on the ground beneath.
void addRoads(Object& parent, const std::vector<Road>& roads);

/// A row of solid buildings whose fronts stand on that line and face to its right.
void addTerrace(Object& parent, Vec3 from, Vec3 to, std::uint32_t seed, int mostFloors = 5);

/// Something that never moves, with a box collider as large as its mesh.
Object& addObstacle(Object& parent, std::string_view name, MeshPtr mesh, Vec3 position,
                    float heading = 0);
/// Cones, which can be knocked over, evenly from one point to another.
void addCones(Object& parent, Vec3 from, Vec3 to, int count);
/// An unbroken run of solid barriers.
void addBarriers(Object& parent, Vec3 from, Vec3 to);

}  // namespace wf
