/*
 * Builds each animal as a single mesh out of simple solids, with the ground at y = 0, or the
 * waterline for the duck. The four-legged ones share the legs and the head, the two birds share
 * one body, and each function adds its own trunk, markings and tail. Heads are modelled about the
 * origin and put in place by a transform that the builder holds while the object returned by `at`
 * lives, so what is drawn after that line is relative to the neck.
 */
#include "content/art/animals.h"

#include "content/art/palette.h"
#include "engine/render/mesh_builder.h"

namespace wf::art {
namespace {

constexpr Color kSnout = rgb(0xf5a9a6), kCharcoal = rgb(0x3a3538), kBeak = rgb(0xffa226);

/// Four legs, the tops of which are at (±hip.x, hip.y, ±hip.z).
void legs(MeshBuilder& b, Vec3 hip, float radius, Color hide) {
  b.mirrored([&] {
    for (float z : {-hip.z, hip.z}) {
      // The ring at 0.1 up is there to part the colours: the band below it has its centre under
      // 0.1 and becomes a hoof, the band above takes the hide.
      b.lathe(
          {hip.x, 0, z}, {{radius * 0.8f, 0}, {radius * 0.7f, 0.1f}, {radius * 1.3f, hip.y}},
          [&](Vec3 centre, Vec3) { return centre.y < 0.1f ? kCharcoal : hide; }, 4);
    }
  });
}

/// A head with eyes, ears and a muzzle, about the origin.
void beastHead(MeshBuilder& b, Vec3 size, Color hide, Color muzzle) {
  b.bevelledBox({}, size, size.x * 0.2f, hide);
  // Sizes are shares of the head's, so one shape serves every beast. The muzzle runs from 0.38 to
  // 0.68 of the length, and so juts 0.18 out of a face that ends at 0.5.
  b.box(size * Vec3(0, -0.17f, 0.53f), size * Vec3(0.7f, 0.52f, 0.3f), muzzle);
  b.mirrored([&] {
    b.box(size * Vec3(0.46f, 0.17f, 0.27f), Vec3(0.055f), kBlack);
    b.cone(size * Vec3(0.35f, 0.3f, -0.25f), size * Vec3(1, 0.6f, -0.3f), size.x * 0.22f,
           shade(hide, 0.85f), 3);
  });
}

// Modelled about the middle of the body, which reaches 0.16 below the origin, so the caller has to
// raise it to stand or float.
void fowl(MeshBuilder& b, Color body, Color head) {
  b.ball({}, {0.17f, 0.16f, 0.23f}, body);
  b.cone({0, 0.02f, -0.1f}, {0, 0.2f, -0.33f}, 0.11f, shade(body, 0.88f), 4);
  b.ball({0, 0.22f, 0.15f}, {0.1f, 0.13f, 0.1f}, head);
  b.cone({0, 0.23f, 0.22f}, {0, 0.21f, 0.36f}, 0.045f, kBeak, 4);
  b.box({0, 0.27f, 0.19f}, {0.16f, 0.025f, 0.025f}, kBlack);
}

}  // namespace

MeshPtr cow() {
  MeshBuilder b;
  // The legs end at 0.7, inside a trunk whose underside is at 0.57, so that no gap shows at the
  // hips.
  legs(b, {0.25f, 0.7f, 0.56f}, 0.13f, kCloth);
  b.bevelledBox({0, 0.96f, 0}, {0.8f, 0.78f, 1.65f}, 0.15f, kCloth);
  // Patches are boxes that stand just proud of the trunk. This one reaches x = 0.415 against the
  // trunk's 0.4, so it shows on the back and one flank; the next is 0.83 wide and shows on both
  // flanks.
  b.bevelledBox({0.1f, 1.12f, 0.3f}, {0.63f, 0.49f, 0.5f}, 0.15f, kCharcoal);
  b.bevelledBox({0, 0.98f, -0.38f}, {0.83f, 0.42f, 0.46f}, 0.1f, kCharcoal);
  b.sphere({0, 0.56f, -0.25f}, 0.17f, kSnout, 5);
  b.cone({0, 0.6f, -0.92f}, {0, 1.3f, -0.8f}, 0.05f, kCharcoal, 3);
  const auto neck = b.at({0, 1.28f, 1}, {18, 0, 0});
  beastHead(b, {0.46f, 0.46f, 0.52f}, kCloth, kSnout);
  b.mirrored([&] { b.cone({0.13f, 0.2f, -0.08f}, {0.24f, 0.42f, -0.05f}, 0.05f, kStraw, 4); });
  return b.build();
}

MeshPtr sheep() {
  MeshBuilder b;
  legs(b, {0.18f, 0.45f, 0.3f}, 0.07f, kCharcoal);
  // Only the fleece is roughened. Set back to 0 below, or the head would be uneven too.
  b.roughness = 0.035f;
  b.ball({0, 0.66f, 0}, {0.42f, 0.37f, 0.58f}, kCloth, 1);
  b.roughness = 0;
  const auto neck = b.at({0, 0.82f, 0.62f}, {22, 0, 0});
  beastHead(b, {0.26f, 0.28f, 0.32f}, rgb(0x5a5052), kCharcoal);
  b.ball({0, 0.16f, -0.04f}, {0.16f, 0.1f, 0.16f}, kCloth);
  return b.build();
}

MeshPtr pig() {
  MeshBuilder b;
  legs(b, {0.18f, 0.3f, 0.3f}, 0.09f, kSnout);
  b.bevelledBox({0, 0.5f, 0}, {0.58f, 0.56f, 0.95f}, 0.14f, kSnout);
  b.cone({0, 0.62f, -0.45f}, {0.05f, 0.78f, -0.6f}, 0.04f, kSnout, 3);
  const auto neck = b.at({0, 0.55f, 0.55f});
  beastHead(b, {0.42f, 0.42f, 0.32f}, kSnout, rgb(0xe77f88));
  return b.build();
}

MeshPtr hen() {
  MeshBuilder b;
  b.mirrored([&] { b.cone({0.06f, 0, 0.02f}, {0.06f, 0.2f, 0}, 0.03f, kBeak, 3); });
  // The legs come before this line because they are measured from the ground; the comb comes after
  // it, measured from the body.
  const auto body = b.at({0, 0.24f, 0});
  fowl(b, kCloth, kCloth);
  b.box({0, 0.36f, 0.16f}, {0.03f, 0.08f, 0.12f}, kScarlet);
  return b.build();
}

MeshPtr duck() {
  MeshBuilder b;
  const auto afloat = b.at({0, 0.08f, 0});
  fowl(b, rgb(0xc9a988), rgb(0x22875a));
  return b.build();
}

MeshPtr camel() {
  MeshBuilder b;
  constexpr Color kHide = rgb(0xc9914f);
  legs(b, {0.24f, 1.3f, 0.55f}, 0.11f, kHide);
  b.ellipsoid({0, 1.5f, 0}, {0.48f, 0.48f, 1}, kHide);
  // This transform is a temporary, so it stretches the saddle cloth alone. The colours go by the
  // middle of each band between rings: 1.42 is saffron, 1.94 teal, and 1.67 and 2.16 scarlet.
  b.at({0, 0, -0.05f}, {}, {1, 1, 1.15f})
      ->lathe({}, {{0.54f, 1.35f}, {0.54f, 1.48f}, {0.48f, 1.85f}, {0.4f, 2.02f}, {0.2f, 2.3f}},
              [](Vec3 centre, Vec3) {
                return centre.y < 1.5f                     ? kSaffron
                       : std::abs(centre.y - 1.93f) < 0.1f ? kTeal
                                                           : kScarlet;
              });
  b.tube({{0, 1.55f, 0.7f}, {0, 1.5f, 1.2f}, {0, 1.85f, 1.45f}, {0, 2.3f, 1.48f}}, {0.26f, 0.13f},
         kHide);
  b.cone({0, 0.95f, -1.05f}, {0, 1.65f, -0.92f}, 0.06f, kDarkWood, 3);
  const auto neck = b.at({0, 2.36f, 1.58f});
  beastHead(b, {0.28f, 0.28f, 0.44f}, kHide, kPaleWood);
  return b.build();
}

MeshPtr deer() {
  MeshBuilder b;
  constexpr Color kHide = rgb(0xa96b3c);
  legs(b, {0.15f, 0.85f, 0.42f}, 0.07f, kHide);
  b.bevelledBox({0, 1, 0}, {0.46f, 0.5f, 1.2f}, 0.13f, kHide);
  b.frustum({0, 1.05f, 0.42f}, {0, 1.55f, 0.68f}, 0.2f, 0.12f, kCloth, 5);
  b.cone({0, 1.12f, -0.55f}, {0, 1.3f, -0.75f}, 0.09f, kCloth, 4);
  const auto neck = b.at({0, 1.6f, 0.74f});
  beastHead(b, {0.25f, 0.26f, 0.34f}, kHide, kDarkWood);
  // Measured from the head at 1.6 up, so the tips at 0.72 come to 2.32. The two tines start on the
  // curve of the antler.
  b.mirrored([&] {
    b.tube({{0.06f, 0.1f, -0.08f}, {0.27f, 0.38f, -0.14f}, {0.3f, 0.72f, -0.08f}}, {0.035f, 0.012f},
           kAdobe, 3);
    b.cone({0.2f, 0.3f, -0.12f}, {0.1f, 0.55f, 0.06f}, 0.028f, kAdobe, 3);
    b.cone({0.27f, 0.4f, -0.14f}, {0.5f, 0.58f, -0.16f}, 0.028f, kAdobe, 3);
  });
  return b.build();
}

}  // namespace wf::art
