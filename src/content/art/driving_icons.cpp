/*
 * Paints the icons from simple shapes laid out around the origin, roughly from -1 to 1 on both
 * axes. Plain signs are a single shape handed to glyph; pictures with several colours or an
 * outline use painted, where later calls cover earlier ones. spokes and chevron are shared so that
 * related icons match.
 */
#include "content/art/driving_icons.h"

#include "content/art/icon_painting.h"

namespace wf::icons {
namespace {

using namespace shape;

constexpr Color kDark = rgb(0x14213a);

Shape spokes() {
  return line({-0.75f, 0.05f}, {0.75f, 0.05f}, 0.22f) | line({}, {0, -0.75f}, 0.24f) |
         circle({}, 0.3f);
}

Shape chevron(float y) {
  return path({{-0.65f, y - 0.28f}, {0, y + 0.28f}, {0.65f, y - 0.28f}}, 0.32f);
}

}  // namespace

ArtPtr steeringWheel() {
  return painted([](Painter& p) {
    // The spokes come first so that the rim and the hub cover their ends.
    p.outlined(spokes(), rgb(0x8f9bab), kDark, 0.03f);
    p.outlined(ring({}, 0.83f, 0.22f), rgb(0x39445a), rgb(0xe9eef5), 0.03f);
    // Intersecting the box with the same ring keeps the coloured mark exactly within the rim.
    p.fill(ring({}, 0.83f, 0.22f) & box({0, 0.8f}, {0.2f, 0.5f}), rgb(0xff9d1e));
    p.outlined(circle({}, 0.17f), rgb(0xff9d1e), kDark, 0.03f);
  });
}

ArtPtr wheelSign() {
  return glyph([] { return ring({}, 0.78f, 0.24f) | spokes(); });
}

ArtPtr padsSign() {
  return glyph([] {
    const Shape right = polygon({{0.28f, 0.5f}, {0.85f, 0}, {0.28f, -0.5f}}).grown(0.08f);
    return right | right.mirrored();
  });
}

ArtPtr accelerator() {
  return glyph([] { return chevron(0.36f) | chevron(-0.3f); });
}

ArtPtr reverse() {
  return glyph([] { return (chevron(0.36f) | chevron(-0.3f)).turned(180); });
}

ArtPtr brake() {
  return glyph([] {
    const Shape shoe = arc({}, 0.9f, -42, 42, 0.17f);
    // Minus binds tighter than |, so the exclamation mark is cut from the disc alone, before the
    // shoes are joined on.
    return (circle({}, 0.66f) - line({0, 0.34f}, {0, -0.06f}, 0.2f) - circle({0, -0.36f}, 0.11f)) |
           shoe | shoe.mirrored();
  });
}

ArtPtr camera() {
  return glyph([] {
    return box({-0.28f, 0}, {1.2f, 1.05f}, 0.2f) |
           polygon({{0.3f, 0}, {0.86f, 0.42f}, {0.86f, -0.42f}}).grown(0.05f);
  });
}

ArtPtr mapFrame() {
  return painted([](Painter& p) {
    // The box is 1.8 wide out of 2, so the frame's line follows the edge of the share given by
    // kMapWindow.
    p.outlined(box({}, Vec2(2 * kMapWindow), 0.08f).edge(0.085f), kWhite, withAlpha(kDark, 0.75f),
               0.022f);
  });
}

ArtPtr mapDot() {
  return painted([](Painter& p) { p.outlined(circle({}, 0.72f), kWhite, kDark, 0.22f); });
}

ArtPtr mapPlayer() {
  return painted([](Painter& p) {
    p.outlined(polygon({{0, 0.8f}, {0.6f, -0.7f}, {0, -0.35f}, {-0.6f, -0.7f}}), kWhite, kDark,
               0.16f);
  });
}

}  // namespace wf::icons
