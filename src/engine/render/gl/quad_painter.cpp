#include "engine/render/gl/quad_painter.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace wf::gl {
namespace {

/// Pictures are looked up this many levels sharper than their size on the screen asks, as the
/// device's program for them does, to keep lettering sharp.
constexpr float kSharpening = -0.4f;
/// The farthest that a painted quad's corners reach, in screens from the lower left corner.
constexpr float kFarthest = 64;

/// The logarithm to base 2 that the rasteriser chooses a picture's level by: whole at powers of
/// two, and straight between them.
float roughLog2(float value) {
  int exponent = 0;
  const float mantissa = std::frexp(value, &exponent);
  return static_cast<float>(exponent - 1) + (2 * mantissa - 1);
}

float cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

#if defined(__SSE2__)
constexpr bool kPaints = true;

/// The four parts of a pixel widened to sixteen bits, in the lower half.
using Parts = __m128i;

Parts widened(glm::u8vec4 pixel) {
  std::uint32_t bits;
  std::memcpy(&bits, &pixel, sizeof bits);
  return _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(bits)), _mm_setzero_si128());
}

glm::u8vec4 narrowed(Parts parts) {
  const auto bits = static_cast<std::uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(parts, parts)));
  glm::u8vec4 pixel;
  std::memcpy(static_cast<void*>(&pixel), &bits, sizeof bits);
  return pixel;
}

Parts every(int value) { return _mm_set1_epi16(static_cast<short>(value)); }

/// Each part times that of `scale` over 255, rounded.
Parts scaled(Parts parts, Parts scale) {
  const Parts product = _mm_add_epi16(_mm_mullo_epi16(parts, scale), every(128));
  return _mm_srli_epi16(_mm_add_epi16(product, _mm_srli_epi16(product, 8)), 8);
}

/// `over` laid over `under`, whose parts it leaves as its opacity lets through; light with no
/// opacity only adds.
glm::u8vec4 laidOver(Parts over, glm::u8vec4 under) {
  const Parts opacity = _mm_shufflelo_epi16(over, _MM_SHUFFLE(3, 3, 3, 3));
  return narrowed(_mm_add_epi16(over, scaled(widened(under), _mm_sub_epi16(every(255), opacity))));
}

/// Weights of 256 for each pair of neighbouring parts: the first's, and then the second's.
Parts weights(int second) { return _mm_set1_epi32((second << 16) | (256 - second)); }

/// Pairs of 32-bit sums over 256, rounded.
Parts rounded(Parts sums) { return _mm_srli_epi32(_mm_add_epi32(sums, _mm_set1_epi32(128)), 8); }

/// Two rows of two pixels of eight bits, each row blended across by `across` and then the rows by
/// `up`, in 256ths, as the rasteriser filters.
Parts filtered(const glm::u8vec4* low, const glm::u8vec4* high, int left, int right, int across,
               int up) {
  const auto row = [&](const glm::u8vec4* pixels) {
    std::uint32_t one, other;
    std::memcpy(&one, &pixels[left], sizeof one);
    std::memcpy(&other, &pixels[right], sizeof other);
    const Parts paired = _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(one)),
                                           _mm_cvtsi32_si128(static_cast<int>(other)));
    return rounded(_mm_madd_epi16(_mm_unpacklo_epi8(paired, _mm_setzero_si128()), weights(across)));
  };
  const Parts rows = _mm_packs_epi32(row(low), row(high));
  const Parts paired = _mm_unpacklo_epi16(rows, _mm_srli_si128(rows, 8));
  const Parts blended = rounded(_mm_madd_epi16(paired, weights(up)));
  return _mm_packs_epi32(blended, blended);
}
#else
// Elsewhere the device draws them.
constexpr bool kPaints = false;
using Parts = glm::u16vec4;
Parts widened(glm::u8vec4 pixel) { return pixel; }
Parts scaled(Parts parts, Parts) { return parts; }
glm::u8vec4 laidOver(Parts over, glm::u8vec4) { return over; }
Parts filtered(const glm::u8vec4* low, const glm::u8vec4*, int left, int, int, int) {
  return low[left];
}
#endif

