/*
 * Checks built solids by their volume, both as built and after a mirrored placement, then checks
 * transforms by the bounds of two boxes, one placed inside nested scopes and one after they end.
 */
#include "engine/render/mesh_builder.h"

#include "support/engine_test.h"

namespace wf {
namespace {

/// Comes out right only for a closed surface whose every triangle faces outward.
float volumeOf(const Mesh& mesh) {
  float volume = 0;
  for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
    const auto corner = [&](int n) { return mesh.vertices[mesh.indices[i + n]]; };
    const Vec3 a = corner(0).position, b = corner(1).position, c = corner(2).position;
    EXPECT_GT(glm::dot(glm::cross(b - a, c - a), Vec3(corner(0).normal)), 0);
    // Signed volume of the tetrahedron from the origin to this triangle; what lies outside the
    // solid cancels out if the surface is closed.
    volume += glm::dot(a, glm::cross(b, c)) / 6;
  }
  return volume;
}

TEST(MeshBuilder, SolidsAreClosedAndFaceOutwardHoweverTheyAreGivenOrPlaced) {
  using B = MeshBuilder&;
  // Area 4 less a notch of 1, so 6 when drawn out by 2.
  const MeshBuilder::Outline ell{{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
  const MeshBuilder::Outline backwards(ell.rbegin(), ell.rend());
  const std::tuple<const char*, std::function<void(B)>, float> cases[]{
      {"box",
       [](B b) {
         b.box({}, {1, 2, 3}, kWhite);
       },
       6},
      {"bevelled", [](B b) { b.bevelledBox({}, Vec3(2), 0.05f, kWhite); }, 7.97f},
      {"beam",
       [](B b) {
         // Length 5 times a section of 1 by 2.
         b.beam({}, {3, 4, 0}, {1, 2}, kWhite);
       },
       10},
      {"cone down",
       [](B b) {
         b.cone({}, {0, -3, 0}, 1, kWhite, 40);
       },
       kPi},
      {"sphere", [](B b) { b.sphere({}, 1, kWhite, 40); }, 4.19f},
      {"ball", [](B b) { b.ball({}, 1, kWhite, 3); }, 4.19f},
      {"torus", [](B b) { b.torus({}, 2, 0.5f, kWhite, 40, 40); }, kPi * kPi},
      {"tube",
       [](B b) {
         b.tube({{}, {1, 0, 0}, {2, 0, 0}}, {1}, kWhite, 40);
       },
       2 * kPi},
      {"concave", [&](B b) { b.extrudeY(ell, 0, 2, kWhite); }, 6},
      {"backwards", [&](B b) { b.extrudeZ(backwards, 0, 2, kWhite); }, 6}};
  for (const auto& [name, shape, volume] : cases) {
    SCOPED_TRACE(name);
    MeshBuilder plain, placed;
    shape(plain);
    // The scale of -2 doubles the volume and also mirrors the shape, which turns the triangles
    // inward unless their order is swapped.
    placed.at({5, 1, 2}, {20, 30, 40}, {-2, 1, 1})->append(plain.build());
    EXPECT_NEAR(volumeOf(*plain.build()), volume, volume * 0.02f);
    EXPECT_NEAR(volumeOf(*placed.build()), 2 * volume, volume * 0.04f);
  }
}

TEST(MeshBuilder, TransformsNestAndEndWithTheirScope) {
  MeshBuilder b;
  {
    // Named so that it lasts to the closing brace; the unnamed one below ends with its statement.
    const auto outer = b.at({10, 0, 0}, {0, 90, 0});
    // The quarter turn takes z to x, so the centre lands at 10 + 2 = 12 and the far side at 12.5.
    b.at({0, 0, 2})->box({}, Vec3(1), kWhite);
  }
  b.box({}, Vec3(1), kWhite);
  EXPECT_THAT(b.build()->bounds.high, IsNear({12.5f, 0.5f, 0.5f}));
  EXPECT_THAT(b.build()->bounds.low, IsNear(Vec3(-0.5f)));
}

}  // namespace
}  // namespace wf
