// What icons are made with. An icon lies between -1 and 1 on both axes.
#pragma once

#include "engine/widgets/art.h"
#include "engine/widgets/painter.h"

namespace wf::icons {

inline constexpr Color kLine = rgb(0x3d2616);

/// The one picture that this lambda paints, however often it is asked for.
template <class Draw>
ArtPtr painted(Draw draw) {
  static const ArtPtr art =
      makeArt({.size = Vec2(2), .margin = 0.0625f, .pixelsPerUnit = 128, .paint = draw});
  return art;
}

/// A white sign in the shape that this lambda returns.
template <class MakeShape>
ArtPtr glyph(MakeShape makeShape) {
  return painted([makeShape](Painter& painter) {
    const Shape sign = makeShape();
    painter.shadow(sign.grown(0.05f), {0, -0.08f}, 0.05f, 0.28f);
    painter.fill(sign, kWhite);
  });
}

/// A part with the dark line round it, lit from above.
inline void solid(Painter& painter, const Shape& part, Color color) {
  const Paint lit = Paint::vertical(0.8f, shade(color, 1.12f), -0.9f, shade(color, 0.84f));
  painter.outlined(part, lit, kLine, 0.075f);
}

/// The gleam on something round.
inline void gleam(Painter& painter, Vec2 centre, float radius) {
  painter.fill(shape::arc(centre, radius, 110, 155, 0.13f), withAlpha(kWhite, 0.65f));
}

}  // namespace wf::icons
