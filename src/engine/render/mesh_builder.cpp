// The builder's transforms and faces. Its solids are in mesh_shapes.cpp.
#include "engine/render/mesh_builder.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <numeric>

#include "engine/render/polygon.h"

namespace wf {
namespace {

/// A number from -1 to 1 that depends only on the place, so that shared corners stay shared.
float scatter(Vec3 point, std::uint32_t salt) {
  // Rounding to steps of about 0.01 puts corners that differ by rounding error nearly always in
  // one cell.
  const glm::uvec3 cell(glm::ivec3(glm::round(point * 97.3f)));
  std::uint32_t bits = cell.x * 73856093u ^ cell.y * 19349663u ^ cell.z * 83492791u ^ salt * 40503u;
  bits = (bits ^ bits >> 15) * 2246822519u;
  bits = (bits ^ bits >> 13) * 3266489917u;
  return static_cast<float>(bits >> 8) / 0x7fffff - 1;
}

glm::u8vec4 packColor(Color color) { return glm::clamp(color, 0.f, 1.f) * 255.f + 0.5f; }

glm::i8vec4 packNormal(Vec3 normal, float glow) {
  const float length = glm::length(normal);
  return glm::round(glm::vec4(length > 0 ? normal / length : kUp, glow) * 127.f);
}

// The inverse transpose keeps normals square to their faces under uneven scales: stretching x by 2
// turns (1, 1, 0) into (0.5, 1, 0).
glm::mat3 normalTransform(const glm::mat4& transform) {
  return glm::transpose(glm::inverse(glm::mat3(transform)));
}

Vec3 middleOf(const MeshBuilder::Points& points) {
  return std::accumulate(points.begin(), points.end(), Vec3()) / static_cast<float>(points.size());
}

}  // namespace

Coat glowing(Color color, float glow) {
  Coat coat(color);
  coat.glow = glow;
  return coat;
}

Coat striped(Color first, Color second) {
  Coat coat(first);
  coat.stripe = second;
  return coat;
}

// The normal comes from before the builder's transform, so turning a shape turns its top along. A
// slope of 0.5 takes in faces tilted less than 60 degrees.
Coat topped(Color sides, Color top, float slope) {
  return [=](Vec3, Vec3 normal) { return normal.y > slope ? top : sides; };
}

// Multiplying on the right makes nested scopes work in the outer one's space. They must end in
// reverse order, as locals do, to bring the right transform back.
MeshBuilder::Scope::Scope(MeshBuilder& builder, const glm::mat4& transform)
    : builder_(builder), outer_(builder.transform_) {
  builder.transform_ *= transform;
}

MeshBuilder::Scope MeshBuilder::at(Vec3 position, Vec3 euler, Vec3 scale) {
  const glm::mat4 placed =
      glm::translate(glm::mat4(1), position) * glm::mat4_cast(fromEuler(euler));
  return {*this, glm::scale(placed, scale)};
}

// The mirror is the x = 0 plane of the transform in force. It turns triangles inside out, which
// addTriangle puts right.
void MeshBuilder::mirrored(const std::function<void()>& shapes) {
  shapes();
  const Scope mirror = at({}, {}, {-1, 1, 1});
  shapes();
}

void MeshBuilder::around(int count, const std::function<void(int)>& shapes, Vec3 axis) {
  for (int i = 0; i < count; ++i) {
    // The scope ends with each pass, so turns do not add up: a count of 4 gives 0, 90, 180 and 270
    // degrees.
    const Scope turned(*this, glm::rotate(glm::mat4(1), 2 * kPi * i / count, axis));
    shapes(i);
  }
}

Vec3 MeshBuilder::roughened(Vec3 point) const {
  if (roughness == 0) return point;
  // Adding the transform's offset roughens copies in different places differently, while corners
  // that meet within one shape still move together.
  const Vec3 key = point + Vec3(transform_[3]);
  return point + Vec3(scatter(key, 1), scatter(key, 2), scatter(key, 3)) * roughness;
}

void MeshBuilder::addTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c, int toSlot) {
  if (std::ssize(slots_) <= toSlot) slots_.resize(toSlot + 1);
  // A mirroring transform reverses the winding, and swapping two corners restores it.
  if (glm::determinant(glm::mat3(transform_)) < 0) std::swap(b, c);
  slots_[toSlot].insert(slots_[toSlot].end(), {a, b, c});
}

