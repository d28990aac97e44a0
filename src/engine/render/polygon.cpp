/*
 * Measures a polygon with a fan of cross products from its first corner, and cuts it up by
 * clipping ears. The cutting takes its sense of turning from the measured area vector, so either
 * winding works.
 */
#include "engine/render/polygon.h"

#include <algorithm>
#include <numeric>

namespace wf {

Vec3 areaVector(std::span<const Vec3> corners) {
  Vec3 sum;
  for (std::size_t i = 2; i < corners.size(); ++i) {
    // In a concave outline some of these triangles turn the other way and subtract, so the total
    // still holds.
    sum += glm::cross(corners[i - 1] - corners[0], corners[i] - corners[0]);
  }
  return sum;
}

std::vector<glm::ivec3> triangulate(std::span<const Vec3> corners) {
  const Vec3 normal = areaVector(corners);
  const auto turn = [&](int a, int b, int c) {
    return glm::dot(glm::cross(corners[b] - corners[a], corners[c] - corners[a]), normal);
  };
  std::vector<int> left(corners.size());
  std::iota(left.begin(), left.end(), 0);
  const auto cornerAt = [&](std::size_t i) {
    return glm::ivec3(left[(i + left.size() - 1) % left.size()], left[i],
                      left[(i + 1) % left.size()]);
  };
  const auto isEar = [&](glm::ivec3 t) {
    // Another corner on the triangle's edge counts as inside and rules the ear out.
    return turn(t.x, t.y, t.z) > 0 && std::ranges::none_of(left, [&](int p) {
             return p != t.x && p != t.y && p != t.z && turn(t.x, t.y, p) >= 0 &&
                    turn(t.y, t.z, p) >= 0 && turn(t.z, t.x, p) >= 0;
           });
  };

  std::vector<glm::ivec3> triangles;
  while (left.size() >= 3) {
    // A twisted outline may have no ear; then its last corner has to do.
    std::size_t ear = 0;
    while (ear + 1 < left.size() && !isEar(cornerAt(ear))) ++ear;
    triangles.push_back(cornerAt(ear));
    // One corner goes per pass, so 5 corners give 3 triangles.
    left.erase(left.begin() + static_cast<long>(ear));
  }
  return triangles;
}

}  // namespace wf
