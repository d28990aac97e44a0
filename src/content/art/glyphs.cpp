/*
 * Paints the white button signs, each as one Shape that glyph() fills over a soft shadow. A sign
 * is put together by joining, cutting, mirroring and turning simple shapes, and its picture is
 * made once and then shared. Directions come from one chevron that points right.
 */
#include "content/art/icon_painting.h"
#include "content/art/icons.h"

namespace wf::icons {
namespace {

using namespace shape;

Shape chevron() { return path({{-0.22f, 0.58f}, {0.36f, 0}, {-0.22f, -0.58f}}, 0.4f); }

Shape plusSign() {
  return line({-0.62f, 0}, {0.62f, 0}, 0.38f) | line({0, -0.62f}, {0, 0.62f}, 0.38f);
}

Shape bothSides(const Shape& half) { return half | half.mirrored(); }

}  // namespace

ArtPtr pause() {
  return glyph([] { return bothSides(box({0.36f, 0}, {0.42f, 1.4f}, 0.14f)); });
}

ArtPtr play() {
  return glyph([] {
    return polygon({{-0.38f, 0.58f}, {0.62f, 0}, {-0.38f, -0.58f}}).grown(0.16f);
  });
}

ArtPtr replay() {
  return glyph([] {
    return arc({0, -0.06f}, 0.6f, 85, 365, 0.32f) |
           polygon({{0.04f, 0.86f}, {0.5f, 0.52f}, {0.04f, 0.2f}}).grown(0.07f);
  });
}

ArtPtr home() {
  return glyph([] {
    const Shape roof = polygon({{-0.76f, 0.08f}, {0, 0.74f}, {0.76f, 0.08f}}).grown(0.09f);
    return (roof | box({0, -0.3f}, {1.16f, 0.9f}, 0.1f)) - box({0, -0.6f}, {0.38f, 0.8f}, 0.16f);
  });
}

ArtPtr next() {
  // The picture is kept per type of callable, and each lambda has its own type. Passing chevron or
  // plusSign directly would give both the same pointer type, and with it the same picture.
  return glyph([] { return chevron(); });
}

ArtPtr back() {
  return glyph([] { return chevron().mirrored(); });
}

ArtPtr up() {
  return glyph([] { return chevron().turned(90); });
}

ArtPtr down() {
  return glyph([] { return chevron().turned(-90); });
}

ArtPtr leave() {
  return glyph([] {
    return path({{-0.1f, 0.55f}, {-0.65f, 0}, {-0.1f, -0.55f}}, 0.34f) |
           line({-0.6f, 0}, {0.66f, 0}, 0.34f);
  });
}

ArtPtr tick() {
  return glyph([] { return path({{-0.62f, 0}, {-0.18f, -0.45f}, {0.64f, 0.5f}}, 0.38f); });
}

ArtPtr cross() {
  return glyph([] { return plusSign().scaled(1.1f).turned(45); });
}

ArtPtr plus() {
  return glyph([] { return plusSign(); });
}

ArtPtr power() {
  return glyph([] {
    // The arc runs through 276 degrees, from 132 round to 408, which is 48. The gap from 48 to 132
    // is centred on 90, where the bar stands.
    return arc({0, -0.06f}, 0.62f, 132, 408, 0.28f) | line({0, 0.72f}, {0, 0.05f}, 0.28f);
  });
}

ArtPtr shield() {
  return glyph([] {
    // The half reaches 0.01 past the middle, so the two halves overlap and show no seam.
    const Shape half = polygon({{-0.01f, 0.7f}, {0.56f, 0.5f}, {0.48f, -0.24f}, {-0.01f, -0.7f}});
    return bothSides(half).grown(0.13f) -
           path({{-0.28f, 0}, {-0.06f, -0.22f}, {0.3f, 0.24f}}, 0.2f);
  });
}

ArtPtr grid() {
  return glyph([] {
    return bothSides(box({0.41f, 0.41f}, Vec2(0.66f), 0.16f) |
                     box({0.41f, -0.41f}, Vec2(0.66f), 0.16f));
  });
}

ArtPtr crosshair() {
  return glyph([] {
    const Shape marks = bothSides(line({0.4f, 0}, {0.8f, 0}, 0.16f));
    return ring({}, 0.6f, 0.16f) | marks | marks.turned(90) | circle({}, 0.12f);
  });
}

}  // namespace wf::icons