void MeshBuilder::face(Points points, const Coat& coat, bool striped, Points normals) {
  // Cones and poles bring corners together.
  for (std::size_t i = points.size(); i-- > 0 && points.size() > 1;) {
    // Running backwards keeps the corners still to be checked in place after an erase. A cone's
    // side A, B, tip, tip loses one tip and becomes a triangle; the cap at its tip shrinks to one
    // point and is dropped below.
    if (glm::distance(points[i], points[(i + 1) % points.size()]) > 1e-5f) continue;
    points.erase(points.begin() + static_cast<long>(i));
    if (!normals.empty()) normals.erase(normals.begin() + static_cast<long>(i));
  }
  if (points.size() < 3) return;
  for (Vec3& point : points) point = roughened(point);
  // Measured after roughening, to fit the moved corners. A face with next to no area has no
  // direction to normalize.
  const Vec3 area = areaVector(points);
  if (glm::length(area) < 1e-10f) return;

  const Vec3 normal = glm::normalize(area), centre = middleOf(points);
  Color color = striped && coat.stripe ? *coat.stripe : coat.color;
  if (coat.pattern) color = coat.pattern(centre, normal);
  // The centre is taken after the transform, so copies of a shape vary. A jitter of 0.1 passes a
  // factor from 0.9 to 1.1.
  color = shade(color, 1 + jitter * scatter(transform_ * glm::vec4(centre, 1), 0));

  const glm::mat3 turn = normalTransform(transform_);
  const auto first = static_cast<std::uint32_t>(vertices_.size());
  for (std::size_t i = 0; i < points.size(); ++i) {
    const Vec3 position = transform_ * glm::vec4(points[i], 1);
    // Faces share no vertices, since each has its own colour and may have its own normals.
    vertices_.push_back({position,
                         packNormal(turn * (normals.empty() ? normal : normals[i]), coat.glow),
                         packColor(color),
                         {position.x, position.z}});
  }
  if (points.size() == 3) return addTriangle(first, first + 1, first + 2, slot);
  for (glm::ivec3 t : triangulate(points)) addTriangle(first + t.x, first + t.y, first + t.z, slot);
}

void MeshBuilder::skin(std::vector<Points> sections, const Coat& coat, bool round, bool capped) {
  if (sections.size() < 2) return;
  const int rows = static_cast<int>(sections.size()), sides = static_cast<int>(sections[0].size());
  const auto point = [&](int row, int side) {
    // Rows stop at the ends while sides wrap round, so side -1 is the last. A section with fewer
    // corners than the first makes `at` throw.
    return sections[std::clamp(row, 0, rows - 1)].at((side + sides) % sides);
  };
  const auto panel = [&](int row, int side) {
    return Points{point(row, side), point(row, side + 1), point(row + 1, side + 1),
                  point(row + 1, side)};
  };

  // The enclosed volume comes out negative when the faces look inward.
  const Vec3 start = middleOf(sections.front());
  // The sum is about six times the volume, and its sign is what counts. The first cap adds
  // nothing, since distances are taken from its middle.
  float volume = glm::dot(areaVector(sections.back()), middleOf(sections.back()) - start);
  for (int row = 0; row + 1 < rows; ++row) {
    for (int side = 0; side < sides; ++side) {
      const Points corners = panel(row, side);
      volume += glm::dot(areaVector(corners), middleOf(corners) - start);
    }
  }
  // Reversing the rows flips the panels and swaps the caps, so the faces then look outward.
  if (volume < 0) std::ranges::reverse(sections);

  // Adds up the four panels that meet at a corner, larger ones weighing more. Beyond the first or
  // last row a panel collapses to no area and adds nothing.
  const auto curved = [&](int row, int side) {
    return areaVector(panel(row, side)) + areaVector(panel(row, side - 1)) +
           areaVector(panel(row - 1, side)) + areaVector(panel(row - 1, side - 1));
  };
  for (int row = 0; row + 1 < rows; ++row) {
    for (int side = 0; side < sides; ++side) {
      Points normals;
      if (round && smooth) {
        normals = {curved(row, side), curved(row, side + 1), curved(row + 1, side + 1),
                   curved(row + 1, side)};
      }
      face(panel(row, side), coat, side % 2 == 1, std::move(normals));
    }
  }
  if (!capped) return;
  face({sections.front().rbegin(), sections.front().rend()}, coat);
  face(sections.back(), coat);
}

