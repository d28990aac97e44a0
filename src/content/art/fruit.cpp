/*
 * Builds the meshes of fruit, a bomb, a balloon and an arrow from lathes, tubes, balls and loose
 * triangles. Each maker fills a MeshBuilder of its own. The public functions without parameters go
 * through cached(), which runs a maker at the first call and hands the same mesh to later callers;
 * balloon() depends on its colours and builds a new mesh at each call. Where a body gets a rim,
 * addRim() comes after the body and before the parts that are to stay without one.
 */
#include "content/art/fruit.h"

#include "engine/render/mesh_builder.h"

namespace wf::art {
namespace {

constexpr Color kLeaf = rgb(0x2fa83c);
constexpr Color kStalk = rgb(0x6b4423);

/// Fruit keeps some of its colour in the shade, so that it stands out wherever it is put.
Coat ripe(Coat coat) {
  // The coat is a copy, so the caller's own is unchanged; a glow that the copy already had is
  // replaced.
  coat.glow = 0.3f;
  return coat;
}

/// Rims what has been built so far with a larger copy turned inside out, of which only the edge
/// shows: a green melon has to be seen against grass, and a pineapple against sand.
void addRim(MeshBuilder& b, Color color) {
  constexpr float kWidth = 0.04f;
  // The loop reads this snapshot and not the builder, which grows by a triangle at each pass.
  const MeshPtr body = b.build();
  const auto corner = [&](std::size_t index) {
    // Corners move away from the origin and not along their normals, so the body has to surround
    // the origin: a ball of 0.32 gets a rim at 0.36.
    const Vec3 point = body->vertices[body->indices[index]].position;
    return point + directionOf(point) * kWidth;
  };
  for (std::size_t i = 0; i < body->indices.size(); i += 3) {
    // Taking the corners backwards turns the triangle over, so the near side of the shell faces
    // away from the viewer and does not hide the body.
    b.triangle(corner(i + 2), corner(i + 1), corner(i), glowing(color));
  }
}

void addLeaf(MeshBuilder& b, Vec3 root) {
  b.cylinder(root - Vec3(0, 0.05f, 0), root + Vec3(0.02f, 0.1f, 0), 0.022f, kStalk, 4);
  const auto at = b.at(root + Vec3(0, 0.05f, 0), {-30, 0, 25});
  b.sheet({{0, 0, 0}, {0.1f, 0.07f, 0}, {0.26f, 0, 0}, {0.12f, -0.06f, 0}}, ripe(kLeaf));
}

MeshPtr makeMelon() {
  MeshBuilder b;
  // The lathe's axis is laid along x, so 0.43 becomes half the length. The turn ends with this
  // statement: the rim and the stalk are given in the mesh's own axes.
  b.at({}, {0, 0, 90})
      ->lathe({},
              {{0, -0.43f},
               {0.18f, -0.38f},
               {0.31f, -0.22f},
               {0.35f, 0},
               {0.31f, 0.22f},
               {0.18f, 0.38f},
               {0, 0.43f}},
              ripe(striped(rgb(0x0d5c2a), rgb(0x9be05a))), 14);
  addRim(b, rgb(0xfffbe8));
  b.tube({{0.41f, 0, 0}, {0.5f, 0.03f, 0}, {0.52f, 0.12f, 0}}, {0.03f, 0.015f}, kStalk, 3);
  return b.build();
}

MeshPtr makePineapple() {
  constexpr int kSides = 10;
  const std::array<Vec2, 6> profile{{{0.17f, -0.38f},
                                     {0.27f, -0.25f},
                                     {0.3f, -0.08f},
                                     {0.29f, 0.1f},
                                     {0.24f, 0.27f},
                                     {0.12f, 0.38f}}};
  // Each ring is turned half a step against the last, which lays the scales in diamonds.
  const auto corner = [&](int ring, int side) {
    // Ten sides make steps of 36 degrees: ring 0 starts at 0 and ring 1 at 18. Side 10 falls on
    // 360, which closes the ring without wrapping the index.
    const float angle = (side + ring * 0.5f) * 360 / kSides;
    return headingVector(angle) * profile[ring].x + kUp * profile[ring].y;
  };
  MeshBuilder b;
  for (int ring = 0; ring + 1 < std::ssize(profile); ++ring) {
    for (int side = 0; side < kSides; ++side) {
      b.triangle(corner(ring, side), corner(ring, side + 1), corner(ring + 1, side),
                 ripe(rgb(0xffc928)));
      b.triangle(corner(ring, side + 1), corner(ring + 1, side + 1), corner(ring + 1, side),
                 ripe(rgb(0xe8890f)));
    }
  }
  addRim(b, rgb(0x4a2608));
  b.cone({0, -0.38f, 0}, {0, -0.39f, 0}, 0.17f, kStalk, 5);
  b.around(6, [&](int leaf) {
    const bool inner = leaf % 2 == 0;
    b.cone({0, 0.33f, 0.03f}, {0, inner ? 0.8f : 0.62f, inner ? 0.16f : 0.33f}, 0.1f,
           ripe(shade(kLeaf, inner ? 1.1f : 0.8f)), 3);
  });
  b.cone({0, 0.35f, 0}, {0, 0.9f, 0}, 0.09f, ripe(kLeaf), 3);
  return b.build();
}

MeshPtr makeOrange() {
  MeshBuilder b;
  b.ball({}, 0.27f, ripe(rgb(0xff8412)), 1);
  addLeaf(b, {0, 0.26f, 0});
  return b.build();
}

MeshPtr makeApple() {
  MeshBuilder b;
  // The profile ends on the axis at 0.2, below its shoulder at 0.26, which makes the dimple. The
  // stalk starts at 0.24 - 0.05 = 0.19, just under the dimple's floor.
  b.lathe({},
          {{0, -0.22f},
           {0.12f, -0.26f},
           {0.24f, -0.12f},
           {0.29f, 0.07f},
           {0.22f, 0.23f},
           {0.09f, 0.26f},
           {0, 0.2f}},
          ripe(rgb(0xe5222d)));
  addLeaf(b, {0, 0.24f, 0});
  return b.build();
}

MeshPtr makeBanana() {
  MeshBuilder b;
  const Vec3 stalk{0.3f, 0.3f, 0};
  for (const float fan : {-14.f, 4.f, 22.f}) {
    // The rolls are -22, -4 and 14 degrees. The placement lasts for one pass, so a finger and the
    // ball on its end turn together and the next finger starts afresh.
    const auto at = b.at(stalk + Vec3(0, 0, fan / 250), {0, 0, fan - 8});
    b.tube(
        {{0, 0, 0}, {-0.04f, -0.2f, 0}, {-0.2f, -0.4f, 0}, {-0.45f, -0.48f, 0}, {-0.7f, -0.38f, 0}},
        {0.03f, 0.09f, 0.11f, 0.1f, 0.025f}, ripe(shade(rgb(0xffe23a), 1 - std::abs(fan) / 160)),
        5);
    b.ball({-0.7f, -0.38f, 0}, 0.035f, kStalk);
  }
  b.box(stalk, {0.1f, 0.12f, 0.2f}, kStalk);
  return b.build();
}

MeshPtr makeBomb() {
  MeshBuilder b;
  b.ball({}, 0.32f, rgb(0x22242e), 1);
  addRim(b, rgb(0xff3b30));
  b.cylinder({0, -0.05f, 0}, {0, 0.05f, 0}, 0.33f, glowing(rgb(0xe8322c), 0.7f), 10);
  b.cylinder({0, 0.28f, 0}, {0, 0.39f, 0}, 0.11f, rgb(0x9aa0ad), 6);
  b.tube({{0, 0.38f, 0}, {0.04f, 0.53f, 0}, kFuseTip}, {0.028f}, rgb(0xf1dcae), 4);
  b.ball(kFuseTip, 0.09f, glowing(rgb(0xffb020)));
  return b.build();
}

MeshPtr makeArrow() {
  MeshBuilder b;
  // The shaft ends inside the head, which runs from -0.13 to 0. The vanes have their z written out
  // for a length of 1 and do not follow kArrowLength.
  b.cylinder({0, 0, -kArrowLength}, {0, 0, -0.08f}, 0.013f, rgb(0xe2b678), 5);
  b.at({}, {}, {1, 0.45f, 1})->cone({0, 0, -0.13f}, {}, 0.045f, rgb(0xdfe6ee), 4);
  b.around(
      3,
      [&](int vane) {
        b.sheet({{0, 0.01f, -0.97f}, {0, 0.065f, -0.99f}, {0, 0.06f, -0.86f}, {0, 0.01f, -0.77f}},
                glowing(vane == 0 ? kWhite : rgb(0xf0402f), 0.5f));
      },
      kForward);
  return b.build();
}

// The maker is a template argument, so each has an instantiation and a static mesh of its own. As
// an ordinary argument, makers of the same type would share the first mesh built.
template <MeshPtr (*make)()>
MeshPtr cached() {
  static const MeshPtr mesh = make();
  return mesh;
}

}  // namespace

MeshPtr melon() { return cached<makeMelon>(); }
MeshPtr pineapple() { return cached<makePineapple>(); }
MeshPtr orange() { return cached<makeOrange>(); }
MeshPtr apple() { return cached<makeApple>(); }
MeshPtr banana() { return cached<makeBanana>(); }
MeshPtr bomb() { return cached<makeBomb>(); }
MeshPtr arrow() { return cached<makeArrow>(); }

MeshPtr balloon(Color color, Color stripe) {
  MeshBuilder b;
  b.smooth = true;
  b.lathe({},
          {{0.09f, -0.76f},
           {0.03f, -0.68f},
           {0.24f, -0.5f},
           {0.47f, -0.2f},
           {0.55f, 0.1f},
           {0.47f, 0.4f},
           {0.26f, 0.59f},
           {0, 0.65f}},
          ripe(striped(color, stripe)), 12);
  b.ellipsoid({-0.22f, 0.3f, -0.41f}, {0.08f, 0.12f, 0.05f}, glowing(kWhite), 5);
  b.cylinder({0, -0.7f, 0}, {0, -kBalloonString, 0}, 0.018f, glowing(rgb(0xfff6e0), 0.6f), 3);
  return b.build();
}

}  // namespace wf::art
