/*
 * Builds the meshes of desert structures. A function starts an empty MeshBuilder, adds simple
 * solids and panels to it and returns the finished mesh from build(). onionDome and mudRoom draw
 * into a builder that the caller passes in, within whatever frame is active there. A frame made by
 * at() lasts as long as the local that holds it, so scopes and braces decide which parts are
 * moved. Surfaces that overlap are kept a few hundredths apart in depth.
 */
#include "content/art/building_parts.h"
#include "content/art/buildings.h"
#include "engine/core/random.h"

namespace wf::art {
namespace {

// The order matters: adobeHouse cycles through the list, but domedHall and minaret take entry 2,
// the palest, by its index.
constexpr std::array kMuds{kAdobe, rgb(0xe6ae7a), rgb(0xf7e6c8)};

void onionDome(MeshBuilder& b, Vec3 base, float radius, Color color, int sides) {
  // Scaling the frame lets the profiles below be written for a radius of 1. With radius 3.3 the
  // finial's tip at 1.9 ends up 6.27 above the base.
  const auto in = b.at(base, {}, radius);
  b.lathe({}, {{0.86f, 0}, {1, 0.35f}, {0.92f, 0.75f}, {0.55f, 1.15f}, {0.12f, 1.42f}},
          striped(color, shade(color, 1.12f)), sides);
  // The finial starts just below the dome's end at 1.42, and its 0.13 knob is wider than the 0.12
  // opening left there.
  b.lathe({}, {{0.05f, 1.4f}, {0.13f, 1.52f}, {0.04f, 1.62f}, {0, 1.9f}}, kBrass, 4);
}

/// A flat-roofed room with a parapet and the ends of its roof poles showing.
void mudRoom(MeshBuilder& b, Vec3 size, Color mud, Color dye) {
  // The extra unit of height goes below the base and leaves the top at size.y. It fills the gap
  // under a house on a slope; for an upper room it sinks into the room beneath.
  b.block({0, -1, 0}, size + kUp, mud);
  onEachWall(b, size, [&](int side, float width) {
    // Each strip overshoots one corner by 0.06 and stops 0.22 short of the other, exactly where
    // the next wall's strip has its inner face. The four so close the ring without overlapping.
    b.block({0.14f, size.y, -0.08f}, {width - 0.16f, 0.35f, 0.28f}, shade(mud, 1.05f));
    // Poles show on the two opposite even sides only. A wall 6 wide gets five, from -2.3 to 2.3;
    // one 3.2 wide gets two.
    for (float x = 0.7f - width / 2; side % 2 == 0 && x < width / 2 - 0.4f; x += 1.15f) {
      b.cylinder({x, size.y - 0.3f, 0}, {x, size.y - 0.3f, 0.4f}, 0.1f, kDarkWood, 4);
    }
    // On a wide front the window moves aside to leave room for the door that adobeHouse puts at
    // -1.1. The narrower upper room has no door, so its window stays in the middle.
    const float x = side == 0 && width > 4 ? 1.6f : 0;
    archedPanel(b, {x, 1.1f, 0.03f}, {0.95f, 1.15f}, dye);
    archedPanel(b, {x, 1.22f, 0.06f}, {0.68f, 0.9f}, kGloom);
  });
}

}  // namespace

// The remainder of variant by 4 picks the shape: 1 has a dome, 0 and 2 have an upper room, and 3
// has a bare roof. With three muds and four dyes, the combinations repeat after 12 variants.
MeshPtr adobeHouse(int variant) {
  MeshBuilder b;
  const Color mud = cycled(kMuds, variant),
              dye = cycled(std::array{kTeal, kAzure, kScarlet, kPlum}, variant);
  mudRoom(b, {6, 3.15f, 5}, mud, dye);
  {
    // The front wall lies at half the depth of 5. The braces end this frame before the roof parts
    // are placed, which count from the middle of the house.
    const auto front = b.at({0, 0, 2.5f});
    addDoor(b, -1.1f, dye, shade(mud, 0.82f));
    awning(b, {-1.1f, 2.72f, 0}, {2.4f, 0.35f, 1.2f}, dye);
  }
  if (variant % 4 == 1) onionDome(b, {0.8f, 3.15f, -0.3f}, 1.5f, kCloth, 8);
  if (variant % 2 == 0) {
    const auto upstairs = b.at({1.1f, 3.15f, -0.6f});
    mudRoom(b, {3.2f, 2.5f, 3.2f}, mud, dye);
  }
  return b.build();
}

MeshPtr domedHall(Color dome) {
  MeshBuilder b;
  constexpr Vec3 kSize{10, 5, 10};
  b.block({0, -1, 0}, kSize + kUp, kMuds[2]);
  b.block({0, 5, 0}, {10.5f, 0.35f, 10.5f}, kSandstone);
  // The dome's foot is 0.86 * 3.3 = 2.84 wide in radius, so it stands within this drum of 3.1 and
  // bulges past it higher up.
  b.cylinder({0, 5, 0}, {0, 6.4f, 0}, 3.1f, striped(kMuds[2], kSandstone), 12);
  onionDome(b, {0, 6.4f, 0}, 3.3f, dome, 12);
  onEachWall(b, kSize, [&](int side, float) {
    wallPanel(b, {0, 4.4f, 0.03f}, {10, 0.4f}, dome);
    // One small dome per wall makes four in all. Being 4.2 along the wall and 0.8 behind its face
    // at 5, each stands at (4.2, 4.2) on a corner's diagonal.
    onionDome(b, {4.2f, 5.35f, -0.8f}, 0.8f, kBrass, 6);
    for (float x : {-3.3f, 0.f, 3.3f}) {
      archedPanel(b, {x, 0.9f, 0.03f}, {1.6f, 2.8f}, kSandstone);
      archedPanel(b, {x, 1.1f, 0.06f}, {1.15f, 2.35f}, kGloom);
    }
    // Only the front gets the portal. Its block is 4.2 wide, which covers the middle arch and
    // leaves those at 3.3 to either side in view.
    if (side != 0) return;
    b.block({0, -1, 0.2f}, {4.2f, 7.2f, 1}, kSandstone);
    archedPanel(b, {0, 0, 0.73f}, {3.2f, 5.2f}, dome);
    archedPanel(b, {0, 0, 0.76f}, {2.4f, 4.5f}, kGloom);
  });
  return b.build();
}

MeshPtr minaret(Color dome) {
  MeshBuilder b;
  b.block({0, -1, 0}, {3, 3.6f, 3}, kSandstone);
  b.lathe({},
          {{1.3f, 2.6f}, {1.05f, 9.6f}, {1.7f, 10.4f}, {1.7f, 11.1f}, {0.9f, 11.1f}, {0.9f, 13.7f}},
          kMuds[2]);
  // The shaft narrows by about 0.036 per unit of height, and the rings follow it: 1.31 at height 4
  // and 1.16 at height 8, each about 0.05 proud.
  for (float y : {4.f, 8.f}) b.cylinder({0, y, 0}, {0, y + 0.5f, 0}, 1.45f - y * 0.036f, dome);
  b.around(4, [&](int) { archedPanel(b, {0, 11.6f, 0.86f}, {0.5f, 1.5f}, kGloom); });
  onionDome(b, {0, 13.7f, 0}, 1.2f, dome, 8);
  return b.build();
}

MeshPtr pavilion(Color stripe) {
  MeshBuilder b;
  b.lathe({}, {{2.65f, -0.3f}, {2.45f, 2.1f}}, striped(kCloth, stripe), 12);
  b.lathe({}, {{2.75f, 1.85f}, {2.75f, 2.15f}, {1.1f, 3}, {0, 4.1f}}, striped(stripe, kCloth), 12);
  // The doorway leans back from 2.58 to 2.42 to stay just in front of the wall, which narrows
  // upward.
  b.triangle({-0.66f, 0, 2.58f}, {0.66f, 0, 2.58f}, {0, 1.95f, 2.42f}, kGloom);
  b.cone({0, 4, 0}, {0, 4.9f, 0}, 0.05f, kDarkWood, 3);
  b.sheet({{0, 4.8f, 0}, {0.9f, 4.6f, 0.1f}, {0, 4.4f, 0}}, kSaffron);
  return b.build();
}

// The height is that of the finished top, slab included. An unbroken column must be taller than
// 1.1, or the shaft's upper ring at height - 0.6 falls below the ring at 0.5.
MeshPtr column(float height, bool broken) {
  MeshBuilder b;
  b.jitter = 0.04f;
  b.block({0, -0.3f, 0}, {1.15f, 0.6f, 1.15f}, kSandstone);
  const Coat flutes = striped(kAdobe, shade(kAdobe, 0.92f));
  if (broken) {
    b.lathe({}, {{0.52f, 0.3f}, {0.44f, 0.5f}, {0.42f, height}}, flutes, 10);
  } else {
    b.lathe({}, {{0.52f, 0.3f}, {0.44f, 0.5f}, {0.37f, height - 0.6f}, {0.55f, height - 0.28f}},
            flutes, 10);
    b.block({0, height - 0.28f, 0}, {1.15f, 0.28f, 1.15f}, kSandstone);
  }
  return b.build();
}

MeshPtr archway(Color stone) {
  MeshBuilder b;
  b.jitter = 0.05f;
  b.mirrored([&] {
    for (int course = 0; course < 3; ++course) {
      b.block({2.35f, course * 1.2f - 0.6f, 0},
              Vec3(1.3f, 1.2f, 1.3f) - Vec3(0.08f, 0, 0.08f) * (course % 2 * 1.f), stone);
    }
    // This is half of the arch. Its inner edge lies at x = 0, where the mirrored half meets it, so
    // those points must stay at zero to leave no gap.
    b.extrudeZ(
        {{1.7f, 3}, {1.5f, 3.8f}, {0.9f, 4.45f}, {0, 4.7f}, {0, 5.6f}, {2.9f, 5.6f}, {2.9f, 3}},
        -0.55f, 0.55f, stone);
    b.block({2.35f, 2.9f, 0}, {1.5f, 0.25f, 1.5f}, shade(stone, 0.88f));
  });
  b.block({0, 4.6f, 0}, {0.5f, 0.9f, 1.3f}, shade(stone, 0.88f), {1.5f, 1});
  b.block({0, 5.6f, 0}, {6.3f, 0.4f, 1.5f}, shade(stone, 1.06f));
  return b.build();
}

MeshPtr ruinedWall(int variant) {
  MeshBuilder b;
  // The seed depends on variant alone, so a variant gives the same wall each time. Adding,
  // dropping or reordering draws changes the walls that follow from it.
  Random random(variant + 5);
  float left = -3, right = 3;
  for (int course = 0; course < 5; ++course) {
    // A full course from -3 to 3 holds five stones. The test uses 1.1 rather than the step of 1.2,
    // so small rounding errors in x can't drop the last one.
    for (float x = left; x + 1.1f < right; x += 1.2f) {
      const float tone = random.between(0.88f, 1.06f);
      b.block({x + 0.6f, course * 0.62f - 0.1f, 0}, {1.17f, 0.62f, random.between(0.72f, 0.86f)},
              shade(kSandstone, tone), {0.98f, 0.96f});
    }
    left += random.chance(0.6f) ? 0.6f : 0;
    // The right end loses at least half a stone per course, so the wall steps down. With the
    // largest losses on both sides the span is used up before the fifth course, and the loop above
    // then lays nothing.
    right -= random.chance(0.6f) ? 0.6f : 1.2f;
  }
  b.at({2.2f, 0.15f, 1.1f}, {8, 35, 12})->box({}, {1.1f, 0.6f, 0.75f}, kSandstone);
  return b.build();
}

MeshPtr obelisk() {
  MeshBuilder b;
  b.block({0, -0.4f, 0}, {2, 1.2f, 2}, shade(kSandstone, 0.9f));
  b.block({0, 0.8f, 0}, {1.3f, 7.3f, 1.3f}, kSandstone, {0.62f, 0.62f});
  b.block({0, 8.1f, 0}, {0.81f, 0.9f, 0.81f}, kBrass, {0, 0});
  b.around(4, [&](int side) {
    for (int sign = 0; sign < 6; ++sign) {
      // The signs step inward by 0.034 per unit of height, as the shaft's faces do. Adding side to
      // the test makes neighbouring faces show different signs at the same height.
      wallPanel(b, {0, 2 + sign, 0.63f - 0.034f * sign},
                (sign + side) % 2 ? Vec2(0.45f, 0.16f) : Vec2(0.2f, 0.5f), kClay);
    }
  });
  return b.build();
}

MeshPtr pyramid() {
  MeshBuilder b;
  constexpr int kCourses = 9;
  // Course -1 lies below the ground and continues the slope downward, for uneven terrain.
  for (int course = -1; course < kCourses; ++course) {
    const float width = 60.f * (kCourses - course) / kCourses;
    const Color stone = course == kCourses - 1 ? kBrass : shade(kSandstone, course % 2 ? 0.94f : 1);
    // A course narrows by 6 toward its top while the next one starts 6.67 narrower, which leaves a
    // ledge of about 0.33 all round: 60 tapers to 54, and the next begins at 53.33.
    b.block({0, 38.f * course / kCourses, 0}, {width, 38.f / kCourses, width}, stone,
            Vec2(std::max(1 - 6 / width, 0.f)));
  }
  return b.build();
}

}  // namespace wf::art
