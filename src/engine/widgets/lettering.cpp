#include "engine/widgets/lettering.h"

#include <cmath>

namespace wf {
namespace {

/// A glyph's place in its page, in whole pixels with rows from the top.
struct Cell {
  glm::ivec2 at, size;
};

Cell cellOf(const font::Glyph& glyph) {
  const Vec2 page(glyph.texture->width, glyph.texture->height);
  const Rect& uv = glyph.uv;
  return {glm::ivec2(glm::round(Vec2(uv.x, 1 - uv.y - uv.height) * page)),
          glm::ivec2(glm::round(Vec2(uv.width, uv.height) * page))};
}

/// The smaller levels halve the picture, so that a size that halves evenly keeps their pixels in
/// line with the letters, as the glyphs' pages do.
constexpr int kEven = 4;

}  // namespace

Lettering composite(std::span<const LetterPass> passes) {
  glm::ivec2 low(std::numeric_limits<int>::max()), high(std::numeric_limits<int>::min());
  for (const LetterPass& pass : passes) {
    for (const auto& [corner, glyph] : pass.glyphs) {
      const glm::ivec2 whole(glm::floor(corner));
      low = glm::min(low, whole);
      high = glm::max(high, whole + cellOf(*glyph).size + 1);
    }
  }
  Lettering result;
  if (glm::any(glm::greaterThanEqual(low, high))) return result;
  const glm::ivec2 size = (high - low + kEven - 1) / kEven * kEven;
  result.corner = low;

  // Premultiplied, in the order drawn: each pass lies over what the passes before it left.
  std::vector<glm::vec4> blended(static_cast<std::size_t>(size.x) * size.y, glm::vec4(0));
  for (const LetterPass& pass : passes) {
    const Color clamped = glm::clamp(pass.tint, 0.f, 1.f);
    // The tint as the screen has it, in whole levels.
    const glm::vec4 tint = glm::round(Color(Vec3(clamped) * clamped.a, clamped.a) * 255.f) / 255.f;
    for (const auto& [corner, glyph] : pass.glyphs) {
      const Cell cell = cellOf(*glyph);
      const glm::ivec2 whole(glm::floor(corner));
      const Vec2 part = corner - Vec2(whole);
      const glm::ivec2 from = whole - low;
      // The glyph falls between pixels: each takes its share of the four it overlaps.
      const auto coverage = [&](int x, int y) {
        if (x < 0 || y < 0 || x >= cell.size.x || y >= cell.size.y) return 0.f;
        return glyph->texture
                   ->pixels[(cell.at.y + cell.size.y - 1 - y) * glyph->texture->width + cell.at.x +
                            x]
                   .a /
               255.f;
      };
      for (int y = 0; y <= cell.size.y; ++y) {
        glm::vec4* to = &blended[(size.y - 1 - (from.y + y)) * size.x + from.x];
        for (int x = 0; x <= cell.size.x; ++x) {
          const float covered =
              glm::mix(glm::mix(coverage(x, y), coverage(x - 1, y), part.x),
                       glm::mix(coverage(x, y - 1), coverage(x - 1, y - 1), part.x), part.y);
          if (covered <= 0) continue;
          const glm::vec4 paint = tint * covered;
          to[x] = paint + to[x] * (1 - paint.a);
        }
      }
    }
  }
  result.picture.width = size.x;
  result.picture.height = size.y;
  result.picture.pixels.resize(blended.size());
  for (std::size_t i = 0; i < blended.size(); ++i) {
    result.picture.pixels[i] = glm::u8vec4(glm::clamp(blended[i], 0.f, 1.f) * 255.f + 0.5f);
  }
  return result;
}

}  // namespace wf
