/*
 * Builds the meshes of the archer, one for each part that moves by itself, with the origin at the
 * joint or point it is placed by. ArcherPose and the idle clips then turn, move and stretch these
 * parts. The body faces x while the aim runs along z, so the archer stands side-on to the target.
 * Arm pieces and the string are modelled one unit long in z, because the pose scales them to the
 * distance they must span.
 */
#include "content/sets/archery/archer_model.h"

#include "content/art/fruit.h"
#include "engine/render/mesh_builder.h"

namespace wf::archery::archer_model {
namespace {

constexpr Color kTunic = rgb(0x1f7f8c), kHood = rgb(0xd9452f), kLinen = rgb(0xf3e7cc);
constexpr Color kLeather = rgb(0x7a4a28), kDarkLeather = rgb(0x4e301c), kGold = rgb(0xf5c23d);
constexpr Color kSkin = rgb(0xf2bd92), kHair = rgb(0x5a3319), kYew = rgb(0xa85f27);

void addQuiver(MeshBuilder& b) {
  // A transform from `at` holds for as long as the returned object lives, so this one has to be
  // kept in a variable to cover the whole quiver.
  const auto onBack = b.at({-0.13f, 0.95f, -0.2f}, {-16, 0, -14});
  b.frustum({}, {0, 0.55f, 0}, 0.07f, 0.095f, kLeather, 7);
  for (const float y : {0.08f, 0.5f})
    b.cylinder({0, y, 0}, {0, y + 0.04f, 0}, 0.08f + y / 24, kGold, 7);
  b.around(3, [&](int i) {
    // Each arrow is set 0.03 higher than the one before, so the ends are not level.
    b.at({0.035f, 0.03f * i, 0}, {90, 0, 0}, 0.78f)->append(art::arrow());
  });
}

}  // namespace

MeshPtr body() {
  MeshBuilder b;
  for (const float side : {-1.f, 1.f}) {
    const Vec3 hip{0, 0.85f, 0.1f * side}, knee{0.03f, 0.45f, 0.2f * side},
        heel{0, 0.05f, 0.26f * side};
    b.frustum(knee, hip, 0.08f, 0.11f, rgb(0x55483f), 6);
    b.frustum(heel, knee, 0.07f, 0.1f, kDarkLeather, 6);
    // Shifted 0.06 along x from the heel, so the toes point the way the body faces.
    b.bevelledBox(heel + Vec3(0.06f, 0, 0), {0.3f, 0.11f, 0.15f}, 0.03f, kDarkLeather);
  }
  {
    // Squeezes the round shapes in this block to 0.78 of their depth in x; the buckle and pouch
    // after it are placed at full scale.
    const auto flattened = b.at({}, {}, {0.78f, 1, 1});
    b.lathe({}, {{0, 0.7f}, {0.28f, 0.68f}, {0.2f, 1}, {0.24f, 1.3f}, {0.2f, 1.46f}, {0, 1.48f}},
            kTunic, 10);
    b.lathe({}, {{0.287f, 0.67f}, {0.273f, 0.73f}}, kGold, 10);
    b.cylinder({0, 0.95f, 0}, {0, 1.04f, 0}, 0.222f, kDarkLeather, 10);
    b.at({0, 1.22f, 0}, {42, 0, 0})->torus({}, 0.26f, 0.026f, kLeather, 10, 4);
  }
  // The belt's radius of 0.222, squeezed by 0.78, puts its front at x = 0.173, just where the
  // buckle sits.
  b.box({0.175f, 0.995f, 0}, {0.03f, 0.11f, 0.11f}, kGold);
  b.bevelledBox({0.13f, 0.89f, -0.17f}, {0.11f, 0.14f, 0.12f}, 0.025f, kLeather);
  addQuiver(b);
  return b.build();
}

MeshPtr shoulders() {
  MeshBuilder b;
  b.at({}, {}, {0.8f, 1, 1})
      ->lathe({}, {{0, -0.13f}, {0.3f, -0.14f}, {0.24f, 0.03f}, {0.1f, 0.13f}}, kHood, 10);
  // The head looks down the arrow, turned a little to the camera's side.
  const auto head = b.at({0, 0.27f, 0.02f}, {0, 24, 0});
  b.ball({0, 0, 0.01f}, {0.155f, 0.175f, 0.165f}, kSkin, 1);
  // Slightly wider than the face but set further back: it ends at z = 0.105 and the face at 0.175,
  // so the hair covers the sides and leaves the front bare.
  b.ball({0, 0.02f, -0.045f}, {0.165f, 0.17f, 0.15f}, kHair, 1);
  b.tube({{0, -0.02f, -0.17f}, {0, -0.1f, -0.24f}, {0, -0.27f, -0.25f}}, {0.04f, 0.065f, 0.02f},
         kHair, 5);
  b.cone({0, -0.02f, 0.15f}, {0, -0.035f, 0.215f}, 0.035f, shade(kSkin, 0.95f), 4);
  b.mirrored([&] {
    b.ball({0.158f, -0.015f, 0.02f}, {0.022f, 0.045f, 0.032f}, kSkin);
    b.box({0.07f, 0.025f, 0.15f}, {0.03f, 0.04f, 0.02f}, kDarkLeather);
  });
  // A peaked cap with a turned-up brim.
  const auto cap = b.at({0, 0.085f, -0.01f}, {-8, 0, 0}, {1, 1, 1.18f});
  // The head's transform is still in force, so the cap turns with the face.
  b.lathe({}, {{0.16f, -0.01f}, {0.205f, 0.075f}, {0.16f, 0.05f}}, shade(kHood, 0.8f), 8);
  b.tube({{0, 0.03f, 0}, {0, 0.14f, -0.03f}, {0, 0.22f, -0.13f}}, {0.17f, 0.11f, 0.01f}, kHood, 8);
  b.cone({0, 0.03f, 0.1f}, {0, 0, 0.29f}, 0.06f, shade(kHood, 0.8f), 4);
  return b.build();
}

MeshPtr cape() {
  MeshBuilder b;
  for (int fold = -2; fold < 2; ++fold) {
    const auto top = [](int edge) { return Vec3(0.02f * std::abs(edge), 0, 0.1f * edge); };
    // Odd edges hang further back than even ones, which pleats the hem. For edge -1 the remainder
    // is -1, still true, so both halves pleat alike. Neighbouring folds use the same edge points
    // and leave no gap.
    const auto hem = [](int edge) { return Vec3(edge % 2 ? -0.2f : -0.11f, -0.8f, 0.17f * edge); };
    b.sheet({top(fold), top(fold + 1), hem(fold + 1)}, kHood);
    b.sheet({top(fold), hem(fold + 1), hem(fold)}, shade(kHood, 0.9f));
  }
  return b.build();
}

MeshPtr plume() {
  MeshBuilder b;
  b.at({}, {}, {0.4f, 1, 1})
      ->tube({{0, 0, 0}, {0, 0.13f, -0.07f}, {0, 0.22f, -0.19f}, {0, 0.25f, -0.32f}},
             {0.01f, 0.045f, 0.05f, 0.005f}, glowing(kLinen, 0.4f), 4);
  return b.build();
}

MeshPtr limb() {
  MeshBuilder b;
  // The string is tied at kLimbTip by the pose, so the curve must keep passing through that point.
  // The lower limb is this mesh turned half round about z, which keeps the backward bend in z on
  // both.
  b.tube(
      {{0, 0, 0}, {0, 0.2f, 0}, {0, 0.42f, -0.07f}, {0, 0.6f, -0.18f}, kLimbTip, {0, 0.8f, -0.15f}},
      {0.034f, 0.036f, 0.03f, 0.022f, 0.017f, 0.008f}, kYew, 5);
  b.cylinder({}, {0, 0.09f, 0}, 0.04f, kDarkLeather, 6);
  b.cylinder({0, 0.09f, 0}, {0, 0.125f, 0}, 0.044f, kGold, 6);
  b.ball(kLimbTip, 0.028f, kGold);
  return b.build();
}

MeshPtr fist() {
  MeshBuilder b;
  b.bevelledBox({}, {0.095f, 0.11f, 0.11f}, 0.028f, kSkin);
  return b.build();
}

MeshPtr upperArm() {
  MeshBuilder b;
  // Runs 0.1 past both ends to fill the joints: on an arm 0.4 long, that is 0.04 beyond the
  // shoulder and the elbow.
  b.tube({{0, 0, -0.1f}, {0, 0, 0.4f}, {0, 0, 1.1f}}, {0.07f, 0.085f, 0.062f}, kLinen, 7);
  return b.build();
}

MeshPtr forearm() {
  MeshBuilder b;
  b.frustum({0, 0, -0.1f}, {0, 0, 0.3f}, 0.058f, 0.06f, kLinen, 7);
  // Stops short of the wrist: at a length of 0.4 it ends 0.048 before the hand's centre, which the
  // fist, reaching 0.055 back, covers.
  b.frustum({0, 0, 0.3f}, {0, 0, 0.88f}, 0.067f, 0.05f, kLeather, 7);
  return b.build();
}

MeshPtr string() {
  MeshBuilder b;
  // Exactly one unit long, so a z scale equal to the distance from limb tip to nock makes it meet
  // both.
  b.cylinder({}, kForward, 0.006f, glowing(kLinen, 0.6f), 3);
  return b.build();
}

}  // namespace wf::archery::archer_model