/// The whole part of `value` and its fraction, rounded to 256ths, for values above -4096.
std::pair<int, int> split(float value) {
  constexpr int kLift = 4096;
  const int steps = static_cast<int>((value + kLift) * 256.f + 0.5f) - kLift * 256;
  return {steps >> 8, steps & 255};
}

/// One level of a picture, looked up between its pixels.
struct Level {
  const glm::u8vec4* pixels;
  glm::ivec2 size;
  bool repeats;

  int wrap(int i, int side) const {
    if (repeats) return (i % side + side) % side;
    return i < 0 ? 0 : (i >= side ? side - 1 : i);
  }

  /// At `place` in its pixels, where the centre of the first lies at a half; the rasteriser
  /// blends each row across by 256ths, and then the two rows.
  Parts at(Vec2 place) const {
    const auto [x, across] = split(place.x - 0.5f);
    const auto [y, up] = split(place.y - 0.5f);
    const int left = wrap(x, size.x), right = wrap(x + 1, size.x);
    const glm::u8vec4* low = pixels + static_cast<std::ptrdiff_t>(wrap(y, size.y)) * size.x;
    const glm::u8vec4* high = pixels + static_cast<std::ptrdiff_t>(wrap(y + 1, size.y)) * size.x;
    return filtered(low, high, left, right, across, up);
  }
};

/// A quad as it lands on the screen: a parallelogram from `corner` along `across` and `up`.
struct OnScreen {
  Vec2 corner, across, up;
  float area;  ///< Signed.

  /// How far along `across` and `up` a point lies, in parts of them.
  Vec2 partsAt(Vec2 point) const {
    const Vec2 offset = point - corner;
    return Vec2(cross(offset, up), cross(across, offset)) / area;
  }
};

/// The sides of a quad as the rasteriser finds them, from its corners held to a 256th of a pixel:
/// a pixel whose centre lies on a side belongs to the quad if the side is one of its left ones, or
/// a level side below it.
class Sides {
 public:
  explicit Sides(const std::array<Vec2, 4>& corners) {
    std::array<glm::i64vec2, 4> held;
    for (int i = 0; i < 4; ++i) {
      held[i] = glm::i64vec2(glm::round(corners[i] * static_cast<float>(kSteps)));
    }
    const std::int64_t turn = crossed(held[1] - held[0], held[2] - held[0]) +
                              crossed(held[2] - held[0], held[3] - held[0]);
    for (int i = 0; i < 4; ++i) {
      const glm::i64vec2 along = held[(i + 1) % 4] - held[i];
      inward_[i] = turn > 0 ? glm::i64vec2(-along.y, along.x) : glm::i64vec2(along.y, -along.x);
      from_[i] = held[i];
      owned_[i] = inward_[i].x > 0 || (inward_[i].x == 0 && inward_[i].y > 0);
    }
  }

  /// The pixels of row `y` from `from` up to `to` that belong to the quad, from the first up to
  /// the last but one.
  std::pair<int, int> span(int y, int from, int to) const {
    const std::int64_t centreY = std::int64_t{y} * kSteps + kSteps / 2;
    for (int i = 0; i < 4 && from < to; ++i) {
      // How far inside the side the centre of the pixel at 0 lies, and how much further each
      // pixel to the right; a pixel on the side counts as inside if the quad owns the side.
      const std::int64_t base = inward_[i].x * (kSteps / 2 - from_[i].x) +
                                inward_[i].y * (centreY - from_[i].y) - (owned_[i] ? 0 : 1);
      const std::int64_t step = inward_[i].x * kSteps;
      if (step == 0) {
        if (base < 0) return {0, 0};
      } else if (step > 0) {
        from = static_cast<int>(std::max<std::int64_t>(from, ceilDivided(-base, step)));
      } else {
        to = static_cast<int>(std::min<std::int64_t>(to, floorDivided(base, -step) + 1));
      }
    }
    return {from, std::max(from, to)};
  }

