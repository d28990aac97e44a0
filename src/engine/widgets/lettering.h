// A label's passes (shadow, outline, fill) blended into one picture of its own, so that the screen
// looks up one picture a pixel where it would look up one for each pass.
#pragma once

#include <span>
#include <vector>

#include "engine/core/color.h"
#include "engine/widgets/font.h"

namespace wf {

/// A glyph in a label, its lower left corner in pixels from the label's origin, y up.
struct PlacedGlyph {
  Vec2 corner;
  const font::Glyph* glyph;
};

/// One pass over the letters, in one tint.
struct LetterPass {
  Color tint;
  std::vector<PlacedGlyph> glyphs;
};

/// The passes blended in turn, as the screen blends them, into a premultiplied picture whose lower
/// left corner lies at `corner`, in pixels from the label's origin.
struct Lettering {
  glm::ivec2 corner{0};
  Texture picture;
};

/// Each glyph falls between pixels where its corner does, as it would on the screen.
Lettering composite(std::span<const LetterPass> passes);

}  // namespace wf
