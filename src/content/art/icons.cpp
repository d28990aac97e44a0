/*
 * Paints the coloured icons as layers, from back to front, with later parts covering the ends of
 * earlier ones. The order of the calls therefore decides what is seen. Main parts go through
 * solid(), which adds the dark line and the light from above; details are plain fills, often cut
 * to the body with & so that they stay inside it. Each function hands its own lambda to painted(),
 * which keeps one picture per lambda type and returns it at every call.
 */
#include "content/art/icons.h"

#include "content/art/icon_painting.h"

namespace wf::icons {
namespace {

using namespace shape;

constexpr Color kLeaf = rgb(0x4fb53a), kGold = rgb(0xffc928), kRed = rgb(0xf0443a);
constexpr Color kWood = rgb(0xc98640), kSteel = rgb(0xd5dee6), kBlue = rgb(0x3a9cf0);
constexpr Color kGlass = rgb(0xcdefff);

// The turn is about the icon's middle, so the leaf is turned there first and moved afterwards; the
// other way round it would swing away from `at`.
void leaf(Painter& p, Vec2 at) { solid(p, ellipse({}, {0.3f, 0.14f}).turned(28).moved(at), kLeaf); }

void wheel(Painter& p, Vec2 at) {
  solid(p, circle(at, 0.22f), rgb(0x474c57));
  p.fill(circle(at, 0.1f), kSteel);
}

// The side corners of the polygon lie 0.468 from the middles of the lobes, whose radius is 0.47,
// so the outline passes from curve to straight without a step. Its top at 0.4 lies where the lobes
// overlap, which leaves no hole.
Shape heartShape() {
  const Shape lobe = circle({0.4f, 0.3f}, 0.47f);
  return lobe | lobe.mirrored() |
         polygon({{-0.75f, -0.01f}, {0, 0.4f}, {0.75f, -0.01f}, {0, -0.8f}});
}

/// From the lower left to the upper right.
void shaftAndHead(Painter& p) {
  // Feather and head are drawn along x and then turned; the shaft is written on the diagonal at
  // once. Its end lies 0.71 from the middle, past the notch of the head at 0.66, so the head
  // painted last covers it.
  const Shape feather = polygon(
      {{-1, 0.24f}, {-0.66f, 0.24f}, {-0.44f, 0}, {-0.66f, -0.24f}, {-1, -0.24f}, {-0.86f, 0}});
  solid(p, feather.turned(45), kRed);
  solid(p, line({-0.6f, -0.6f}, {0.5f, 0.5f}, 0.13f), rgb(0xf0c27a));
  solid(p, polygon({{0.56f, 0.26f}, {1.14f, 0}, {0.56f, -0.26f}, {0.66f, 0}}).turned(45), kSteel);
}

}  // namespace

ArtPtr melon() {
  return painted([](Painter& p) {
    const Shape body = ellipse({0, -0.08f}, {0.88f, 0.8f});
    solid(p, curve({0, 0.6f}, {0, 0.86f}, {0.2f, 0.85f}, 0.1f), kLeaf);
    solid(p, body, rgb(0x83d64f));
    for (const float x : {-0.62f, -0.22f, 0.22f, 0.62f}) {
      // The strokes run a little past the body, from 0.74 to -0.9 against 0.72 and -0.88, and the
      // & trims them to its edge.
      const Shape stripe = curve({x / 4, 0.74f}, {x * 1.8f, -0.08f}, {x / 4, -0.9f}, 0.17f);
      p.fill(stripe & body, rgb(0x237a35));
    }
    gleam(p, {0, -0.08f}, 0.62f);
  });
}

ArtPtr pineapple() {
  return painted([](Painter& p) {
    // The outer leaves come first, so that the upright one lies on top. They turn about the origin
    // before they are moved up, which makes them fan out from one point that the body then covers.
    for (const float angle : {58.f, -58.f, 29.f, -29.f, 0.f}) {
      solid(p, ellipse({0, 0.38f}, {0.13f, 0.36f}).turned(angle).moved({0, 0.16f}), kLeaf);
    }
    const Shape body = box({0, -0.3f}, {1.04f, 1.2f}, 0.48f);
    solid(p, body, rgb(0xffbe2e));
    for (const float y : {-0.84f, -0.48f, -0.12f, 0.24f}) {
      // Each groove and its mirror image cross on the middle line. Four such pairs, 0.36 apart in
      // height, make the diamonds.
      const Shape groove = line({-0.6f, y - 0.55f}, {0.6f, y + 0.55f}, 0.06f);
      p.fill((groove | groove.mirrored()) & body, rgb(0xc4701a));
    }
  });
}

ArtPtr orange() {
  return painted([](Painter& p) {
    solid(p, circle({0, -0.12f}, 0.76f), rgb(0xff9420));
    leaf(p, {0.26f, 0.68f});
    gleam(p, {0, -0.12f}, 0.54f);
  });
}

ArtPtr apple() {
  return painted([](Painter& p) {
    solid(p, line({0, 0.4f}, {-0.08f, 0.8f}, 0.09f), kWood);
    // At x = 0 the two ellipses meet at about 0.46, below their tops at 0.53, which gives the dip.
    // The stalk starts at 0.4, behind them.
    const Shape half = ellipse({0.24f, -0.17f}, {0.56f, 0.7f});
    solid(p, half | half.mirrored(), kRed);
    leaf(p, {0.34f, 0.72f});
    gleam(p, {-0.14f, -0.14f}, 0.46f);
  });
}

ArtPtr banana() {
  return painted([](Painter& p) {
    solid(p, line({0.56f, 0.56f}, {0.5f, 0.82f}, 0.16f), kWood);
    // A circle with a larger one bitten out of its upper left leaves the crescent. The ridge below
    // is an arc centred about halfway between the two circles, so it runs along the middle of the
    // fruit.
    const Shape body = circle({-0.04f, 0.04f}, 0.84f) - circle({-0.44f, 0.52f}, 0.94f);
    solid(p, body.grown(0.04f), rgb(0xffe03d));
    p.fill(arc({-0.22f, 0.26f}, 0.86f, -110, 5, 0.05f), rgb(0xd9a514));
  });
}

ArtPtr balloon() {
  return painted([](Painter& p) {
    p.fill(curve({0, -0.5f}, {0.22f, -0.76f}, {-0.08f, -0.94f}, 0.07f), kLine);
    const Shape knot = polygon({{0, -0.36f}, {0.13f, -0.56f}, {-0.13f, -0.56f}});
    // Joined before it is painted, so one dark line goes round balloon and knot together.
    solid(p, ellipse({0, 0.24f}, {0.56f, 0.66f}) | knot, rgb(0xff4f8b));
    gleam(p, {0, 0.3f}, 0.38f);
  });
}

ArtPtr bomb() {
  return painted([](Painter& p) {
    solid(p, curve({0.3f, 0.4f}, {0.4f, 0.72f}, {0.64f, 0.66f}, 0.07f), rgb(0xe8cf9a));
    // The neck is placed as if the ball were at the origin, tilted, and then moved by the ball's
    // middle. It spans 0.51 to 0.81 from there, and the ball of 0.66 hides its lower half. Moving
    // the ball means changing this offset too.
    solid(p, box({0, 0.66f}, {0.36f, 0.3f}, 0.04f).turned(-32).moved({-0.12f, -0.22f}), kSteel);
    solid(p, circle({-0.12f, -0.22f}, 0.66f), rgb(0x434a5c));
    gleam(p, {-0.12f, -0.22f}, 0.45f);
    // star() is an icon in this namespace, so the shape has to be named with its own.
    p.outlined(shape::star({0.68f, 0.66f}, 0.24f, 0.11f, 7), kGold, rgb(0xff6a1f), 0.045f);
  });
}

ArtPtr person() {
  return painted([](Painter& p) {
    // The box ends at -0.86 and cuts the circle off flat there, which leaves the shoulders.
    solid(p, circle({0, -0.78f}, 0.7f) & box({0, 0}, {2, 1.72f}), kBlue);
    solid(p, circle({0, 0.24f}, 0.42f), rgb(0xffcb9c));
    solid(p, box({0, 0.68f}, {0.66f, 0.4f}, 0.16f) | line({-0.6f, 0.52f}, {0.6f, 0.52f}, 0.1f),
          kGold);
    p.fill(circle({-0.15f, 0.22f}, 0.055f) | circle({0.15f, 0.22f}, 0.055f), kLine);
    p.fill(arc({0, 0.18f}, 0.2f, 235, 305, 0.05f), kLine);
  });
}

ArtPtr arrow() {
  return painted([](Painter& p) { shaftAndHead(p); });
}

ArtPtr bow() {
  return painted([](Painter& p) {
    // The string's ends lie under the tips of the bow, and its corner is where it is drawn back.
    // The arrow comes last, over both.
    const Shape string = path({{-0.76f, 0.62f}, {-0.42f, -0.42f}, {0.62f, -0.76f}}, 0.03f);
    p.outlined(string, kWhite, kLine, 0.035f);
    solid(p, curve({-0.78f, 0.66f}, {0.72f, 0.72f}, {0.66f, -0.78f}, 0.19f), kWood);
    p.placed({0.04f, 0.04f}, 0.95f, shaftAndHead);
  });
}

ArtPtr target() {
  return painted([](Painter& p) {
    // From the largest disc to the smallest, since each covers the middle of the one before. The
    // radii fall by 0.22, so the rings are equally wide.
    solid(p, circle({}, 0.88f), kRed);
    p.fill(circle({}, 0.66f), rgb(0xfff6e6));
    p.fill(circle({}, 0.44f), kRed);
    p.fill(circle({}, 0.22f), kGold);
  });
}

ArtPtr coin() {
  return painted([](Painter& p) {
    solid(p, circle({}, 0.84f), kGold);
    // Dark above and light below, the reverse of solid(), so the face looks sunk into the rim.
    p.fill(circle({}, 0.62f), Paint::vertical(0.6f, rgb(0xe8930f), -0.6f, rgb(0xffc02e)));
    p.fill(shape::star({0, -0.02f}, 0.42f, 0.2f).grown(0.04f), rgb(0xfff0a0));
    gleam(p, {}, 0.73f);
  });
}

ArtPtr clock() {
  return painted([](Painter& p) {
    solid(p, box({0, 0.78f}, {0.44f, 0.22f}, 0.08f), kGold);
    solid(p, circle({0, -0.14f}, 0.76f), kBlue);
    p.fill(circle({0, -0.14f}, 0.58f), kWhite);
    p.fill(path({{0, 0.26f}, {0, -0.14f}, {0.27f, -0.3f}}, 0.12f), kLine);
  });
}

ArtPtr lock() {
  return painted([](Painter& p) {
    // The corner radius is half the width, which makes the top a half circle, and edge() keeps
    // just a band along the outline. The body reaches up to 0.18 and hides the lower half.
    solid(p, box({0, 0.2f}, {0.82f, 1.2f}, 0.41f).edge(0.2f), kSteel);
    solid(p, box({0, -0.34f}, {1.4f, 1.04f}, 0.2f), kGold);
    p.fill(circle({0, -0.22f}, 0.17f) | line({0, -0.25f}, {0, -0.56f}, 0.15f), kLine);
  });
}

ArtPtr star() {
  return painted([](Painter& p) {
    solid(p, shape::star({0, -0.06f}, 0.82f, 0.42f).grown(0.1f), kGold);
    p.fill(shape::star({0, -0.02f}, 0.5f, 0.25f).grown(0.04f), rgb(0xfff3a8, 0.7f));
  });
}

ArtPtr trophy() {
  return painted([](Painter& p) {
    solid(p, ring({0.56f, 0.38f}, 0.26f, 0.12f) | ring({-0.56f, 0.38f}, 0.26f, 0.12f), kGold);
    // The ellipse would go up to 1.46; the box cuts it level at 0.83 for the brim.
    const Shape cup = ellipse({0, 0.6f}, {0.58f, 0.86f}) & box({}, {2, 1.66f});
    solid(p, cup | box({0, -0.4f}, {0.22f, 0.5f}), kGold);
    solid(p, box({0, -0.74f}, {0.96f, 0.28f}, 0.08f), kWood);
    p.fill(shape::star({0, 0.34f}, 0.28f, 0.13f), rgb(0xfff6c0));
  });
}

ArtPtr heart() {
  return painted([](Painter& p) {
    solid(p, heartShape(), kRed);
    gleam(p, {-0.38f, 0.28f}, 0.3f);
  });
}

ArtPtr brokenHeart() {
  return painted([](Painter& p) {
    // One mask serves both halves, kept with & and taken away with -, so the jagged edges fit each
    // other. It has to reach past the heart on the left, above and below. Each half is then
    // shrunk, tilted outwards and moved 0.1 aside.
    const Shape left = polygon({{-1, 1},
                                {0, 1},
                                {0, 0.5f},
                                {-0.14f, 0.2f},
                                {0.14f, -0.06f},
                                {-0.08f, -0.36f},
                                {0, -0.8f},
                                {0, -1},
                                {-1, -1}});
    solid(p, (heartShape() & left).scaled(0.88f).turned(7).moved({-0.1f, 0}), kRed);
    solid(p, (heartShape() - left).scaled(0.88f).turned(-7).moved({0.1f, 0}), kRed);
    gleam(p, {-0.46f, 0.2f}, 0.26f);
  });
}

ArtPtr flag() {
  return painted([](Painter& p) {
    solid(p, box({0.1f, 0.34f}, {1.4f, 1.02f}), kWhite);
    for (int square = 0; square < 12; ++square) {
      const int column = square % 4, row = square / 4;
      // Squares with an odd sum stay white, which leaves 6 dark ones of 12. Columns centred from
      // -0.425 to 0.625 and 0.35 wide fill the cloth exactly, from -0.6 to 0.8.
      if ((column + row) % 2) continue;
      p.fill(box({-0.425f + 0.35f * column, 0.34f * row}, {0.35f, 0.34f}), kLine);
    }
    solid(p, line({-0.68f, 0.84f}, {-0.68f, -0.84f}, 0.14f), kWood);
  });
}

ArtPtr crate() {
  return painted([](Painter& p) {
    solid(p, box({}, Vec2(1.5f)), shade(kWood, 0.85f));
    solid(p, line({-0.6f, -0.6f}, {0.6f, 0.6f}, 0.24f), rgb(0xe8ad62));
    // Painted after the diagonal plank, so that the frame covers its ends.
    solid(p, box({}, Vec2(1.4f), 0.02f).edge(0.24f), rgb(0xe8ad62));
  });
}

ArtPtr fuel() {
  return painted([](Painter& p) {
    solid(p, line({-0.4f, 0.5f}, {-0.62f, 0.74f}, 0.22f), kGold);
    const Shape can = polygon(
        {{-0.56f, -0.76f}, {-0.56f, 0.3f}, {-0.16f, 0.72f}, {0.58f, 0.72f}, {0.58f, -0.76f}});
    // The can is grown before the handle is cut, so the hole keeps the size given here.
    solid(p, can.grown(0.1f) - line({0.02f, 0.52f}, {0.38f, 0.52f}, 0.26f), kRed);
    p.fill(circle({0, -0.38f}, 0.25f) | polygon({{-0.21f, -0.25f}, {0, 0.12f}, {0.21f, -0.25f}}),
           kWhite);
  });
}

ArtPtr iceCream() {
  return painted([](Painter& p) {
    solid(p, polygon({{-0.4f, 0}, {0, -0.9f}, {0.4f, 0}}).grown(0.03f), rgb(0xe8ad62));
    solid(p, circle({0, 0.5f}, 0.36f), rgb(0x8fe6cb));
    solid(p, circle({-0.2f, 0.1f}, 0.32f) | circle({0.2f, 0.1f}, 0.32f), rgb(0xff8fb4));
    gleam(p, {0, 0.5f}, 0.2f);
  });
}

ArtPtr missile() {
  return painted([](Painter& p) {
    p.fill(ellipse({-0.84f, 0}, {0.36f, 0.16f}).turned(45), rgb(0xff9420));
    solid(p, polygon({{-0.8f, 0.5f}, {-0.1f, 0}, {-0.8f, -0.5f}, {-0.6f, 0}}).turned(45), kRed);
    // Kept along x until it is painted, so that upright boxes can cut it: this one squares off the
    // tail at -0.6, and the one below picks out the nose from 0.6 on.
    const Shape body = ellipse({0.18f, 0}, {0.92f, 0.3f}) & box({0.4f, 0}, {2, 1});
    solid(p, body.turned(45), kSteel);
    p.fill((body & box({1.1f, 0}, {1, 1})).turned(45), kRed);
  });
}

ArtPtr parking() {
  return painted([](Painter& p) {
    solid(p, box({}, Vec2(1.66f), 0.3f), kBlue);
    p.fill(path({{0.06f, 0.48f}, {-0.26f, 0.48f}, {-0.26f, -0.5f}}, 0.22f) |
               arc({0.06f, 0.19f}, 0.29f, -90, 90, 0.22f) |
               line({-0.26f, -0.1f}, {0.06f, -0.1f}, 0.22f),
           kWhite);
  });
}

ArtPtr car() {
  return painted([](Painter& p) {
    const Shape cabin = polygon({{-0.56f, 0.1f}, {-0.36f, 0.44f}, {0.16f, 0.44f}, {0.44f, 0.1f}});
    solid(p, cabin.grown(0.1f) | box({0, -0.12f}, {1.8f, 0.52f}, 0.18f), kRed);
    // The glass is the cabin before it was grown, which leaves a frame of 0.1 round it. The narrow
    // box takes out a strip for the pillar between the windows.
    p.fill(cabin - box({-0.1f, 0}, {0.08f, 2}), kGlass);
    p.fill(circle({0.78f, -0.04f}, 0.08f), kGold);
    wheel(p, {-0.5f, -0.38f});
    wheel(p, {0.5f, -0.38f});
  });
}

ArtPtr truck() {
  return painted([](Painter& p) {
    const Shape cab =
        polygon({{0.3f, -0.34f}, {0.3f, 0.34f}, {0.62f, 0.34f}, {0.84f, 0}, {0.84f, -0.34f}});
    solid(p, cab.grown(0.06f), kBlue);
    p.fill(polygon({{0.38f, 0.02f}, {0.38f, 0.28f}, {0.58f, 0.28f}, {0.75f, 0.02f}}), kGlass);
    solid(p, box({-0.34f, 0.12f}, {1.1f, 1.02f}, 0.08f), kGold);
    wheel(p, {-0.5f, -0.46f});
    wheel(p, {0.52f, -0.46f});
  });
}

ArtPtr ship() {
  return painted([](Painter& p) {
    solid(p, polygon({{0.08f, 0.86f}, {0.74f, -0.1f}, {0.08f, -0.1f}}), kWhite);
    solid(p, polygon({{-0.12f, 0.62f}, {-0.62f, -0.1f}, {-0.12f, -0.1f}}), kRed);
    solid(p, polygon({{-0.86f, -0.3f}, {0.86f, -0.3f}, {0.54f, -0.76f}, {-0.58f, -0.76f}}), kWood);
  });
}

ArtPtr bicycle() {
  return painted([](Painter& p) {
    solid(p, ring({-0.54f, -0.26f}, 0.33f, 0.07f) | ring({0.54f, -0.26f}, 0.33f, 0.07f), kSteel);
    // One stroke draws the frame and passes twice through two of its corners. The wheel hubs at
    // -0.54 and 0.54 are repeated in the paths, so a wheel and its point have to move together.
    const Shape frame = path({{-0.24f, 0.24f},
                              {-0.54f, -0.26f},
                              {-0.04f, -0.26f},
                              {0.36f, 0.24f},
                              {-0.24f, 0.24f},
                              {-0.04f, -0.26f}},
                             0.08f);
    solid(p, frame | path({{0.54f, -0.26f}, {0.28f, 0.52f}, {0.48f, 0.56f}}, 0.08f), kRed);
    solid(p, line({-0.42f, 0.42f}, {-0.16f, 0.42f}, 0.08f), kWood);
  });
}

}  // namespace wf::icons
