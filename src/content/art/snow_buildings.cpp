/*
 * Builds the meshes of snowy cabins, chapels and camps and of stone fortifications. Each public
 * function fills a fresh MeshBuilder and returns the built mesh, so calls share no state. Frames
 * opened with b.at last as long as the variable that holds them, while around and onEachWall run
 * one lambda per side, so a face is written once and turned into place. Masonry starts at y -1,
 * which leaves no gap over uneven ground. The wall and gatehouse share rampart, and the pointed
 * roofs share snowyCone.
 */
#include "content/art/building_parts.h"
#include "content/art/buildings.h"

namespace wf::art {
namespace {

constexpr Color kMasonry = rgb(0x9a9cab);

Coat capped(Color color, bool snowy) { return topped(color, snowy ? kSnow : shade(color, 1.1f)); }

/// A stretch of curtain wall with battlements, and stones that stand out from its faces.
void rampart(MeshBuilder& b, Vec3 size, bool snowy) {
  b.block({0, -1, 0}, size + kUp, capped(kMasonry, snowy));
  b.around(2, [&](int) {
    const auto face = b.at({0, 0, size.z / 2});
    b.block({0, size.y - 0.3f, -0.05f}, {size.x, 0.6f, 0.45f}, capped(kDarkStone, snowy));
    // Merlons are 0.9 wide with gaps of 0.6. Starting half a step in keeps the rhythm across
    // joined walls whose length is a multiple of 1.5: a length of 6 gives centres at -2.25, -0.75,
    // 0.75 and 2.25.
    for (float x = 0.75f - size.x / 2; x < size.x / 2; x += 1.5f) {
      b.block({x, size.y + 0.3f, -0.05f}, {0.9f, 0.6f, 0.45f}, capped(kMasonry, snowy));
    }
    for (int i = 0; i < 9; ++i) {
      // Fractions of fixed multiples scatter the stones the same way in each build. Taking 1.1 off
      // the size keeps them inside the face, so both sides must be longer than that. On a face 4
      // high, stone 0 gets y = 0.27 * 2.9 + 0.4 = 1.18.
      const Vec2 at =
          (glm::fract(Vec2(0.618f, 0.27f) * (i + 1.f)) - Vec2(0.5f, 0)) * (Vec2(size) - 1.1f);
      wallPanel(b, {at.x, at.y + 0.4f, 0.02f}, {0.8f, 0.38f},
                shade(kMasonry, i % 2 ? 0.86f : 1.12f));
    }
  });
}

void snowyCone(MeshBuilder& b, Vec3 base, float radius, float height, Color tiles, bool snowy,
               int sides) {
  b.cone(base, base + kUp * height, radius, tiles, sides);
  // At 0.4 of the height the tiles have narrowed to 0.6 of the radius, so snow at 0.66 lies just
  // outside them. Its tip is 0.2 higher, which keeps it outside all the way up.
  if (snowy)
    b.cone(base + kUp * (height * 0.4f), base + kUp * (height + 0.2f), radius * 0.66f, kSnow,
           sides);
}

}  // namespace

MeshPtr logCabin(int variant) {
  MeshBuilder b;
  constexpr Vec3 kSize{5.5f, 2.8f, 6};
  const Color timber = cycled(std::array{kWood, rgb(0x93603a), rgb(0xa8503a)}, variant);
  b.block({0, -1, 0}, kSize + Vec3(-0.3f, 1, -0.3f), kDarkWood);
  onEachWall(b, kSize, [&](int side, float width) {
    for (int log = 0; log < 6; ++log) {
      // Logs are 0.47 apart but 0.54 thick, so they overlap and leave no slits. Odd walls sit 0.1
      // higher, so the overhanging ends cross at the corners instead of coinciding.
      const Vec3 end{width / 2 + 0.25f, 0.15f + 0.47f * log + 0.1f * (side % 2), -0.22f};
      b.cylinder(
          end * Vec3(-1, 1, 1), end, 0.27f,
          [&](Vec3, Vec3 normal) {
            // A log runs along x, so a normal close to the x axis marks a sawn end.
            return std::abs(normal.x) > 0.9f ? kPaleWood : shade(timber, log % 2 ? 0.9f : 1);
          },
          6);
    }
    const auto proud = b.at({0, 0, 0.04f});
    if (side == 0) addDoor(b, -1.1f, cycled(kDyes, variant), kDarkWood);
    addWindow(b, {side == 0 ? 1.15f : 0, 1.55f}, kDarkWood, glowing(kLamplight));
    // Even sides are the gable ends. This light starts at 3.3, above the wall top of 2.8, so on
    // the other two sides it would hang in front of the roof.
    if (side % 2 == 0) archedPanel(b, {0, 3.3f, 0}, {0.6f, 0.8f}, glowing(kLamplight));
  });
  gableRoof(b, kSize, 2.1f, shade(timber, 0.85f), kDarkWood, true);
  // The block starts 2.4 below kCabinChimney and is 2.4 high, so that constant marks the chimney's
  // top.
  b.block(kCabinChimney - kUp * 2.4f, {0.8f, 2.4f, 0.8f}, capped(kDarkStone, true));
  return b.build();
}

MeshPtr chapel() {
  MeshBuilder b;
  constexpr Vec3 kNave{6, 4.5f, 9}, kTower{3, 9, 3};
  {
    // The braces end this frame before the tower opens its own; otherwise the two offsets would
    // add up. The nave reaches z = 3.5 and the tower starts at 2.5, so they overlap by 1.
    const auto nave = b.at({0, 0, -1});
    b.block({0, -1, 0}, kNave + kUp, kPlaster);
    gableRoof(b, kNave, 3, kPlaster, kDarkWood, true);
    onEachWall(b, kNave, [&](int, float width) {
      wallPanel(b, {0, 0.3f, 0.02f}, {width, 1}, kMasonry);
      for (float x : {-0.36f * width, 0.f, 0.36f * width}) {
        archedPanel(b, {x, 1.5f, 0.03f}, {1, 2.2f}, kDarkWood);
        // The light is smaller and 0.03 further out than its dark panel, which leaves a frame
        // about 0.13 wide round it.
        archedPanel(b, {x, 1.62f, 0.06f}, {0.74f, 1.95f}, glowing(kLamplight));
      }
    });
  }
  const auto tower = b.at({0, 0, 4});
  b.block({0, -1, 0}, kTower + kUp, kPlaster);
  snowyCone(b, kUp * kTower.y, 2.6f, 4.6f, kScarlet, true, 4);
  // The snow ends at 9 + 4.6 + 0.2 = 13.8 and the ball's underside is at 13.75, so they touch.
  b.ball({0, 14.05f, 0}, 0.3f, kBrass);
  onEachWall(b, kTower, [&](int side, float width) {
    wallPanel(b, {0, 6.3f, 0.02f}, {width, 0.25f}, kMasonry);
    archedPanel(b, {0, 6.8f, 0.03f}, {1.2f, 1.7f}, kGloom);
    b.lathe({0, 7.1f, 0}, {{0.36f, 0}, {0.22f, 0.25f}, {0.16f, 0.7f}, {0, 0.8f}}, kBrass, 6);
    // This leaves only the current wall's turn: the belfry goes on four sides, the door and round
    // light on the front.
    if (side != 0) return;
    addDoor(b, 0, kScarlet, kMasonry);
    b.cylinder({0, 4.5f, 0}, {0, 4.5f, 0.05f}, 0.6f, glowing(kLamplight));
  });
  return b.build();
}

MeshPtr ridgeTent(Color cloth) {
  MeshBuilder b;
  b.extrudeZ({{-1.55f, -0.1f}, {-0.7f, 0.95f}, {0, 2}, {0.7f, 0.95f}, {1.55f, -0.1f}}, -1.6f, 1.6f,
             [&](Vec3 centre, Vec3) { return shade(cloth, centre.y > 1 ? 1.08f : 0.94f); });
  b.triangle({-0.6f, 0, 1.62f}, {0.6f, 0, 1.62f}, {0, 1.6f, 1.62f}, kGloom);
  b.mirrored([&] { b.sheet({{0.6f, 0, 1.62f}, {0, 1.6f, 1.62f}, {0.85f, 0.45f, 1.9f}}, kCloth); });
  b.around(2, [&](int) {
    b.cylinder({0, 0, 1.64f}, {0, 2.2f, 1.64f}, 0.04f, kDarkWood, 4);
    b.cylinder({0, 2.05f, 1.64f}, {0.9f, 0, 2.9f}, 0.012f, kCloth, 3);
  });
  return b.build();
}

MeshPtr lookout() {
  MeshBuilder b;
  b.around(4, [&](int) {
    b.beam({1.5f, -0.5f, 1.5f}, {1.2f, 6.8f, 1.2f}, {0.24f, 0.24f}, kDarkWood);
    // The ends follow the lean of the legs: at height 4.2 a leg has come in to 1.5 - 0.3 * 4.7 /
    // 7.3 = 1.31.
    b.beam({-1.45f, 0.5f, 1.45f}, {1.3f, 4.2f, 1.3f}, {0.1f, 0.16f}, kWood);
    b.box({0, 5.3f, 1.35f}, {2.7f, 0.16f, 0.1f}, kWood);
  });
  b.box({0, 4.4f, 0}, {3.2f, 0.2f, 3.2f}, kWood);
  snowyCone(b, {0, 6.8f, 0}, 2.6f, 1.5f, kDarkWood, true, 4);
  return b.build();
}

MeshPtr palisade() {
  MeshBuilder b;
  for (int i = 0; i < 7; ++i) {
    // The remainder runs 0, 2, 1 and repeats, giving tops of 3.2, 2.94 and 3.07.
    const float top = 3.2f - 0.13f * (i * 5 % 3);
    b.lathe(
        {kPalisadeLength * (i - 3) / 7, 0, 0}, {{0.25f, -0.4f}, {0.24f, top - 0.5f}, {0, top}},
        [&](Vec3 centre, Vec3) {
          return centre.y > 2 ? kPaleWood : shade(kWood, i % 2 ? 0.8f : 0.92f);
        },
        5);
  }
  b.box({0, 1.9f, 0}, {kPalisadeLength, 0.16f, 0.56f}, kDarkWood);
  return b.build();
}

MeshPtr stoneWall(bool snowy) {
  MeshBuilder b;
  rampart(b, {kStoneWallLength, 4, 1.8f}, snowy);
  return b.build();
}

MeshPtr stoneTower(bool snowy) {
  MeshBuilder b;
  // The builder keeps this setting, so it is cleared again before the roof and panels are added.
  b.jitter = 0.07f;
  b.lathe({},
          {{2.6f, -1},
           {2.3f, 1.5f},
           {2.27f, 3.3f},
           {2.24f, 5},
           {2.2f, 6.8f},
           {2.65f, 7.4f},
           {2.65f, 8.7f}},
          kMasonry, 8);
  b.jitter = 0;
  snowyCone(b, {0, 8.7f, 0}, 3.1f, 3.7f, kScarlet, snowy, 8);
  // Eight flats on a corner radius of 2.65 lie 2.65 * cos(22.5°) = 2.45 from the axis, so panels
  // at 2.48 just clear them. A change to the lathe's radii needs new depths here.
  b.around(8, [&](int side) {
    archedPanel(b, {0, 7.65f, 2.48f}, {0.5f, 0.8f},
                snowy && side % 2 ? glowing(kLamplight) : kGloom);
    if (side % 2 == 0) archedPanel(b, {0, 4.2f, 2.12f}, {0.4f, 1.2f}, kGloom);
  });
  return b.build();
}

MeshPtr gatehouse(bool snowy) {
  MeshBuilder b;
  rampart(b, {kStoneWallLength, 6, 3}, snowy);
  b.around(2, [&](int) {
    // The layers step outward from 1.55 to 1.63, in front of the rampart's face at 1.5 and its
    // stones at 1.52, so none of them flicker or show through the gate.
    archedPanel(b, {0, 0, 1.55f}, {4, 4.6f}, kDarkStone);
    archedPanel(b, {0, 0, 1.58f}, {3.2f, 4.2f}, kWood);
    wallPanel(b, {0, 2.08f, 1.61f}, {0.08f, 4.16f}, kGloom);
    for (float y : {0.9f, 2.4f}) wallPanel(b, {0, y, 1.63f}, {3.2f, 0.2f}, kIron);
  });
  return b.build();
}

}  // namespace wf::art
