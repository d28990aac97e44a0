/*
 * Turns a text into textured quads. Each draw refreshes the cached layout if the request has
 * changed and picks a raster size for the glyphs. It then emits one quad per letter and pass or,
 * when several passes are visible and the look repeats, one quad with the passes already blended.
 * The const drawing methods update these caches, so `layout()` has to run before anything reads
 * `layout_`.
 */
#include "engine/widgets/text.h"

#include "engine/core/display.h"
#include "engine/render/camera.h"
#include "engine/widgets/font.h"
#include "engine/widgets/lettering.h"

namespace wf {
namespace {

constexpr float kShadowDrop = 0.07f;  ///< In ems.
constexpr int kWorldRasterSize = 96;
/// Steps, so that a text that pulses does not draw new glyphs in every frame.
constexpr std::array kRasterSizes{24, 34, 48, 68, 96, 136, 192, 272};
/// Letters do not land on whole pixels; drawn somewhat larger and reduced, they stay sharp.
constexpr float kOversampling = 1.3f;

}  // namespace

int Text::rasterSize() const {
  const Ref<Camera> camera = Camera::interface();
  if (object().layer() != Layer::kInterface || !camera) return kWorldRasterSize;
  const float pixelsPerUnit = static_cast<float>(display().size.y) / (2 * camera->halfExtent().y);
  const float wanted = layout_.size * std::abs(object().scale().y) * pixelsPerUnit * kOversampling;
  // The smallest step that is not below `wanted`: 50 gives 68. The search leaves out the last
  // step, so anything above 192 gets 272 and the result is never past the end.
  return *std::lower_bound(kRasterSizes.begin(), kRasterSizes.end() - 1, wanted);
}

/// One pass over the letters: shadow, outline or fill.
struct Text::Pass {
  Color tint;
  bool fat;    ///< Drawn from the outline's fattened glyphs.
  float drop;  ///< In ems.
};

Vec2 Text::cornerOf(Vec2 pen, const font::Glyph& glyph, const Pass& pass) const {
  // The pen already includes the fitted size, so dividing by it gives ems, the unit of the glyph's
  // area and the drop.
  return pen / layout_.size + Vec2(glyph.area.x, glyph.area.y - pass.drop);
}

const TextLayout& Text::layout() const {
  TextLayout::Request request{text_, size, align, box, wrap, whole};
  if (request != layout_.request) layout_ = TextLayout(std::move(request));
  return layout_;
}

Rect Text::area() const { return text_.empty() || size <= 0 ? Rect{0, 0, 0, 0} : layout().area; }

void Text::appendQuads(std::vector<Quad>& quads) const {
  if (text_.empty() || size <= 0 || color.a <= 0) return;
  layout();

  // Shadow, outline and fill, in the order drawn; a clear one is left out.
  std::vector<Pass> passes;
  for (const Pass& pass :
       {Pass{withAlpha(shadow, shadow.a * color.a), outline.a > 0, kShadowDrop},
        Pass{withAlpha(outline, outline.a * color.a), true, 0}, Pass{color, false, 0}}) {
    if (pass.tint.a > 0) passes.push_back(pass);
  }

  const int pixels = rasterSize();
  const Look look{layout_.request, pixels, color, outline, shadow};
  // A new look is drawn in passes and remembered in `seen_`; if the next draw finds it again, it
  // is painted, and later draws reuse the picture. `picture_` exists whenever `look == drawn_`,
  // because a default `drawn_` has an empty text and empty texts have returned above.
  if (passes.size() > 1 && (look == drawn_ || look == seen_)) {
    if (look != drawn_) paintPicture(passes, pixels);
    drawn_ = look;
    if (picture_->width > 0) quads.push_back({pictureArea_, {0, 0, 1, 1}, kWhite, picture_});
    return;
  }
  seen_ = look;

  const float em = layout_.size;
  for (const Pass& pass : passes) {
    for (const auto& [character, pen] : layout_.letters) {
      const font::Glyph& glyph = font::glyph(character, pixels, pass.fat);
      if (!glyph.texture) continue;
      const Vec2 corner = cornerOf(pen, glyph, pass) * em;
      quads.push_back({{corner.x, corner.y, glyph.area.width * em, glyph.area.height * em},
                       glyph.uv,
                       pass.tint,
                       glyph.texture});
    }
  }
}

void Text::paintPicture(std::span<const Pass> passes, int pixels) const {
  const float em = layout_.size;
  std::vector<LetterPass> layers;
  for (const Pass& pass : passes) {
    LetterPass& layer = layers.emplace_back(pass.tint);
    for (const auto& [character, pen] : layout_.letters) {
      const font::Glyph& glyph = font::glyph(character, pixels, pass.fat);
      if (!glyph.texture) continue;
      layer.glyphs.push_back({cornerOf(pen, glyph, pass) * static_cast<float>(pixels), &glyph});
    }
  }
  Lettering made = composite(layers);
  if (!picture_) picture_ = std::make_shared<Texture>();
  // The assignment below overwrites the whole texture, version included, so the count is first
  // carried on from the old one.
  made.picture.version = picture_->version + 1;
  *picture_ = std::move(made.picture);
  // Object units per pixel: an em of 0.3 at 96 pixels gives 0.003125.
  const float unit = em / static_cast<float>(pixels);
  pictureArea_ = {made.corner.x * unit, made.corner.y * unit, picture_->width * unit,
                  picture_->height * unit};
}

}  // namespace wf
