// The kit that models are made with:
//
//   MeshBuilder b;
//   b.block({0, 0, 0}, {2, 1, 4}, kRed);
//   b.mirrored([&] { b.cylinder({0.9f, 0, 1}, {1.1f, 0, 1}, 0.4f, kTyre); });
//   b.at({0, 1, 0}, {0, 45, 0})->ball({}, 0.2f, glowing(kAmber));
//   return b.build();
#pragma once

#include <array>
#include <concepts>
#include <functional>
#include <optional>
#include <vector>

#include "engine/core/color.h"
#include "engine/render/mesh.h"

namespace wf {

/// The colouring of a shape: a plain colour, or a function of each face's centre and normal.
struct Coat {
  Coat(Color color) : color(color) {}
  template <std::invocable<Vec3, Vec3> Pattern>
  Coat(Pattern pattern) : pattern(std::move(pattern)) {}

  Color color = kWhite;
  std::function<Color(Vec3 centre, Vec3 normal)> pattern;  ///< In the shape's own space.
  std::optional<Color> stripe;  ///< For every other side of a round shape.
  float glow = 0;               ///< At 1, light and shade do not touch it.
};

Coat glowing(Color color, float glow = 1);
Coat striped(Color first, Color second);
/// `top` on the faces that look up by more than `slope` (the normal's y): snow, moss, table tops.
Coat topped(Color sides, Color top, float slope = 0.5f);

/// Gathers faceted, vertex-coloured shapes into one mesh. Closed shapes find their own outside.
class MeshBuilder {
 public:
  using Points = std::vector<Vec3>;
  using Outline = std::vector<Vec2>;

  /// Keeps a transform in force while it lives.
  class [[nodiscard]] Scope {
   public:
    Scope(MeshBuilder& builder, const glm::mat4& transform);
    ~Scope() { builder_.transform_ = outer_; }
    Scope(const Scope&) = delete;
    MeshBuilder* operator->() const { return &builder_; }

   private:
    MeshBuilder& builder_;
    glm::mat4 outer_;
  };

  // Settings for the shapes that follow.
  float jitter = 0;     ///< Each face is lighter or darker by up to this fraction.
  float roughness = 0;  ///< Each corner strays by up to this distance: rocks, foliage.
  bool smooth = false;  ///< Round shapes hide their facets.
  int slot = 0;         ///< The material slot.

  /// Moves, turns and scales one shape, `b.at(p)->box(...)`, or a block, `auto in = b.at(p);`.
  Scope at(Vec3 position, Vec3 euler = {}, Vec3 scale = Vec3(1));
  Scope at(Vec3 position, Vec3 euler, float scale) { return at(position, euler, Vec3(scale)); }
  /// Runs `shapes` as they are and again mirrored in x.
  void mirrored(const std::function<void()>& shapes);
  /// Runs `shapes` `count` times, evenly turned about `axis`.
  void around(int count, const std::function<void(int index)>& shapes, Vec3 axis = kUp);

  // Boxes.
  void box(Vec3 centre, Vec3 size, const Coat& coat);
  /// A box that stands on `base`. Its top is `taper` times as wide and as deep as its bottom.
  void block(Vec3 base, Vec3 size, const Coat& coat, Vec2 taper = Vec2(1));
  void bevelledBox(Vec3 centre, Vec3 size, float bevel, const Coat& coat);
  /// A bar from one point to another; `section` is its width and height.
  void beam(Vec3 from, Vec3 to, Vec2 section, const Coat& coat);

  // Round shapes.
  void cylinder(Vec3 from, Vec3 to, float radius, const Coat& coat, int sides = 8);
  void cone(Vec3 base, Vec3 tip, float radius, const Coat& coat, int sides = 8);
  void frustum(Vec3 from, Vec3 to, float fromRadius, float toRadius, const Coat& coat,
               int sides = 8);
  /// Made of rings like a globe, with `sides` × (`sides` - 2) triangles or fewer.
  void sphere(Vec3 centre, float radius, const Coat& coat, int sides = 8);
  void ellipsoid(Vec3 centre, Vec3 radii, const Coat& coat, int sides = 8);
  /// Made of even triangles: 20 at `detail` 0, 80 at 1, 320 at 2.
  void ball(Vec3 centre, Vec3 radii, const Coat& coat, int detail = 0);
  void ball(Vec3 centre, float radius, const Coat& coat, int detail = 0);
  /// Turns a profile of (radius, height) points about the vertical through `base`.
  void lathe(Vec3 base, const Outline& profile, const Coat& coat, int sides = 8);
  /// Follows a path. `radii` are spread evenly along it: one for a pipe, two for a taper.
  void tube(const Points& path, const std::vector<float>& radii, const Coat& coat, int sides = 6);
  /// A ring that lies flat about `centre`.
  void torus(Vec3 centre, float radius, float thickness, const Coat& coat, int segments = 12,
             int sides = 5);

  // Outlines, which may be concave, given a thickness.
  void extrudeX(const Outline& zy, float fromX, float toX, const Coat& coat);
  void extrudeY(const Outline& xz, float fromY, float toY, const Coat& coat);
  void extrudeZ(const Outline& xy, float fromZ, float toZ, const Coat& coat);
  /// Skins a row of cross-sections that have the same number of points, and closes both ends.
  void loft(const std::vector<Points>& sections, const Coat& coat);

  // Single faces, seen from the side on which their points run clockwise.
  void triangle(Vec3 a, Vec3 b, Vec3 c, const Coat& coat) { polygon({a, b, c}, coat); }
  void quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, const Coat& coat) { polygon({a, b, c, d}, coat); }
  void polygon(const Points& points, const Coat& coat);
  /// A polygon seen from both sides: leaves, flags, sails.
  void sheet(const Points& points, const Coat& coat);
  /// A level rectangle and a level disc, seen from above.
  void patch(Vec3 centre, Vec2 size, const Coat& coat);
  void disc(Vec3 centre, float radius, const Coat& coat, int sides = 12);
  /// A quad, from its lower left corner clockwise, that shows the part `uv` of a texture.
  void texturedQuad(const std::array<Vec3, 4>& corners, Rect uv = {}, Color color = kWhite);
  /// A quad that shades from one corner's colour and opacity to the next.
  void shadedQuad(const std::array<Vec3, 4>& corners, const std::array<Color, 4>& colors);

  /// Copies in another mesh, its colours multiplied by `tint`. Its slots count on from `slot`.
  void append(const Mesh& mesh, Color tint = kWhite);
  void append(const MeshPtr& mesh, Color tint = kWhite) { append(*mesh, tint); }

  MeshPtr build() const;

 private:
  /// Adds a flat face; `normals`, if given, shade it as if it were curved.
  void face(Points points, const Coat& coat, bool striped = false, Points normals = {});
  void skin(std::vector<Points> sections, const Coat& coat, bool round, bool capped = true);
  void addTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c, int toSlot);
  Vec3 roughened(Vec3 point) const;

  glm::mat4 transform_{1};
  std::vector<Vertex> vertices_;
  std::vector<std::vector<std::uint32_t>> slots_;
};

}  // namespace wf
