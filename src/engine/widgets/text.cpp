#include "engine/widgets/text.h"

#include "engine/core/display.h"
#include "engine/render/camera.h"
#include "engine/widgets/font.h"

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
  const auto appendLetters = [&](Color tint, bool fat, float drop) {
    if (tint.a <= 0) return;
    for (const auto& [character, pen] : layout_.letters) {
      const auto& [area, uv, texture] = font::glyph(character, pixels, fat);
      if (!texture) continue;
      const Vec2 corner = pen + Vec2(area.x, area.y - drop) * em;
      quads.push_back({{corner.x, corner.y, area.width * em, area.height * em}, uv, tint, texture});
    }
  };
  appendLetters(withAlpha(shadow, shadow.a * color.a), outline.a > 0, kShadowDrop);
  appendLetters(withAlpha(outline, outline.a * color.a), true, 0);
  appendLetters(color, false, 0);
}

}  // namespace wf
