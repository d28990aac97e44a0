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
  return *std::lower_bound(kRasterSizes.begin(), kRasterSizes.end() - 1, wanted);
}

void Text::appendQuads(std::vector<Quad>& quads) const {
  if (text_.empty() || size <= 0 || color.a <= 0) return;
  TextLayout::Request request{text_, size, align, box, wrap};
  if (request != layout_.request) layout_ = TextLayout(std::move(request));

  const int pixels = rasterSize();
  const float em = layout_.size;
  // Shadow, outline and fill, in the order drawn.
  const std::array<std::pair<Color, bool>, 3> tints{{
      {withAlpha(shadow, shadow.a * color.a), outline.a > 0},
      {withAlpha(outline, outline.a * color.a), true},
      {color, false},
  }};
  const std::array drops{kShadowDrop, 0.f, 0.f};
  std::vector<int> passes;
  for (int pass = 0; pass < 3; ++pass) {
    if (tints[pass].first.a > 0) passes.push_back(pass);
  }

  const Look look{layout_.request, pixels, color, outline, shadow};
  if (passes.size() > 1 && (look == drawn_ || look == seen_)) {
    if (look != drawn_) {
      std::vector<LetterPass> layers;
      for (int pass : passes) {
        LetterPass& layer = layers.emplace_back(tints[pass].first);
        for (const auto& [character, pen] : layout_.letters) {
          const font::Glyph& glyph = font::glyph(character, pixels, tints[pass].second);
          if (!glyph.texture) continue;
          const Vec2 at = (pen / em + Vec2(glyph.area.x, glyph.area.y - drops[pass])) *
                          static_cast<float>(pixels);
          layer.glyphs.push_back({at, &glyph});
        }
      }
      Lettering made = composite(layers);
      if (!picture_) picture_ = std::make_shared<Texture>();
      made.picture.version = picture_->version + 1;
      *picture_ = std::move(made.picture);
      const float unit = em / static_cast<float>(pixels);
      pictureArea_ = {made.corner.x * unit, made.corner.y * unit, picture_->width * unit,
                      picture_->height * unit};
      drawn_ = look;
    }
    if (picture_->width > 0) quads.push_back({pictureArea_, {0, 0, 1, 1}, kWhite, picture_});
    return;
  }
  seen_ = look;

  for (int pass : passes) {
    for (const auto& [character, pen] : layout_.letters) {
      const auto& [area, uv, texture] = font::glyph(character, pixels, tints[pass].second);
      if (!texture) continue;
      const Vec2 corner = pen + Vec2(area.x, area.y - drops[pass]) * em;
      quads.push_back({{corner.x, corner.y, area.width * em, area.height * em},
                       uv,
                       tints[pass].first,
                       texture});
    }
  }
}

}  // namespace wf
