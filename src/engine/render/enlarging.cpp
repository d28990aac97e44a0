#include "engine/render/enlarging.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "engine/core/wider_vectors.h"

namespace wf {
namespace {

// Red and blue, then green and opacity, are blended two at a time within one word.
constexpr std::uint32_t kEven = 0x00ff00ff;

std::uint32_t blend(std::uint32_t a, std::uint32_t b, std::uint32_t weight) {
  const std::uint32_t keep = 256 - weight;
  const std::uint32_t even = ((a & kEven) * keep + (b & kEven) * weight) >> 8 & kEven;
  const std::uint32_t odd = ((a >> 8 & kEven) * keep + (b >> 8 & kEven) * weight) & ~kEven;
  return even | odd;
}

}  // namespace

void Enlarger::Taps::fit(int from, int to) {
  before.resize(to), after.resize(to), weight.resize(to);
  const float step = static_cast<float>(from) / to;
  for (int i = 0; i < to; ++i) {
    // Pixel centres meet pixel centres, as they do in a texture's look-up.
    const float at = std::clamp((i + 0.5f) * step - 0.5f, 0.f, from - 1.f);
    before[i] = static_cast<int>(at);
    after[i] = std::min(before[i] + 1, from - 1);
    weight[i] = static_cast<std::uint32_t>((at - before[i]) * 256 + 0.5f);
  }
}

namespace {

// Loops simple enough to run on vectors.

/// Blends each byte of one row with the one below it, all with the same weight.
WIDER_VECTORS void blendDown(const std::uint8_t* __restrict above,
                             const std::uint8_t* __restrict below, std::uint8_t* __restrict out,
                             int bytes, int weight) {
  const int keep = 256 - weight;
  for (int i = 0; i < bytes; ++i) {
    out[i] = static_cast<std::uint8_t>((above[i] * keep + below[i] * weight) >> 8);
  }
}

/// Blends the pixels of a row with those beside them, each pair with its own weight.
WIDER_VECTORS void blendAcross(const std::uint32_t* __restrict row, const int* __restrict before,
                               const int* __restrict after, const std::uint32_t* __restrict weight,
                               std::uint8_t* __restrict out, int width) {
  for (int x = 0; x < width; ++x) {
    const std::uint32_t pixel = blend(row[before[x]], row[after[x]], weight[x]);
    std::memcpy(out + 4 * x, &pixel, 4);
  }
}

/// Lays premultiplied pixels over others: each channel keeps as much of what lies under it as the
/// opacity over it lets through, rounded as the device rounds. Light with no opacity adds.
WIDER_VECTORS void layOver(const std::uint8_t* __restrict over, std::uint8_t* __restrict out,
                           int pixels) {
  // Most of an interface is clear, and leaves what lies under it as it is.
  constexpr int kBlock = 16;
  for (int first = 0; first < pixels; first += kBlock) {
    const int end = 4 * std::min(first + kBlock, pixels);
    std::uint8_t any = 0;
    for (int i = 4 * first; i < end; ++i) any |= over[i];
    if (any == 0) continue;
    for (int i = 4 * first; i < end; i += 4) {
      const unsigned keep = 255u - over[i + 3];
      for (int channel = 0; channel < 4; ++channel) {
        const unsigned kept = out[i + channel] * keep + 128;
        const unsigned sum = over[i + channel] + ((kept + (kept >> 8)) >> 8);
        out[i + channel] = static_cast<std::uint8_t>(std::min(sum, 255u));
      }
    }
  }
}

}  // namespace

void Enlarger::enlarge(std::span<const glm::u8vec4> from, glm::ivec2 fromSize,
                       std::span<glm::u8vec4> to, glm::ivec2 toSize,
                       std::span<const glm::u8vec4> over) {
  if (fromSize != fromSize_ || toSize != toSize_) {
    fromSize_ = fromSize, toSize_ = toSize;
    columns_.fit(fromSize.x, toSize.x);
    rows_.fit(fromSize.y, toSize.y);
  }
  const int bands = std::min(workers_.threads() + 1, toSize.y);
  between_.resize(bands);
  const auto bytes = [](auto* pixels) { return reinterpret_cast<const std::uint8_t*>(pixels); };
  workers_.run(bands, [&](int band) {
    std::vector<std::uint32_t>& between = between_[band];
    between.resize(fromSize.x);
    const glm::u8vec4* rows = from.data();
    for (int y = toSize.y * band / bands; y < toSize.y * (band + 1) / bands; ++y) {
      blendDown(bytes(rows + std::size_t(rows_.before[y]) * fromSize.x),
                bytes(rows + std::size_t(rows_.after[y]) * fromSize.x),
                reinterpret_cast<std::uint8_t*>(between.data()), 4 * fromSize.x,
                static_cast<int>(rows_.weight[y]));
      auto* row = reinterpret_cast<std::uint8_t*>(to.data() + std::size_t(y) * toSize.x);
      blendAcross(between.data(), columns_.before.data(), columns_.after.data(),
                  columns_.weight.data(), row, toSize.x);
      if (!over.empty()) layOver(bytes(over.data() + std::size_t(y) * toSize.x), row, toSize.x);
    }
  });
}

namespace {

/// For a line of a picture of `from` lines, smoothed and enlarged to `to`, the first and the last
/// line of the larger picture that it may touch: its pixels are blended with those on each side
/// when its edges are smoothed, and each pixel of the larger picture blends the two nearest.
std::pair<int, int> touchedLines(int line, int from, int to) {
  const float step = static_cast<float>(from) / to;
  // A line of the larger one at `at` in the smaller is blended from lines floor(at) and one more.
  const auto first = static_cast<int>(std::floor((line - 2 + 0.5f) / step - 0.5f)) - 1;
  const auto last = static_cast<int>(std::ceil((line + 2 + 0.5f) / step - 0.5f)) + 1;
  return {std::clamp(first, 0, to - 1), std::clamp(last, 0, to - 1)};
}

}  // namespace

std::vector<gl::PixelArea> hiddenUnder(std::span<const glm::u8vec4> over, glm::ivec2 size,
                                       glm::ivec2 fromSize) {
  using gl::PixelArea;
  constexpr int kCell = 8;
  const glm::ivec2 cells = (fromSize + kCell - 1) / kCell;
  std::vector<bool> hides(static_cast<std::size_t>(cells.x) * cells.y);
  // The lines of the larger picture that a row or a column of cells can touch.
  const auto reach = [&](int cell, int from, int to) {
    return std::pair(touchedLines(cell * kCell, from, to).first,
                     touchedLines(std::min((cell + 1) * kCell, from) - 1, from, to).second);
  };
  for (int row = 0; row < cells.y; ++row) {
    const auto [low, high] = reach(row, fromSize.y, size.y);
    for (int column = 0; column < cells.x; ++column) {
      const auto [left, right] = reach(column, fromSize.x, size.x);
      bool opaque = true;
      for (int y = low; y <= high && opaque; ++y) {
        const auto line = over.begin() + static_cast<std::ptrdiff_t>(y) * size.x;
        opaque = std::all_of(line + left, line + right + 1, [](auto it) { return it.a == 255; });
      }
      hides[static_cast<std::size_t>(row) * cells.x + column] = opaque;
    }
  }
  std::vector<PixelArea> areas;
  for (int row = 0; row < cells.y; ++row) {
    for (int column = 0; column < cells.x;) {
      const auto at = [&](int x) { return hides[static_cast<std::size_t>(row) * cells.x + x]; };
      if (!at(column)) {
        ++column;
        continue;
      }
      int end = column;
      while (end < cells.x && at(end)) ++end;
      const PixelArea area{glm::ivec2(column, row) * kCell,
                           glm::min(glm::ivec2(end, row + 1) * kCell, fromSize)};
      // The same run in the row below lengthens the rectangle above it.
      const auto above = std::ranges::find_if(areas, [&](const PixelArea& it) {
        return it.low.x == area.low.x && it.high.x == area.high.x && it.high.y == area.low.y;
      });
      if (above != areas.end()) {
        above->high.y = area.high.y;
      } else {
        areas.push_back(area);
      }
      column = end;
    }
  }
  return areas;
}

}  // namespace wf
