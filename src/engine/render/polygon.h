#pragma once

#include <span>
#include <vector>

#include "engine/core/maths.h"

namespace wf {

/// Points to the side from which the corners run clockwise; its length is twice the area.
Vec3 areaVector(std::span<const Vec3> corners);

/// Cuts a polygon, which may be concave, into triangles of corner numbers that turn as it does.
std::vector<glm::ivec3> triangulate(std::span<const Vec3> corners);

}  // namespace wf
