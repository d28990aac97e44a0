// The props of straw, cloth, clay, stone and snow. Those of planks are in furniture.cpp.
#include "content/art/props.h"

#include "content/art/building_parts.h"

namespace wf::art {

MeshPtr hayBale() {
  MeshBuilder b;
  b.jitter = 0.05f;
  b.bevelledBox({0, kHayBaleTop / 2, 0}, {1.2f, kHayBaleTop, 0.7f}, 0.06f, kStraw);
  // The bands stand 0.006 above the straw and 0.0075 out at either side, so their faces never
  // share a plane with the bale's.
  b.mirrored([&] { b.block({0.3f, 0, 0}, {0.04f, kHayBaleTop + 0.006f, 0.715f}, kWood); });
  return b.build();
}

MeshPtr haystack() {
  MeshBuilder b;
  b.cone({0, 2, 0}, {0, 2.9f, 0}, 0.07f, kDarkWood, 4);
  // Set after the pole is drawn, which therefore stays straight and even in colour.
  b.jitter = b.roughness = 0.07f;
  b.lathe({}, {{1.35f, -0.2f}, {1.4f, 0.7f}, {1.1f, 1.5f}, {0.55f, 2.1f}, {0, 2.4f}}, kStraw, 9);
  return b.build();
}

MeshPtr sack() {
  MeshBuilder b;
  b.roughness = 0.02f;
  // The radius shrinks to 0.08 at the tied neck and opens again to 0.16 above it.
  b.lathe({}, {{0.26f, 0}, {0.34f, 0.2f}, {0.28f, 0.5f}, {0.08f, 0.63f}, {0.16f, 0.75f}},
          rgb(0xdcc396), 6);
  return b.build();
}

MeshPtr basket(Color produce) {
  MeshBuilder b;
  b.frustum({}, {0, 0.3f, 0}, 0.26f, 0.36f, striped(kPaleWood, kWood));
  b.jitter = 0.1f;
  b.around(3, [&](int) { b.sphere({0, 0.35f, 0.16f}, 0.16f, produce, 5); });
  b.sphere({0, 0.46f, 0}, 0.13f, produce, 4);
  return b.build();
}

MeshPtr clayPot(int variant) {
  MeshBuilder b;
  const float belly = variant % 2 ? 0.3f : 0.4f;
  b.lathe({}, {{0.18f, 0}, {belly, 0.36f}, {belly, 0.5f}, {0.15f, 0.76f}, {0.22f, 0.9f}},
          [&](Vec3 centre, Vec3) {
            // The walls of the neck have their centres well below 0.89, so this darkens just the
            // faces that lie level in the mouth.
            if (centre.y > 0.89f) return kGloom;
            // The belly is upright from 0.36 to 0.5. Its triangles have their centres at about
            // 0.407 and 0.453, both within 0.05 of 0.43, so the whole band is painted.
            return std::abs(centre.y - 0.43f) < 0.05f
                       ? cycled(std::array{kCloth, kTeal, kAzure}, variant)
                       : kClay;
          });
  return b.build();
}

MeshPtr rug(Color dye) {
  MeshBuilder b;
  // The layers lie 0.01 apart, as they would flicker in one plane. The cloth is 0.25 longer than
  // the dyed part and shows as 0.125 of fringe at each end.
  b.patch({0, 0.08f, 0}, {1.6f, 2.4f}, kCloth);
  b.patch({0, 0.09f, 0}, {1.6f, 2.15f}, dye);
  for (float z : {-0.62f, 0.f, 0.62f})
    b.at({0, 0.1f, z}, {0, 45, 0})->patch({}, Vec2(0.42f), z == 0 ? kCloth : kSaffron);
  return b.build();
}

MeshPtr scarecrow() {
  MeshBuilder b;
  b.block({0, -0.2f, 0}, {0.09f, 1.9f, 0.09f}, kDarkWood);
  b.block({0, 0.85f, 0}, {0.58f, 0.78f, 0.3f}, kAzure, {0.75f, 0.8f});
  wallPanel(b, {0.1f, 1.1f, 0.15f}, {0.16f, 0.16f}, kScarlet);
  b.sphere({0, 1.82f, 0}, 0.22f, rgb(0xe8d2a4), 6);
  b.mirrored([&] {
    b.frustum({0.15f, 1.5f, 0}, {0.75f, 1.48f, 0}, 0.1f, 0.13f, kAzure, 5);
    // The wide end of the cone is the outer one and its tip is inside the sleeve, so the straw
    // splays out of the cuff.
    b.cone({0.95f, 1.44f, 0}, {0.6f, 1.5f, 0}, 0.13f, kStraw, 4);
    wallPanel(b, {0.06f, 1.85f, 0.17f}, {0.05f, 0.05f}, kGloom);
  });
  b.at({0, 1.95f, 0}, {0, 0, 9})->lathe({}, {{0.42f, 0}, {0.18f, 0.06f}, {0, 0.38f}}, kWood, 7);
  return b.build();
}

MeshPtr fountain() {
  MeshBuilder b;
  const Coat water = glowing(rgb(0x6cc6ea), 0.4f);
  b.jitter = 0.05f;
  // The profile climbs the outside, crosses the rim and goes down again inside, which gives the
  // basin a wall with thickness.
  b.lathe({}, {{2.2f, -0.2f}, {2.2f, 0.6f}, {1.8f, 0.6f}, {1.8f, 0.3f}}, kStone);
  b.lathe({}, {{0.5f, 0.3f}, {0.25f, 1.3f}, {0.95f, 1.65f}, {0.95f, 1.75f}}, kStone);
  // At 1.82 the water reaches a little into the wall, whose inner radius is 1.8, and so leaves no
  // gap.
  b.disc({0, 0.45f, 0}, 1.82f, water, 8);
  b.disc({0, 1.76f, 0}, 0.82f, water, 8);
  b.around(5, [&](int) {
    // The jet is already 1.2 out when it has sunk to 1.7, so it clears the upper bowl's radius of
    // 0.95 and ends at the level of the pool.
    b.tube({{0, 1.75f, 0}, {0, 2.5f, 0.25f}, {0, 2.5f, 0.7f}, {0, 1.7f, 1.2f}, {0, 0.45f, 1.4f}},
           {0.06f, 0.03f}, glowing(rgb(0xcdeefb), 0.6f), 3);
  });
  return b.build();
}

MeshPtr lantern() {
  MeshBuilder b;
  b.block({0, -0.3f, 0}, {0.14f, 3.1f, 0.14f}, kDarkWood);
  b.box({0.28f, 2.65f, 0}, {0.7f, 0.08f, 0.08f}, kDarkWood);
  b.block({0.5f, 2.38f, 0}, {0.38f, 0.25f, 0.38f}, kIron, {0.1f, 0.1f});
  // The glass fills the space from the base's top at 2.05 to the cap's underside at 2.38. Move the
  // three together.
  b.block({0.5f, 2.05f, 0}, {0.2f, 0.33f, 0.2f}, glowing(kLamplight), {1.4f, 1.4f});
  b.block({0.5f, 2, 0}, {0.24f, 0.05f, 0.24f}, kIron);
  return b.build();
}

MeshPtr banner(Color dye) {
  MeshBuilder b;
  b.cylinder({0, -0.3f, 0}, {0, 4.2f, 0}, 0.06f, kDarkWood, 5);
  b.sphere({0, 4.28f, 0}, 0.12f, kBrass, 4);
  b.box({0, 4, 0.07f}, {1.15f, 0.07f, 0.07f}, kDarkWood);
  b.extrudeZ({{-0.48f, 4}, {0.48f, 4}, {0.48f, 2}, {0, 2.4f}, {-0.48f, 2}}, 0.08f, 0.1f, dye);
  b.at({0, 3.25f, 0.09f}, {0, 0, 45})->box({}, {0.4f, 0.4f, 0.05f}, kCloth);
  return b.build();
}

MeshPtr bunting(float length) {
  MeshBuilder b;
  // The count is rounded down, so pennants are stretched to fill the string: a length of 3 gives 5
  // of 0.6 each. At least one is needed, as `string` divides by the count.
  const int pennants = std::max(static_cast<int>(length / 0.55f), 1);
  const auto string = [&](float step) {
    const float t = step / pennants;
    // t * (1 - t) is zero at both ends, which keeps them level, and 0.25 in the middle. A string 4
    // long sags by 0.3.
    return Vec3(length * (t - 0.5f), -0.3f * length * t * (1 - t), 0);
  };
  for (int i = 0; i < pennants; ++i) {
    const Vec3 from = string(i), to = string(i + 1), cord = kUp * 0.025f;
    b.sheet({from, from + cord, to + cord, to}, kCloth);
    // Fractions of a step go through the same curve, so the pennant's corners follow the cord,
    // with 0.24 of a step free between neighbours.
    b.sheet({string(i + 0.12f), string(i + 0.88f), string(i + 0.5f) - kUp * 0.45f},
            glowing(cycled(kDyes, i), 0.45f));
  }
  return b.build();
}

MeshPtr campfire() {
  MeshBuilder b;
  b.disc({0, 0.08f, 0}, 0.6f, kGloom, 8);
  b.jitter = 0.12f;
  b.around(4, [&](int) { b.cylinder({0.05f, 0.08f, 0.45f}, {0, 0.42f, 0}, 0.07f, kBark, 5); });
  b.roughness = 0.03f;
  // Nine stones 0.4 across stand about 0.44 apart, which nearly closes the ring.
  b.around(9, [&](int) { b.sphere({0, 0.08f, 0.64f}, 0.2f, kDarkStone, 4); });
  return b.build();
}

MeshPtr snowman() {
  MeshBuilder b;
  b.ball({0, 0.4f, 0}, 0.54f, kSnow, 1);
  b.ball({0, 1.05f, 0}, 0.39f, kSnow, 1);
  b.ball({0, 1.54f, 0}, 0.27f, kSnow, 1);
  b.cone({0, 1.53f, 0.24f}, {0, 1.51f, 0.56f}, 0.05f, rgb(0xff8324), 5);
  b.lathe({}, {{0.3f, 1.72f}, {0.3f, 1.75f}, {0.18f, 1.75f}, {0.2f, 2}}, kIron);
  b.cylinder({0, 1.3f, 0}, {0, 1.4f, 0}, 0.28f, kScarlet);
  // The hanging end of the scarf is drawn outside `mirrored`, or there would be one on each side.
  b.at({0.16f, 1.17f, 0.34f}, {-14, 20, 0})->box({}, {0.13f, 0.38f, 0.04f}, kScarlet);
  b.mirrored([&] {
    b.box({0.09f, 1.62f, 0.23f}, Vec3(0.05f), kGloom);
    b.cone({0.3f, 1.1f, 0}, {0.95f, 1.5f, 0}, 0.04f, kBark, 3);
  });
  // Both depths are close to the surface of the ball behind, so that the buttons sit half sunk in
  // the snow.
  for (Vec3 button : {Vec3(0, 1.05f, 0.38f), Vec3(0, 0.62f, 0.48f)})
    b.box(button, Vec3(0.07f), kGloom);
  return b.build();
}

}  // namespace wf::art