 private:
  static constexpr std::int64_t kSteps = 256;

  static std::int64_t crossed(glm::i64vec2 a, glm::i64vec2 b) { return a.x * b.y - a.y * b.x; }
  static std::int64_t floorDivided(std::int64_t a, std::int64_t b) {
    return a / b - (a % b != 0 && (a < 0) != (b < 0));
  }
  static std::int64_t ceilDivided(std::int64_t a, std::int64_t b) { return -floorDivided(-a, b); }

  std::array<glm::i64vec2, 4> from_, inward_;
  std::array<bool, 4> owned_;
};

/// The corners of quad `first` of `layer` on the screen; the quads' corners go round from the
/// lower left, up first.
std::array<Vec2, 4> cornersOf(const FlatDrawing& layer, std::uint32_t first, glm::ivec2 size) {
  std::array<Vec2, 4> corners;
  for (int i = 0; i < 4; ++i) {
    corners[i] = layer.pixelOf(layer.quads.vertices[layer.quads.indices[first] + i].position, size);
  }
  return corners;
}

bool isParallelogram(const std::array<Vec2, 4>& corners, float tolerance) {
  return glm::distance(corners[0] + corners[2], corners[1] + corners[3]) <= tolerance;
}

std::array<Vec2, 4> texelsOf(const Vertex* corners) {
  std::array<Vec2, 4> texels;
  for (int i = 0; i < 4; ++i) texels[i] = {corners[i].uv.x, 1 - corners[i].uv.y};
  return texels;
}

}  // namespace

bool QuadPainter::paints(const FlatDrawing& layer) const {
  if (!kPaints) return false;
  // Seen square-on, a quad's corners lie where its flat shape puts them, with nothing nearer.
  const glm::mat4& toClip = layer.toClip;
  if (toClip[0][3] != 0 || toClip[1][3] != 0 || toClip[2][3] != 0 || toClip[3][3] != 1) {
    return false;
  }
  for (std::uint32_t first = 0; const FlatDrawing::Run& run : layer.runs) {
    // A picture of no pixels, or without all of them, is the device's to make sense of.
    const Texture* picture = run.texture.get();
    if (picture &&
        (picture->width <= 0 || picture->height <= 0 ||
         picture->pixels.size() != static_cast<std::size_t>(picture->width) * picture->height)) {
      return false;
    }
    for (std::uint32_t index = first; index < run.end; index += 6) {
      const Vertex* corners = &layer.quads.vertices[layer.quads.indices[index]];
      const std::array<Vec2, 4> onScreen = cornersOf(layer, index, {1, 1});
      // Far past the screen's edges, the sums of its sides would outgrow their numbers.
      const bool near = std::ranges::all_of(onScreen, [](Vec2 corner) {
        return glm::all(glm::lessThan(glm::abs(corner), Vec2(kFarthest)));
      });
      if (corners[0].color != corners[3].color || corners[1].color != corners[2].color || !near ||
          !isParallelogram(onScreen, 1e-5f) || !isParallelogram(texelsOf(corners), 1e-5f)) {
        return false;
      }
    }
    first = run.end;
  }
  return true;
}

