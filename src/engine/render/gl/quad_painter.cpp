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
/// The widest and tallest picture painted: its places are counted in sixteen bits.
constexpr int kLargestPicture = 32767;

float cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

#if defined(__SSE2__)
constexpr bool kPaints = true;

/// The logarithm to base 2 that the rasteriser chooses a picture's level by: whole at powers of
/// two, and straight between them.
float roughLog2(float value) {
  int exponent = 0;
  const float mantissa = std::frexp(value, &exponent);
  return static_cast<float>(exponent - 1) + (2 * mantissa - 1);
}

/// Pixels of eight-bit parts, four to a register, or of parts widened to sixteen bits, two.
using Parts = __m128i;

Parts every(int value) { return _mm_set1_epi16(static_cast<short>(value)); }

Parts oneAt(const glm::u8vec4* pixel) {
  std::int32_t bits;
  std::memcpy(&bits, pixel, sizeof bits);
  return _mm_cvtsi32_si128(bits);
}

/// Two neighbouring pixels, the first in the lowest four bytes.
Parts twoAt(const glm::u8vec4* pixels) {
  return _mm_loadl_epi64(reinterpret_cast<const Parts*>(pixels));
}

/// Two pixels that need not be neighbours.
Parts twoOf(const glm::u8vec4* first, const glm::u8vec4* second) {
  return _mm_unpacklo_epi32(oneAt(first), oneAt(second));
}

/// The two lowest pixels with their parts widened.
Parts widened(Parts pixels) { return _mm_unpacklo_epi8(pixels, _mm_setzero_si128()); }

bool isClear(Parts parts) {
  return _mm_movemask_epi8(_mm_cmpeq_epi8(parts, _mm_setzero_si128())) == 0xffff;
}

/// Each part times that of `scale` over 255, rounded.
Parts scaled(Parts parts, Parts scale) {
  const Parts product = _mm_add_epi16(_mm_mullo_epi16(parts, scale), every(128));
  return _mm_srli_epi16(_mm_add_epi16(product, _mm_srli_epi16(product, 8)), 8);
}

/// `over`, two pixels of widened parts, laid over the first `count` of the two at `under`, whose
/// parts each leaves as its opacity lets through; light with no opacity only adds.
void layOver(Parts over, glm::u8vec4* under, int count) {
  const Parts below = widened(count > 1 ? twoAt(under) : oneAt(under));
  const Parts opacity = _mm_shufflehi_epi16(_mm_shufflelo_epi16(over, 0xff), 0xff);
  const Parts laid = _mm_add_epi16(over, scaled(below, _mm_sub_epi16(every(255), opacity)));
  const Parts narrowed = _mm_packus_epi16(laid, laid);
  if (count > 1) {
    _mm_storel_epi64(reinterpret_cast<Parts*>(under), narrowed);
  } else {
    const std::int32_t bits = _mm_cvtsi128_si32(narrowed);
    std::memcpy(static_cast<void*>(under), &bits, sizeof bits);
  }
}

/// Each 32-bit number, under 2^16, in both of its halves.
Parts doubled(Parts numbers) { return _mm_or_si128(numbers, _mm_slli_epi32(numbers, 16)); }

/// The weights of a pair of neighbouring pixels of a picture, from the second's, `weight`, in
/// every 32-bit part: 256 less it four times, and it four times.
Parts weightsAcross(Parts weight) {
  // Flipping a 16-bit number and adding 257 takes it from 256.
  const Parts flip = _mm_set_epi32(0, 0, -1, -1);
  const Parts lift = _mm_set_epi16(0, 0, 0, 0, 257, 257, 257, 257);
  return _mm_add_epi16(_mm_xor_si128(doubled(weight), flip), lift);
}

