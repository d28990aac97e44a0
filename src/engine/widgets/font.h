// The game's one typeface. Lengths are in ems. A character that it lacks is drawn as "?".
#pragma once

#include "engine/core/maths.h"
#include "engine/render/texture.h"

namespace wf::font {

inline constexpr float kCapitalHeight = 0.7f;

/// A character's white picture.
struct Glyph {
  Rect area;  ///< From the pen's place on the baseline.
  Rect uv;
  TexturePtr texture;  ///< None for a blank.
};

/// How far the pen moves from a character to the one that follows it (0 for none).
float advance(char32_t character, char32_t next);

/// The picture at `pixels` to the em, drawn on first use. An outline is the letter made fatter.
const Glyph& glyph(char32_t character, int pixels, bool outline);
/// Frees every picture drawn so far, so that one scene does not carry the lettering of all before.
void forgetGlyphs();

}  // namespace wf::font
