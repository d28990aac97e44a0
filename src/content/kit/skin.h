// The colours and the pictures that the 2D layer is built from.
#pragma once

#include "engine/core/color.h"
#include "engine/widgets/art.h"
#include "engine/widgets/shape.h"

namespace wf::ui {

// Green goes on, orange tries again, blue goes elsewhere, red ends something.
inline constexpr Color kGreen = rgb(0x5cc62e), kOrange = rgb(0xff9d1e), kBlue = rgb(0x2fa3f2);
inline constexpr Color kRed = rgb(0xf04b3e), kPurple = rgb(0xa263ee), kGrey = rgb(0x97a1ad);
inline constexpr Color kGold = rgb(0xffd23c);
inline constexpr Color kInk = rgb(0x553620);    ///< Lettering on a panel.
inline constexpr Color kNight = rgb(0x14213a);  ///< Dims what lies behind.

namespace skin {

/// Paints a shape as dark glass with a bright rim.
void glaze(Painter& painter, const Shape& body, float rim);

ArtPtr panel();              ///< Parchment in a wooden frame; any size.
ArtPtr card(Color color);    ///< A raised, coloured tile; any size.
ArtPtr rounded();            ///< White, to be tinted; any size.
ArtPtr halo();               ///< A white rim in a golden glow, behind a chosen card; any size.
ArtPtr pill();               ///< White with round ends, to be tinted; any width.
ArtPtr plate();              ///< Dark glass behind a counter; any width.
ArtPtr ribbon(Color color);  ///< Behind a title; any width.
ArtPtr button(Color color);  ///< Any width.
/// Round, with the icon painted in, so that one renderer shows and hides all of it.
ArtPtr roundButton(Color color, const ArtPtr& icon);
ArtPtr pad(
    const ArtPtr& icon);  ///< A round control of dark glass that lets the world show through.
ArtPtr rays();            ///< A white sunburst that fades outward.

}  // namespace skin
}  // namespace wf::ui
