// The builder's solids. Nearly all are a skin over a row of cross-sections.
#include <algorithm>

#include "engine/render/mesh_builder.h"

namespace wf {
namespace {

using Points = MeshBuilder::Points;
using Facet = std::array<Vec3, 3>;

/// A circle about the y axis of `turn`, with a flat side toward its z axis.
Points circle(Vec3 centre, Quat turn, float radius, int sides) {
  Points points;
  for (int i = 0; i < sides; ++i) {
    // The half step puts an edge, not a corner, at heading 0: 4 sides give 45, 135, 225 and 315
    // degrees. A radius of 0 repeats one point, which keeps the corner count that skin needs; face
    // merges them.
    points.push_back(centre + turn * headingVector((i + 0.5f) * 360 / sides) * radius);
  }
  return points;
}

/// The rotation that lays the y axis along `direction`.
Quat alongAxis(Vec3 direction) {
  // An up vector parallel to the direction would leave the turn undefined, so a near-vertical one
  // uses forward. The quarter turn then takes y to where lookRotation points z.
  const bool upright = glm::length(flat(directionOf(direction))) < 1e-3f;
  return lookRotation(direction, upright ? kForward : kUp) * fromEuler({90, 0, 0});
}

Points rectangle(Vec3 centre, Vec3 across, Vec3 along) {
  return {centre - across - along, centre - across + along, centre + across + along,
          centre + across - along};
}

template <class Place>
std::vector<Points> bothEnds(const MeshBuilder::Outline& outline, float from, float to,
                             Place place) {
  std::vector<Points> ends(2);
  for (Vec2 point : outline) {
    ends[0].push_back(place(point, from));
    ends[1].push_back(place(point, to));
  }
  return ends;
}

std::vector<Facet> icosahedron() {
  const auto corner = [](int step) {
    // Even steps lie on the upper ring and odd ones on the lower, all about 1 from the centre.
    // Wrapping at 10 keeps odd and even apart, so step 11 is step 1.
    return headingVector(36.f * (step % 10)) * 0.8944f + kUp * (step % 2 ? -0.4472f : 0.4472f);
  };
  std::vector<Facet> facets;
  for (int step = 0; step < 10; step += 2) {
    facets.push_back({kUp, corner(step), corner(step + 2)});
    facets.push_back({corner(step), corner(step + 1), corner(step + 2)});
    facets.push_back({corner(step + 2), corner(step + 1), corner(step + 3)});
    facets.push_back({-kUp, corner(step + 3), corner(step + 1)});
  }
  return facets;
}

std::vector<Facet> subdivided(const std::vector<Facet>& facets) {
  std::vector<Facet> finer;
  for (const auto& [a, b, c] : facets) {
    // Normalizing lifts the middles of the edges onto the unit sphere. Neighbours get the same
    // point from a shared edge, so no gaps open.
    const Vec3 ab = glm::normalize(a + b), bc = glm::normalize(b + c), ca = glm::normalize(c + a);
    finer.insert(finer.end(), {{a, ab, ca}, {ab, b, bc}, {ca, bc, c}, {ab, bc, ca}});
  }
  return finer;
}

}  // namespace

void MeshBuilder::box(Vec3 centre, Vec3 size, const Coat& coat) {
  block(centre - kUp * (size.y / 2), size, coat);
}

void MeshBuilder::block(Vec3 base, Vec3 size, const Coat& coat, Vec2 taper) {
  const Vec3 x = kRight * (size.x / 2), z = kForward * (size.z / 2);
  // A taper of (1, 0) makes a roof ridge and (0, 0) a pyramid, since face merges the corners that
  // meet.
  loft({rectangle(base, x, z), rectangle(base + kUp * size.y, x * taper.x, z * taper.y)}, coat);
}

void MeshBuilder::bevelledBox(Vec3 centre, Vec3 size, float bevel, const Coat& coat) {
  const Vec3 half = size / 2.f;
  // A bevel larger than half the size stops at the middle instead of crossing over.
  const Vec3 inner = glm::max(half - bevel, 0.f);
  const auto section = [&](float y, Vec3 reach) {
    Points points{{inner.x, y, reach.z},  {reach.x, y, inner.z},   {reach.x, y, -inner.z},
                  {inner.x, y, -reach.z}, {-inner.x, y, -reach.z}, {-reach.x, y, -inner.z},
                  {-reach.x, y, inner.z}, {-inner.x, y, reach.z}};
    for (Vec3& point : points) point += centre;
    return points;
  };
  // In the outer two sections `reach` equals `inner`, so their eight corners meet in pairs: the
  // caps become rectangles and the corner panels triangles.
  loft({section(-half.y, inner), section(-inner.y, half), section(inner.y, half),
        section(half.y, inner)},
       coat);
}

void MeshBuilder::beam(Vec3 from, Vec3 to, Vec2 section, const Coat& coat) {
  const Quat turn = alongAxis(to - from);
  const Vec3 x = turn * kRight * (section.x / 2), z = turn * kForward * (section.y / 2);
  loft({rectangle(from, x, z), rectangle(to, x, z)}, coat);
}

void MeshBuilder::cylinder(Vec3 from, Vec3 to, float radius, const Coat& coat, int sides) {
  frustum(from, to, radius, radius, coat, sides);
}

void MeshBuilder::cone(Vec3 base, Vec3 tip, float radius, const Coat& coat, int sides) {
  frustum(base, tip, radius, 0, coat, sides);
}

void MeshBuilder::frustum(Vec3 from, Vec3 to, float fromRadius, float toRadius, const Coat& coat,
                          int sides) {
  const Quat turn = alongAxis(to - from);
  // Both circles share one turn, so their corners line up. A radius of 0 gives a point.
  skin({circle(from, turn, fromRadius, sides), circle(to, turn, toRadius, sides)}, coat, true);
}

void MeshBuilder::sphere(Vec3 centre, float radius, const Coat& coat, int sides) {
  ellipsoid(centre, Vec3(radius), coat, sides);
}

void MeshBuilder::ellipsoid(Vec3 centre, Vec3 radii, const Coat& coat, int sides) {
  const int bands = std::max(sides / 2, 3);
  std::vector<Points> rings;
  for (int i = 0; i <= bands; ++i) {
    const float angle = kPi * i / bands;
    // Rings run from the bottom pole to the top. The remainder is 0 at both poles and sets an
    // exact radius of 0, where sin(kPi) would leave a tiny one.
    rings.push_back(circle(kUp * -std::cos(angle), {}, i % bands ? std::sin(angle) : 0, sides));
    for (Vec3& point : rings.back()) point = centre + point * radii;
  }
  skin(std::move(rings), coat, true);
}

void MeshBuilder::ball(Vec3 centre, Vec3 radii, const Coat& coat, int detail) {
  std::vector<Facet> facets = icosahedron();
  for (int i = 0; i < detail; ++i) facets = subdivided(facets);
  for (const auto& [a, b, c] : facets) {
    // On an ellipsoid the normal at a * radii runs along a / radii. Empty normals leave the facets
    // flat.
    face({centre + a * radii, centre + b * radii, centre + c * radii}, coat, false,
         smooth ? Points{a / radii, b / radii, c / radii} : Points{});
  }
}

void MeshBuilder::ball(Vec3 centre, float radius, const Coat& coat, int detail) {
  ball(centre, Vec3(radius), coat, detail);
}

void MeshBuilder::lathe(Vec3 base, const Outline& profile, const Coat& coat, int sides) {
  std::vector<Points> rings;
  // The profile may run up or down, since skin turns the faces outward. An end off the axis is
  // closed with a flat cap.
  for (Vec2 point : profile) rings.push_back(circle(base + kUp * point.y, {}, point.x, sides));
  skin(std::move(rings), coat, true);
}

void MeshBuilder::tube(const Points& path, const std::vector<float>& radii, const Coat& coat,
                       int sides) {
  // The cast comes before the subtraction, so an empty path gives -1 and not a huge number.
  const int last = static_cast<int>(path.size()) - 1;
  if (last < 1) return;
  std::vector<Points> rings;
  Quat turn = alongAxis(path[1] - path[0]);
  for (int i = 0; i <= last; ++i) {
    // Each ring is the one before it tipped the shortest way, so that the tube does not twist.
    const Vec3 tangent = directionOf(path[std::min(i + 1, last)] - path[std::max(i - 1, 0)]);
    turn = Quat(turn * kUp, tangent) * turn;
    // `along` counts in radii: with 2 radii and 5 points, point 1 gets 0.25, a quarter of the way
    // from the first to the second. A single radius always gives 0.
    const float along = static_cast<float>(i * (radii.size() - 1)) / last;
    const auto before = static_cast<std::size_t>(along);
    const float radius = glm::mix(radii.at(before), radii[std::min(before + 1, radii.size() - 1)],
                                  glm::fract(along));
    rings.push_back(circle(path[i], turn, radius, sides));
  }
  skin(std::move(rings), coat, true);
}

void MeshBuilder::torus(Vec3 centre, float radius, float thickness, const Coat& coat, int segments,
                        int sides) {
  std::vector<Points> rings;
  for (int i = 0; i <= sides; ++i) {
    // The rows are level rings round the tube, with `segments` corners each. The remainder makes
    // the last ring repeat the first exactly, so the skin closes without caps.
    const Vec3 offset = headingVector(360.f * (i % sides) / sides) * thickness;
    rings.push_back(circle(centre + kUp * offset.x, {}, radius + offset.z, segments));
  }
  skin(std::move(rings), coat, true, false);
}

void MeshBuilder::extrudeX(const Outline& zy, float fromX, float toX, const Coat& coat) {
  loft(bothEnds(zy, fromX, toX, [](Vec2 p, float x) { return Vec3(x, p.y, p.x); }), coat);
}

void MeshBuilder::extrudeY(const Outline& xz, float fromY, float toY, const Coat& coat) {
  loft(bothEnds(xz, fromY, toY, [](Vec2 p, float y) { return Vec3(p.x, y, p.y); }), coat);
}

void MeshBuilder::extrudeZ(const Outline& xy, float fromZ, float toZ, const Coat& coat) {
  loft(bothEnds(xy, fromZ, toZ, [](Vec2 p, float z) { return Vec3(p, z); }), coat);
}

void MeshBuilder::loft(const std::vector<Points>& sections, const Coat& coat) {
  // Normals stay flat here even when `smooth` is set, though stripes still apply.
  skin(sections, coat, false);
}

void MeshBuilder::disc(Vec3 centre, float radius, const Coat& coat, int sides) {
  // One face has no inside to measure, so the order of the circle's points decides which side
  // shows.
  polygon(circle(centre, {}, radius, sides), coat);
}

}  // namespace wf
