// Roads and what stands beside them. Each piece stands on y = 0; a front faces +z.
#pragma once

#include "engine/motion/polyline.h"
#include "engine/render/mesh_builder.h"

namespace wf::art {

inline constexpr Color kAsphalt = rgb(0x5b606b), kPaving = rgb(0xcfc9bc),
                       kRoadPaint = rgb(0xf4f2e8);
/// Heights above the ground, far enough apart not to flicker.
inline constexpr float kAsphaltLevel = 0.02f, kMarkingLevel = 0.04f, kKerbHeight = 0.12f;

/// A band between two offsets to the right of a line, over the stretch from `from` to `to`.
void band(MeshBuilder& b, const Polyline& line, Vec2 offsets, float lift, const Coat& paint,
          float from, float to);
void band(MeshBuilder& b, const Polyline& line, Vec2 offsets, float lift, const Coat& paint);

/// A zebra crossing of that length along x.
MeshPtr crossing(float length);
MeshPtr trafficCone();
inline constexpr Vec3 kBarrierSize{2.4f, 0.9f, 0.6f};
MeshPtr roadBarrier();
MeshPtr lampPost();
/// A town house with a shop below and `floors` storeys in all; `style` picks its colours and roof.
MeshPtr townBuilding(Vec2 footprint, int floors, int style);
/// The striped awning over the shop of that townBuilding, in the building's own space.
MeshPtr shopAwningModel(Vec2 footprint, int style);
inline constexpr float kStorey = 3.2f;
/// What the awning over the shop of a townBuilding fills, in the building's own space.
Bounds shopAwning(Vec2 footprint);

}  // namespace wf::art
