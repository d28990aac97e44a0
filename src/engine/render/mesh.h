#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "engine/core/maths.h"

namespace wf {

/// A box along the axes. It starts empty.
struct Bounds {
  Vec3 low{std::numeric_limits<float>::max()};
  Vec3 high{std::numeric_limits<float>::lowest()};

  void include(Vec3 point) {
    low = glm::min(low, point);
    high = glm::max(high, point);
  }
  Vec3 centre() const { return (low + high) / 2.f; }
  Vec3 size() const { return high - low; }
};

struct Vertex {
  Vec3 position;
  glm::i8vec4 normal;  ///< Scaled to 127. The fourth part is how far the colour glows unlit.
  glm::u8vec4 color;
  Vec2 uv;
};

/// Triangles, clockwise as seen from outside. MeshBuilder makes them.
struct Mesh {
  std::vector<Vertex> vertices;
  std::vector<std::uint32_t> indices;
  /// For each material slot, where its run of indices ends.
  std::vector<std::uint32_t> slotEnds;
  Bounds bounds;

  int triangleCount() const { return static_cast<int>(indices.size() / 3); }
  std::vector<Vec3> positions() const {
    std::vector<Vec3> points;
    for (const Vertex& vertex : vertices) points.push_back(vertex.position);
    return points;
  }
};

using MeshPtr = std::shared_ptr<const Mesh>;

}  // namespace wf
