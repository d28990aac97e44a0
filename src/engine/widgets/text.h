#pragma once

#include <span>

#include "engine/render/renderer.h"
#include "engine/widgets/font.h"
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
  /// A text that this one begins, such as one being typed out, laid out as that one will be.
  std::string whole;
  Color outline{0};  ///< Clear for none.
  Color shadow{0};   ///< Clear for none.

  const std::string& text() const { return text_; }
  /// UTF-8; a line feed starts a new line.
  void setText(std::string_view text) { text_ = text; }

  /// What the lettering covers, in the object's own units, laid out as it will be drawn.
  Rect area() const;

  void appendQuads(std::vector<Quad>& quads) const override;
  /// Laying it out first elsewhere would change where its glyphs are kept.
  bool laysOutLetters() const override { return true; }

 private:
  /// Everything that the picture of an outlined or shadowed text is made from.
  struct Look {
    TextLayout::Request request;
    int pixels = 0;
    Color color{0}, outline{0}, shadow{0};

    bool operator==(const Look&) const = default;
  };

  struct Pass;

  /// Lays the text out again if it or its look has changed since it last was.
  const TextLayout& layout() const;
  int rasterSize() const;
  /// Where a glyph's lower left corner lies, in ems from the text's origin.
  Vec2 cornerOf(Vec2 pen, const font::Glyph& glyph, const Pass& pass) const;
  /// Blends the passes into `picture_`, at the raster size `pixels`.
  void paintPicture(std::span<const Pass> passes, int pixels) const;

  std::string text_;
  mutable TextLayout layout_;
  /// The passes blended into one picture, made again when the look has held for a frame, so that
  /// a text that changes in every frame is not made in every frame.
  mutable std::shared_ptr<Texture> picture_;
  mutable Rect pictureArea_;  ///< In the object's own units.
  mutable Look drawn_;        ///< The look that the picture shows.
  mutable Look seen_;         ///< The look last drawn in passes.
};

}  // namespace wf