/// Two rows of two neighbouring pixels, `low` and `high`, each row blended across by `weights`,
/// as the rasteriser filters: the lower row in the lower half. The sums stay within sixteen bits:
/// a part times 256 less a weight, with the other part times that weight, comes to at most 255
/// times 256.
Parts blendedAcross(Parts low, Parts high, Parts weights) {
  const Parts lows = _mm_mullo_epi16(widened(low), weights);
  const Parts highs = _mm_mullo_epi16(widened(high), weights);
  const Parts sums =
      _mm_add_epi16(_mm_unpacklo_epi64(lows, highs), _mm_unpackhi_epi64(lows, highs));
  return _mm_srli_epi16(_mm_add_epi16(sums, every(128)), 8);
}

/// The lower and upper rows of two pixels, blended across, each blended up by the weight in its
/// half of `up`.
Parts blendedUp(Parts first, Parts second, Parts up) {
  const Parts lows =
      _mm_mullo_epi16(_mm_unpacklo_epi64(first, second), _mm_sub_epi16(every(256), up));
  const Parts highs = _mm_mullo_epi16(_mm_unpackhi_epi64(first, second), up);
  return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(lows, highs), every(128)), 8);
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

  /// The two rows of two pixels from the one at `x`, `y`, beyond the edges as the picture
  /// repeats or stretches its edges.
  void around(int x, int y, Parts& low, Parts& high) const {
    const int left = wrap(x, size.x), right = wrap(x + 1, size.x);
    const glm::u8vec4* lowRow = pixels + static_cast<std::ptrdiff_t>(wrap(y, size.y)) * size.x;
    const glm::u8vec4* highRow = pixels + static_cast<std::ptrdiff_t>(wrap(y + 1, size.y)) * size.x;
    low = twoOf(lowRow + left, lowRow + right), high = twoOf(highRow + left, highRow + right);
  }
};

/// How a quad's paint runs along a row of pixels: from `below` by `rise` times how far up the quad
/// a pixel lies, `up` at the first and changing by `perPixel`, or all one where it is `even`.
class RowPaint {
 public:
  RowPaint(glm::vec4 below, glm::vec4 rise, float up, float perPixel, bool even)
      : below_(below),
        rise_(rise),
        up_(up),
        perPixel_(perPixel),
        even_(even),
        first_(at(0)),
        both_(widened(twoOf(&first_, &first_))) {}

  bool even() const { return even_; }
  glm::u8vec4 first() const { return first_; }
  /// The paint of pixels `i` and `i + 1`, widened.
  Parts two(int i) const {
    if (even_) return both_;
    const glm::u8vec4 one = at(i), other = at(i + 1);
    return widened(twoOf(&one, &other));
  }

 private:
  glm::u8vec4 at(int i) const {
    return glm::u8vec4(below_ + (up_ + static_cast<float>(i) * perPixel_) * rise_ + 0.5f);
  }

  glm::vec4 below_, rise_;
  float up_, perPixel_;
  bool even_;
  glm::u8vec4 first_;
  Parts both_;
};

/// Paints `count` pixels from `pixel` in a plain colour.
void paintPlain(const RowPaint& paint, glm::u8vec4* pixel, int count) {
  if (paint.even()) {
    if (paint.first().a == 255) {
      std::fill_n(pixel, count, paint.first());
      return;
    }
    if (paint.first() == glm::u8vec4(0)) return;
  }
  for (int i = 0; i < count; i += 2) layOver(paint.two(i), pixel + i, count - i);
}

