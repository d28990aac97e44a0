/*
 * Rasterises characters of an embedded typeface and packs them into shared texture pages. A
 * request turns the character into a glyph index and looks that up, with its size and outline
 * flag, in a map; on a miss the glyph is drawn, fattened for an outline, and copied into the
 * atlas. Map and atlas sit in one service object, so they are dropped together. Measuring reads
 * the face alone and leaves the cache untouched.
 */
#include "engine/widgets/font.h"

#include <stb_truetype.h>

#include <map>
#include <tuple>
#include <utility>

#include "engine/core/service.h"

// The typeface is part of the program, so that there is no file to lose.
asm(".pushsection .rodata\n"
    "windfallTypeface: .incbin \"" WINDFALL_TYPEFACE
    "\"\n"
    ".popsection");
extern "C" const unsigned char windfallTypeface[];

namespace wf::font {
namespace {

constexpr float kOutlineWidth = 0.085f;
constexpr int kPageSize = 512;
constexpr int kGutter = 2;  ///< Clear pixels round a glyph, so that filtering sees no neighbour.

const stbtt_fontinfo* face() {
  static const stbtt_fontinfo info = [] {
    stbtt_fontinfo loaded;
    stbtt_InitFont(&loaded, windfallTypeface, 0);
    return loaded;
  }();
  return &info;
}

// Index 0 means that the face lacks the character, so all missing ones share the index of '?' and
// its cache entries.
int indexOf(char32_t character) {
  const int index = stbtt_FindGlyphIndex(face(), static_cast<int>(character));
  return index ? index : stbtt_FindGlyphIndex(face(), '?');
}

/// How much of each pixel is covered, in rows from the top.
struct Bitmap {
  explicit Bitmap(glm::ivec2 size) : size(size), coverage(size.x * size.y) {}

  unsigned char* row(int y) { return &coverage[y * size.x]; }

  glm::ivec2 size;
  std::vector<unsigned char> coverage;
};

/// Stamps the picture all round a circle. It needs a clear rim of `radius` pixels, rounded up.
Bitmap fattened(Bitmap source, float radius) {
  Bitmap result = source;
  const int rim = static_cast<int>(std::ceil(radius));
  for (int dy = -rim; dy <= rim; ++dy) {
    for (int dx = -rim; dx <= rim; ++dx) {
      // The weight fades over the last pixel: at radius 3, offset (3, 0) gives 1 and offset (3, 1)
      // about 0.84. Offsets more than 1.5 pixels inside the circle are skipped; `result` starts as
      // a copy, which holds the middle.
      const float inside = radius + 1 - glm::length(Vec2(dx, dy));
      if (inside <= 0 || inside > 2.5f) continue;
      const int weight = static_cast<int>(256 * clamp01(inside));
      for (int y = rim; y < source.size.y - rim; ++y) {
        const unsigned char* from = source.row(y);
        unsigned char* to = result.row(y + dy);
        for (int x = rim; x < source.size.x - rim; ++x) {
          // The maximum, not the sum, keeps overlapping stamps within a byte.
          to[x + dx] = std::max<int>(to[x + dx], from[x] * weight >> 8);
        }
      }
    }
  }
  return result;
}

/// Packs glyphs into shared textures, shelf by shelf, so that a text is one draw call.
class Atlas {
 public:
  Glyph add(Bitmap bitmap, Rect area) {
    const glm::ivec2 corner = reserve(bitmap.size);
    for (int y = 0; y < bitmap.size.y; ++y) {
      glm::u8vec4* to = &page_->pixels[(corner.y + y) * kPageSize + corner.x];
      for (int x = 0; x < bitmap.size.x; ++x) to[x] = glm::u8vec4(bitmap.row(y)[x]);
    }
    ++page_->version;
    // Rows run from the top but v from the bottom: 32 rows that start at row 64 get v = 1 - 0.125
    // - 0.0625 = 0.8125.
    const Vec2 at = Vec2(corner) / float{kPageSize}, size = Vec2(bitmap.size) / float{kPageSize};
    return {area, {at.x, 1 - at.y - size.y, size.x, size.y}, page_};
  }

 private:
  // The wrap to a new shelf comes before the page test, because the new shelf may be what
  // overflows the page. A full page lives on through the glyphs that share it.
  glm::ivec2 reserve(glm::ivec2 size) {
    if (pen_.x + size.x > kPageSize) pen_ = {0, shelfBottom_};
    if (!page_ || pen_.y + size.y > kPageSize) {
      page_ = std::make_shared<Texture>();
      page_->width = page_->height = kPageSize;
      page_->pixels.resize(kPageSize * kPageSize);
      pen_ = {0, 0};
      shelfBottom_ = 0;
    }
    shelfBottom_ = std::max(shelfBottom_, pen_.y + size.y);
    return std::exchange(pen_, pen_ + glm::ivec2(size.x, 0));
  }

  std::shared_ptr<Texture> page_;
  glm::ivec2 pen_;
  int shelfBottom_ = 0;
};

struct Cache {
  Atlas atlas;
  std::map<std::tuple<int, int, bool>, Glyph> drawn;
};

Glyph draw(int index, int pixels, bool outline) {
  const float em = static_cast<float>(pixels);
  const float scale = stbtt_ScaleForMappingEmToPixels(face(), em);
  glm::ivec2 low, high;
  stbtt_GetGlyphBitmapBox(face(), index, scale, scale, &low.x, &low.y, &high.x, &high.y);
  const glm::ivec2 ink = high - low;
  if (ink.x <= 0 || ink.y <= 0) return {};

  const float radius = outline ? kOutlineWidth * em : 0;
  // At 40 pixels an outline has radius 3.4 and rim 2 + 4 = 6, so the fattened letter still keeps
  // its gutter.
  const int rim = kGutter + static_cast<int>(std::ceil(radius));
  Bitmap bitmap(ink + 2 * rim);
  stbtt_MakeGlyphBitmap(face(), bitmap.row(rim) + rim, ink.x, ink.y, bitmap.size.x, scale, scale,
                        index);
  // The box from stb has y down from the baseline, so the lower edge is `high.y` negated.
  const Rect area{(low.x - rim) / em, -(high.y + rim) / em, bitmap.size.x / em, bitmap.size.y / em};
  return service<Cache>().atlas.add(
      outline ? fattened(std::move(bitmap), radius) : std::move(bitmap), area);
}

}  // namespace

float advance(char32_t character, char32_t next) {
  const int index = indexOf(character);
  int width = 0;
  stbtt_GetGlyphHMetrics(face(), index, &width, nullptr);
  if (next) width += stbtt_GetGlyphKernAdvance(face(), index, indexOf(next));
  return static_cast<float>(width) * stbtt_ScaleForMappingEmToPixels(face(), 1);
}

// A std::map keeps its entries in place, so the reference stays good while others are added, until
// forgetGlyphs().
const Glyph& glyph(char32_t character, int pixels, bool outline) {
  const int index = indexOf(character);
  const auto [entry, isNew] = service<Cache>().drawn.try_emplace({index, pixels, outline});
  if (isNew) entry->second = draw(index, pixels, outline);
  return entry->second;
}

void forgetGlyphs() { service<Cache>() = {}; }

}  // namespace wf::font
