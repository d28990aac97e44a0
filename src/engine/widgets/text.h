#pragma once

#include "engine/render/renderer.h"
#include "engine/widgets/text_layout.h"

namespace wf {

/// Lettering at its object. It is laid out only when it is drawn, so it is cheap to change.
class Text : public Widget {
 public:
  explicit Text(std::string text = {}, float size = 0.3f) : size(size), text_(std::move(text)) {}

  float size;  ///< The height of an em, in the object's own units.
  Align align = Align::kCentre;
  Vec2 box;           ///< The text shrinks until it fits this. A side of 0 sets no limit.
  bool wrap = false;  ///< Lines break between words to fit the width of `box`.
  Color outline{0};   ///< Clear for none.
  Color shadow{0};    ///< Clear for none.

  const std::string& text() const { return text_; }
  /// UTF-8; a line feed starts a new line.
  void setText(std::string_view text) { text_ = text; }

  void appendQuads(std::vector<Quad>& quads) const override;
  /// Laying it out first elsewhere would change where its glyphs are kept.
  bool laysOutLetters() const override { return true; }

 private:
  int rasterSize() const;

  std::string text_;
  mutable TextLayout layout_;
};

}  // namespace wf