/// Paints `count` pixels from `pixel` from `level` of a picture, at `texel` in it at the first and
/// `step` further on at each of the others, tinted by `paint` unless it is `white`. Two pixels are
/// worked out at once.
void paintPictured(const Level& level, Vec2 texel, Vec2 step, const RowPaint& paint, bool white,
                   glm::u8vec4* pixel, int count) {
  // Each pixel's place is held to the nearest 256th, lifted clear of nought first, for the
  // conversion to whole numbers cuts toward nought.
  const __m128 half = _mm_set1_ps(0.5f), lift = _mm_set1_ps(4096), steps = _mm_set1_ps(256);
  const Parts lifted = _mm_set1_epi32(4096 * 256), fractions = _mm_set1_epi32(255);
  const Parts lowest = _mm_set1_epi32(-1);
  const Parts highest =
      _mm_setr_epi32(level.size.x - 1, level.size.y - 1, level.size.x - 1, level.size.y - 1);
  const Parts rowLength = _mm_set1_epi32((level.size.x << 16) | 1);
  const __m128 stride = _mm_setr_ps(2 * step.x, 2 * step.y, 2 * step.x, 2 * step.y);
  __m128 places = _mm_setr_ps(texel.x, texel.y, texel.x + step.x, texel.y + step.y);
  for (int i = 0; i < count; i += 2, places = _mm_add_ps(places, stride)) {
    const __m128 held =
        _mm_add_ps(_mm_mul_ps(_mm_add_ps(_mm_sub_ps(places, half), lift), steps), half);
    const Parts steps256ths = _mm_sub_epi32(_mm_cvttps_epi32(held), lifted);
    const Parts whole = _mm_srai_epi32(steps256ths, 8);
    const Parts fraction = _mm_and_si128(steps256ths, fractions);
    Parts lowA, highA, lowB, highB;
    const Parts inside =
        _mm_and_si128(_mm_cmpgt_epi32(whole, lowest), _mm_cmpgt_epi32(highest, whole));
    if (_mm_movemask_epi8(inside) == 0xffff) {
      // Well inside, as most places are, the four pixels round each are two pairs of neighbours.
      const Parts offsets = _mm_madd_epi16(_mm_packs_epi32(whole, whole), rowLength);
      const glm::u8vec4* a = level.pixels + _mm_cvtsi128_si32(offsets);
      const glm::u8vec4* b = level.pixels + _mm_cvtsi128_si32(_mm_srli_si128(offsets, 4));
      lowA = twoAt(a), highA = twoAt(a + level.size.x);
      lowB = twoAt(b), highB = twoAt(b + level.size.x);
    } else {
      alignas(16) std::int32_t at[4];
      _mm_store_si128(reinterpret_cast<Parts*>(at), whole);
      level.around(at[0], at[1], lowA, highA);
      level.around(at[2], at[3], lowB, highB);
    }
    // Where the picture is clear, so is what is looked up in it.
    if (isClear(_mm_or_si128(_mm_or_si128(lowA, highA), _mm_or_si128(lowB, highB)))) continue;
    const Parts first =
        blendedAcross(lowA, highA, weightsAcross(_mm_shuffle_epi32(fraction, 0x00)));
    const Parts second =
        blendedAcross(lowB, highB, weightsAcross(_mm_shuffle_epi32(fraction, 0xaa)));
    const Parts picture =
        blendedUp(first, second, doubled(_mm_shuffle_epi32(fraction, _MM_SHUFFLE(3, 3, 1, 1))));
    layOver(white ? picture : scaled(paint.two(i), picture), pixel + i, count - i);
  }
}
#else
// Elsewhere the device draws them.
constexpr bool kPaints = false;
#endif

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
        (picture->width <= 0 || picture->height <= 0 || picture->width > kLargestPicture ||
         picture->height > kLargestPicture ||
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
#if defined(__SSE2__)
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
      const bool even = vertices[0].color == vertices[1].color;
      const bool white = even && vertices[0].color == glm::u8vec4(255);
      const Vec2 texelStep = toTexels * perColumn;
      for (int y = bottom; y < top; ++y) {
        const auto [left, right] = sides.span(y, area.low.x, area.high.x);
        if (left == right) continue;
        const Vec2 first =
            start + static_cast<float>(left) * perColumn + static_cast<float>(y) * perRow;
        const RowPaint paint(below, upper - below, first.y, perColumn.y, even || perColumn.y == 0);
        glm::u8vec4* pixel = pixels.data() + static_cast<std::ptrdiff_t>(y) * size.x + left;
        if (level) {
          paintPictured(*level, texelOrigin + toTexels * first, texelStep, paint, white, pixel,
                        right - left);
        } else {
          paintPlain(paint, pixel, right - left);
        }
      }
    }
    first = run.end;
  }
#else
  (void)layer, (void)area, (void)pixels, (void)size, (void)stats;
#endif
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