void MeshBuilder::polygon(const Points& points, const Coat& coat) { face(points, coat); }

void MeshBuilder::sheet(const Points& points, const Coat& coat) {
  face(points, coat);
  face({points.rbegin(), points.rend()}, coat);
}

void MeshBuilder::patch(Vec3 centre, Vec2 size, const Coat& coat) {
  const Vec3 x{size.x / 2, 0, 0}, z{0, 0, size.y / 2};
  quad(centre - x - z, centre - x + z, centre + x + z, centre + x - z, coat);
}

void MeshBuilder::texturedQuad(const std::array<Vec3, 4>& corners, Rect uv, Color color) {
  const std::size_t first = vertices_.size();
  shadedQuad(corners, {color, color, color, color});
  const std::array<Vec2, 4> unit{Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)};
  for (std::size_t i = 0; i < unit.size(); ++i) {
    // Relies on shadedQuad adding exactly four vertices in the order of the corners.
    vertices_[first + i].uv = Vec2(uv.x, uv.y) + unit[i] * Vec2(uv.width, uv.height);
  }
}

void MeshBuilder::shadedQuad(const std::array<Vec3, 4>& corners,
                             const std::array<Color, 4>& colors) {
  const auto first = static_cast<std::uint32_t>(vertices_.size());
  // This goes around `face`, so roughness, jitter and the merging of corners do not apply.
  const glm::i8vec4 normal = packNormal(normalTransform(transform_) * areaVector(corners), 0);
  for (std::size_t i = 0; i < corners.size(); ++i) {
    const Vec3 position = transform_ * glm::vec4(corners[i], 1);
    vertices_.push_back({position, normal, packColor(colors[i]), {position.x, position.z}});
  }
  addTriangle(first, first + 1, first + 2, slot);
  addTriangle(first, first + 2, first + 3, slot);
}

void MeshBuilder::append(const Mesh& mesh, Color tint) {
  const auto first = static_cast<std::uint32_t>(vertices_.size());
  const glm::mat3 turn = normalTransform(transform_);
  for (const Vertex& vertex : mesh.vertices) {
    vertices_.push_back({transform_ * glm::vec4(vertex.position, 1),
                         packNormal(turn * Vec3(vertex.normal), vertex.normal.w / 127.f),
                         packColor(Color(vertex.color) / 255.f * tint), vertex.uv});
  }
  // Indices lie slot by slot, so `source` only moves forward. Empty slots repeat an end: with ends
  // 6, 6, 9, index 6 steps from slot 0 straight to 2.
  int source = 0;
  for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
    while (i >= mesh.slotEnds[source]) ++source;
    addTriangle(first + mesh.indices[i], first + mesh.indices[i + 1], first + mesh.indices[i + 2],
                slot + source);
  }
}

MeshPtr MeshBuilder::build() const {
  auto mesh = std::make_shared<Mesh>();
  mesh->vertices = vertices_;
  for (const Vertex& vertex : vertices_) mesh->bounds.include(vertex.position);
  for (const auto& indices : slots_) {
    mesh->indices.insert(mesh->indices.end(), indices.begin(), indices.end());
    mesh->slotEnds.push_back(static_cast<std::uint32_t>(mesh->indices.size()));
  }
  return mesh;
}

}  // namespace wf
