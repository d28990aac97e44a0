#include "engine/widgets/text_layout.h"

#include <algorithm>
#include <functional>
#include <limits>

#include "engine/widgets/font.h"
#include "engine/widgets/utf8.h"

namespace wf {
namespace {

constexpr float kLineHeight = 1.25f;
constexpr float kShrinkStep = 0.96f;
constexpr float kDescent = 0.25f;  ///< How far a letter reaches below its baseline, in ems.
constexpr float kUnbounded = std::numeric_limits<float>::infinity();

using Line = std::u32string_view;

float advanceAt(Line line, std::size_t i) {
  return font::advance(line[i], i + 1 < line.size() ? line[i + 1] : 0);
}

float widthOf(Line line) {
  float width = 0;
  for (std::size_t i = 0; i < line.size(); ++i) width += advanceAt(line, i);
  return width;
}

/// Breaks at the last blank before a line grows wider than `width` ems.
std::vector<Line> breakGreedily(Line paragraph, float width) {
  std::vector<Line> lines;
  std::size_t start = 0, lastBlank = 0;
  for (std::size_t i = 0; i <= paragraph.size(); ++i) {
    const bool ends = i == paragraph.size();
    if (!ends && paragraph[i] != ' ') continue;
    if (lastBlank > start && widthOf(paragraph.substr(start, i - start)) > width) {
      lines.push_back(paragraph.substr(start, lastBlank - start));
      start = lastBlank + 1;
    }
    lastBlank = i;
  }
  lines.push_back(paragraph.substr(start));
  return lines;
}

/// Where the breaks of a paragraph fall: the first word of each line, and one past the last word.
using Breaks = std::vector<std::size_t>;

/// The breaks into `count` lines that cost least, where each line costs `lineCost` of its first
/// word and one past its last, and lines add up by `combine`. The last line starts at
/// `lastStart` at the latest. Empty when every choice costs infinity.
template <class Cost, class Combine>
Breaks cheapestBreaks(std::size_t words, std::size_t count, std::size_t lastStart, Cost lineCost,
                      Combine combine) {
  // best[m][j]: the least cost of the first j words in m lines, and where the last of them starts.
  std::vector<std::vector<std::pair<float, std::size_t>>> best(
      count + 1, std::vector(words + 1, std::pair{kUnbounded, std::size_t{0}}));
  best[0][0].first = 0;
  for (std::size_t m = 1; m <= count; ++m) {
    for (std::size_t j = m; j <= words; ++j) {
      const std::size_t latest = m == count ? std::min(lastStart, j - 1) : j - 1;
      for (std::size_t i = m - 1; i <= latest; ++i) {
        if (best[m - 1][i].first == kUnbounded) continue;
        const float cost = combine(best[m - 1][i].first, lineCost(i, j));
        if (cost < best[m][j].first) best[m][j] = {cost, i};
      }
    }
  }
  if (best[count][words].first == kUnbounded) return {};
  Breaks breaks(count + 1, words);
  for (std::size_t m = count; m > 0; --m) breaks[m - 1] = best[m][breaks[m]].second;
  return breaks;
}

/// Lays a paragraph out again in as many lines as `greedy` has, no wider than `width` ems: the
/// widest line as narrow as it can be, the others as near it as they can be, and more than one
/// word on the last line where the words allow. So no line ends a paragraph alone.
std::vector<Line> balance(Line paragraph, const std::vector<Line>& greedy, float width) {
  std::vector<std::pair<std::size_t, std::size_t>> words;  // Where each word starts and ends.
  for (std::size_t start = 0, blank = 0; blank != Line::npos; start = blank + 1) {
    blank = paragraph.find(' ', start);
    words.emplace_back(start, blank == Line::npos ? paragraph.size() : blank);
  }
  const std::size_t count = greedy.size(), n = words.size();
  if (count < 2 || n < 2) return greedy;

  std::vector<float> widths((n + 1) * (n + 1), kUnbounded);
  const auto span = [&](std::size_t i, std::size_t j) {
    return paragraph.substr(words[i].first, words[j - 1].second - words[i].first);
  };
  for (std::size_t i = 0; i < n; ++i) {
    for (std::size_t j = i + 1; j <= n; ++j) {
      const float w = widthOf(span(i, j));
      if (w > width) break;
      widths[i * (n + 1) + j] = w;
    }
  }
  const auto lineWidth = [&](std::size_t i, std::size_t j) { return widths[i * (n + 1) + j]; };
  const auto widest = [](float a, float b) { return std::max(a, b); };

  for (const std::size_t lastStart : {n - 2, n - 1}) {
    const Breaks narrowest = cheapestBreaks(n, count, lastStart, lineWidth, widest);
    if (narrowest.empty()) continue;
    float widestLine = 0;
    for (std::size_t m = 0; m < count; ++m) {
      widestLine = std::max(widestLine, lineWidth(narrowest[m], narrowest[m + 1]));
    }
    const Breaks even = cheapestBreaks(
        n, count, lastStart,
        [&](std::size_t i, std::size_t j) {
          const float w = lineWidth(i, j);
          return w > widestLine * (1 + 1e-5f) ? kUnbounded : w * w;
        },
        std::plus<float>());
    std::vector<Line> lines;
    for (std::size_t m = 0; m < count; ++m) lines.push_back(span(even[m], even[m + 1]));
    return lines;
  }
  return greedy;
}

/// Breaks at each line feed, and between words where a line would grow wider than `width` ems.
std::vector<Line> breakLines(Line text, float width) {
  std::vector<Line> lines;
  for (std::size_t start = 0, end = 0; end != Line::npos; start = end + 1) {
    end = text.find('\n', start);
    const Line paragraph = text.substr(start, end == Line::npos ? Line::npos : end - start);
    if (width == kUnbounded) {
      lines.push_back(paragraph);
      continue;
    }
    const std::vector<Line> balanced = balance(paragraph, breakGreedily(paragraph, width), width);
    lines.insert(lines.end(), balanced.begin(), balanced.end());
  }
  return lines;
}

/// The width and height of the lines, in ems.
Vec2 extentOf(const std::vector<Line>& lines) {
  float width = 0;
  for (Line line : lines) width = std::max(width, widthOf(line));
  return {width, 1 + kLineHeight * static_cast<float>(lines.size() - 1)};
}

}  // namespace

TextLayout::TextLayout(Request wanted) : request(std::move(wanted)), size(request.size) {
  const bool begun = !request.whole.empty() && request.whole.starts_with(request.text);
  const std::u32string text = decodeUtf8(begun ? request.whole : request.text);
  const std::size_t shown = begun ? decodeUtf8(request.text).size() : text.size();
  const Vec2 box(request.box.x > 0 ? request.box.x : kUnbounded,
                 request.box.y > 0 ? request.box.y : kUnbounded);

  std::vector<Line> lines;
  for (;; size *= kShrinkStep) {
    lines = breakLines(text, request.wrap ? box.x / size : kUnbounded);
    if (!glm::any(glm::greaterThan(extentOf(lines) * size, box))) break;
  }

  const float behindOrigin = static_cast<float>(request.align) / 2;
  const Vec2 extent = extentOf(lines);
  float baseline = (extent.y - 1 - font::kCapitalHeight) / 2;
  const float bottom = baseline - kLineHeight * static_cast<float>(lines.size() - 1) - kDescent;
  area = {-extent.x * behindOrigin * size, bottom * size, extent.x * size,
          (baseline + font::kCapitalHeight - bottom) * size};
  for (Line line : lines) {
    float x = -widthOf(line) * behindOrigin;
    const auto start = static_cast<std::size_t>(line.data() - text.data());
    for (std::size_t i = 0; i < line.size() && start + i < shown; ++i) {
      letters.push_back({line[i], Vec2(x, baseline) * size});
      x += advanceAt(line, i);
    }
    baseline -= kLineHeight;
  }
}

}  // namespace wf
