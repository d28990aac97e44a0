// The props that are made of planks.
#include "content/art/building_parts.h"
#include "content/art/props.h"

namespace wf::art {
namespace {

/// Boards that run along x, with their upper faces at `top`.
void decking(MeshBuilder& b, Vec3 top, Vec2 size, int boards) {
  // Here size.y is the depth along z. A depth of 0.9 in 3 boards gives a pitch of 0.3, middles at
  // -0.3, 0 and 0.3, and boards 0.275 wide with gaps of 0.025.
  const float pitch = size.y / boards;
  for (int i = 0; i < boards; ++i) {
    b.box(top + Vec3(0, -0.04f, pitch * (i + 0.5f) - size.y / 2), {size.x, 0.08f, pitch - 0.025f},
          shade(kPaleWood, 1 - 0.06f * (i * 2 % 3)));
  }
}

MeshPtr trestle(Vec3 size, int boards) {
  MeshBuilder b;
  decking(b, kUp * size.y, {size.x, size.z}, boards);
  b.mirrored([&] {
    for (float side : {-1.f, 1.f}) {
      const float x = size.x * 0.38f;
      // The mirroring supplies the legs at -x. They lean inwards from 0.42 to 0.28 of the depth
      // and stop 0.06 below the top, inside the boards, which hide their ends.
      b.beam({x, 0, side * size.z * 0.42f}, {x, size.y - 0.06f, side * size.z * 0.28f},
             {0.1f, 0.1f}, kWood);
    }
  });
  b.box({0, size.y - 0.14f, 0}, {size.x * 0.8f, 0.12f, size.z * 0.6f}, kDarkWood);
  return b.build();
}

}  // namespace

MeshPtr barrel() {
  MeshBuilder b;
  b.lathe({}, {{0.34f, 0}, {0.42f, 0.3f}, {0.42f, 0.7f}, {0.34f, kBarrelTop}},
          striped(kWood, shade(kWood, 0.88f)));
  // The staves measure about 0.393 at this height and 0.415 at 0.28, so the hoop follows their
  // slope and stands 0.012 proud. The upper hoop swaps the radii because the barrel narrows there.
  b.frustum({0, 0.2f, 0}, {0, 0.28f, 0}, 0.405f, 0.427f, kIron);
  b.frustum({0, 0.72f, 0}, {0, 0.8f, 0}, 0.427f, 0.405f, kIron);
  b.disc({0, kBarrelTop + 0.004f, 0}, 0.29f, kPaleWood, 8);
  return b.build();
}

MeshPtr crate() {
  MeshBuilder b;
  b.block({}, Vec3(kCrateTop), kWood);
  // Raised by 0.004 because two faces in one plane would flicker. The wall panels and braces are
  // stepped out by 0.008 and 0.016 for the same reason.
  b.patch({0, kCrateTop + 0.004f, 0}, Vec2(0.62f), kPaleWood);
  onEachWall(b, Vec3(kCrateTop), [&](int, float) {
    wallPanel(b, {0, 0.4f, 0.008f}, Vec2(0.6f), kPaleWood);
    const auto brace = b.at({0, 0.4f, 0.016f}, {0, 0, 45});
    wallPanel(b, {}, {0.92f, 0.11f}, kWood);
  });
  return b.build();
}

MeshPtr table() { return trestle({2, kTableTop, 0.9f}, 3); }
MeshPtr bench() { return trestle({1.8f, kBenchTop, 0.45f}, 2); }

MeshPtr post(float height) {
  MeshBuilder b;
  b.frustum({0, -0.3f, 0}, {0, height - 0.05f, 0}, 0.12f, 0.09f, kWood, 6);
  b.box({0, height - 0.035f, 0}, {0.45f, 0.07f, 0.45f}, kPaleWood);
  return b.build();
}

MeshPtr cart() {
  MeshBuilder b;
  decking(b, kUp * kCartTop, {1.4f, 2.2f}, 4);
  b.mirrored([&] {
    b.box({0.7f, kCartTop + 0.08f, 0}, {0.07f, 0.26f, 2.24f}, kMoss);
    b.beam({0.5f, 0.72f, -1}, {0.42f, 0.72f, 2.3f}, {0.09f, 0.09f}, kDarkWood);
    // The shafts close in from 0.5 to 0.42 and are at about 0.45 where z is 1, so the leg has to
    // stand there to meet them.
    b.beam({0.45f, 0, 1}, {0.45f, 0.72f, 1}, {0.07f, 0.07f}, kDarkWood);
    const auto hub = b.at({0.84f, 0.56f, -0.25f}, {0, 90, 0});
    spokedWheel(b, 0.6f, 0.06f, 6, kDarkWood);
  });
  return b.build();
}

MeshPtr jetty(float length) {
  MeshBuilder b;
  // The deck runs from the origin to z = length. The count is cut to a whole number: a length of
  // 5.3 gives 10 boards with a pitch of 0.53, and one under 0.5 gives none.
  decking(b, {0, kJettyTop, length / 2}, {1.8f, length}, static_cast<int>(length * 2));
  b.mirrored([&] {
    // Posts are placed back from the far end: a length of 6 has them at 5.8, 3.2 and 0.6.
    for (float z = length - 0.2f; z > 0; z -= 2.6f)
      b.cylinder({0.9f, -2, z}, {0.9f, 0.9f, z}, 0.12f, kDarkWood, 6);
  });
  return b.build();
}

MeshPtr marketStall(Color stripe, bool stocked) {
  MeshBuilder b;
  b.block({0, 0, 0.55f}, {2.7f, kStallTop - 0.08f, 0.75f}, kWood);
  decking(b, {0, kStallTop, 0.55f}, {2.9f, 0.95f}, 2);
  wallPanel(b, {0, 0.6f, 0.94f}, {2.3f, 0.5f}, stripe);
  b.around(2, [&](int) {
    b.mirrored([&] { b.block({1.4f, 0, 0.9f}, {0.1f, 2.5f, 0.1f}, kDarkWood); });
    awning(b, {0, 3, 0}, {3.2f, 0.58f, 1.15f}, stripe);
  });
  // Greens and roots, which nobody takes for a target.
  for (int i = 0; stocked && i < 3; ++i) {
    const Color produce = cycled(std::array{rgb(0x8fc95a), rgb(0xc9a273), rgb(0x7c4a96)}, i);
    b.at({0.9f * (i - 1), kStallTop, 0.55f}, {0, 50.f * i, 0}, 0.9f)->append(basket(produce));
  }
  return b.build();
}

MeshPtr fence(Color color) {
  MeshBuilder b;
  b.mirrored([&] {
    // A post reaches 0.02 past the end of the rails, so the posts of two sections laid end to end
    // overlap by 0.04 and leave no gap.
    b.block({kFenceLength / 2 - 0.04f, -0.3f, 0}, {0.12f, 1.4f, 0.15f}, shade(color, 0.86f));
  });
  b.beam({-kFenceLength / 2, 0.42f, 0}, {kFenceLength / 2, 0.45f, 0}, {0.06f, 0.14f}, color);
  b.beam({-kFenceLength / 2, 0.88f, 0}, {kFenceLength / 2, 0.84f, 0}, {0.06f, 0.14f}, color);
  return b.build();
}

MeshPtr woodpile() {
  MeshBuilder b;
  b.jitter = 0.08f;
  for (int row = 0; row < 3; ++row) {
    for (int i = 0; i < 4 - row; ++i) {
      // Each row starts half a step further in: x begins at -0.57, -0.38 and -0.19. Dividing by
      // 2.f matters, since whole numbers would give row 1 no shift.
      const Vec3 middle{0.38f * (i + row / 2.f - 1.5f), 0.18f + 0.32f * row, 0.06f * (i % 2)};
      b.cylinder(
          middle - kForward * 0.6f, middle + kForward * 0.6f, 0.2f,
          [](Vec3, Vec3 normal) { return std::abs(normal.z) > 0.9f ? kPaleWood : kBark; }, 6);
    }
  }
  return b.build();
}

MeshPtr signpost() {
  MeshBuilder b;
  b.block({0, -0.3f, 0}, {0.13f, 2.4f, 0.13f}, kDarkWood);
  for (int i = 0; i < 2; ++i) {
    b.at({0, 1.8f - 0.4f * i, 0}, {0, 160.f * i, 4})
        ->extrudeZ({{-0.35f, -0.14f}, {-0.35f, 0.14f}, {0.55f, 0.14f}, {0.75f, 0}, {0.55f, -0.14f}},
                   0.06f, 0.11f, kPaleWood);
  }
  return b.build();
}

MeshPtr rowingBoat(Color hull) {
  MeshBuilder b;
  const auto rib = [](float z, float half, float sheer, float floor) {
    const float inner = half * 0.86f;
    // The points go down the outside, across and up, then back along the inside. All ribs keep
    // this order and count, so that the loft can join them point by point.
    return MeshBuilder::Points{{-half, sheer, z},         {-half * 0.65f, -0.15f, z},
                               {half * 0.65f, -0.15f, z}, {half, sheer, z},
                               {inner, sheer, z},         {inner * 0.7f, floor, z},
                               {-inner * 0.7f, floor, z}, {-inner, sheer, z}};
  };
  b.loft({rib(-1.6f, 0.48f, 0.44f, 0.43f), rib(-1.5f, 0.51f, 0.44f, 0.12f),
          rib(-0.3f, 0.7f, 0.4f, 0.12f), rib(0.9f, 0.55f, 0.46f, 0.12f),
          rib(1.8f, 0.03f, 0.62f, 0.55f)},
         [&](Vec3 centre, Vec3 normal) {
           // Outer faces look down or sideways and take the paint. Of those that look up, the rim
           // lies above 0.38; the inner wall amidships has its middle at 0.26 and stays wood.
           return normal.y <= 0.05f ? hull : centre.y > 0.38f ? kCloth : kWood;
         });
  for (float z : {-0.9f, 0.35f}) b.box({0, 0.32f, z}, {1.06f, 0.05f, 0.3f}, kPaleWood);
  b.beam({-0.3f, 0.38f, -1.1f}, {0.75f, 0.55f, 1}, {0.07f, 0.04f}, kDarkWood);
  return b.build();
}

MeshPtr sled() {
  MeshBuilder b;
  decking(b, {0, 0.4f, -0.1f}, {0.8f, 1.3f}, 4);
  b.mirrored([&] {
    b.tube({{0.33f, 0.04f, -0.9f},
            {0.33f, 0.04f, 0.55f},
            {0.33f, 0.18f, 0.85f},
            {0.33f, 0.45f, 0.9f},
            {0.33f, 0.55f, 0.72f}},
           {0.05f}, kScarlet, 4);
    // The struts reach 0.34, and the boards' underside is at 0.32, so the tops end inside the
    // wood.
    for (float z : {-0.55f, 0.35f}) b.block({0.33f, 0.04f, z}, {0.06f, 0.3f, 0.08f}, kScarlet);
  });
  return b.build();
}

}  // namespace wf::art