void QuadPainter::paint(const FlatDrawing& layer, const PixelArea& area,
                        std::span<glm::u8vec4> pixels, glm::ivec2 size, DrawStats& stats) {
  for (std::uint32_t first = 0; const FlatDrawing::Run& run : layer.runs) {
    const Levels* levels = run.texture ? &levelsOf(run.texture) : nullptr;
    for (std::uint32_t index = first; index < run.end; index += 6) {
      stats.triangles += 2;
      const std::array<Vec2, 4> corners = cornersOf(layer, index, size);
      const OnScreen shape{corners[0], corners[3] - corners[0], corners[1] - corners[0],
                           cross(corners[3] - corners[0], corners[1] - corners[0])};
      if (std::abs(shape.area) < 1e-6f) continue;
      const Vertex* vertices = &layer.quads.vertices[layer.quads.indices[index]];
      const glm::vec4 below(vertices[0].color), upper(vertices[1].color);

      // The parts along each side, and so the picture's place, change evenly across the screen.
      const Vec2 start = shape.partsAt({0.5f, 0.5f});
      const Vec2 perColumn = shape.partsAt({1.5f, 0.5f}) - start;
      const Vec2 perRow = shape.partsAt({0.5f, 1.5f}) - start;
      std::optional<Level> level;
      glm::mat2 toTexels(0);
      Vec2 texelOrigin{};
      if (levels) {
        const std::array<Vec2, 4> texels = texelsOf(vertices);
        const Texture& picture = *run.texture;
        const glm::mat2 alongSides(texels[3] - texels[0], texels[1] - texels[0]);
        const Vec2 across = Vec2(picture.width, picture.height) * (alongSides * perColumn);
        const Vec2 up = Vec2(picture.width, picture.height) * (alongSides * perRow);
        const float squared = std::max(glm::dot(across, across), glm::dot(up, up));
        const float lod = 0.5f * roughLog2(squared) + kSharpening;
        const int smallest = static_cast<int>(levels->smaller.size());
        const int index = std::clamp(static_cast<int>(std::floor(lod + 0.5f)), 0, smallest);
        const glm::ivec2 levelSize =
            glm::max(glm::ivec2(picture.width, picture.height) >> index, 1);
        level = Level{index == 0 ? picture.pixels.data() : levels->smaller[index - 1].data(),
                      levelSize, picture.repeats};
        toTexels = glm::mat2(Vec2(levelSize) * alongSides[0], Vec2(levelSize) * alongSides[1]);
        texelOrigin = Vec2(levelSize) * texels[0];
      }

      const Sides sides(corners);
      Vec2 least = corners[0], most = corners[0];
      for (Vec2 corner : corners) least = glm::min(least, corner), most = glm::max(most, corner);
      const int bottom = std::max(static_cast<int>(std::floor(least.y)), area.low.y);
      const int top = std::min(static_cast<int>(std::ceil(most.y)), area.high.y);
      const glm::vec4 rise = upper - below;
      const bool even = vertices[0].color == vertices[1].color;
      const bool white = even && vertices[0].color == glm::u8vec4(255);
      const auto paintAt = [&](float up) { return glm::u8vec4(below + up * rise + 0.5f); };
      const Vec2 texelStep = toTexels * perColumn;
      for (int y = bottom; y < top; ++y) {
        const auto [left, right] = sides.span(y, area.low.x, area.high.x);
        const Vec2 first =
            start + static_cast<float>(left) * perColumn + static_cast<float>(y) * perRow;
        float up = first.y;
        Vec2 texel = texelOrigin + toTexels * first;
        glm::u8vec4 paint = paintAt(up);
        const bool evenRow = even || perColumn.y == 0;
        glm::u8vec4* pixel = pixels.data() + static_cast<std::ptrdiff_t>(y) * size.x + left;
        for (int x = left; x < right; ++x, ++pixel, up += perColumn.y, texel += texelStep) {
          if (!evenRow) paint = paintAt(up);
          if (!level) {
            *pixel = laidOver(widened(paint), *pixel);
          } else {
            const Parts picture = level->at(texel);
            *pixel = laidOver(white ? picture : scaled(widened(paint), picture), *pixel);
          }
        }
      }
    }
    first = run.end;
  }
}

void QuadPainter::sweep() {
  std::erase_if(levels_, [](const auto& entry) { return entry.second.original.expired(); });
}

const QuadPainter::Levels& QuadPainter::levelsOf(const TexturePtr& texture) {
  Levels& levels = levels_[texture.get()];
  if (levels.original.expired() || levels.version != texture->version) {
    levels = {texture, texture->version, smallerLevels(*texture)};
  }
  return levels;
}

}  // namespace wf::gl
