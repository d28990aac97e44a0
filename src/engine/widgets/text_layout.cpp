#include "engine/widgets/text_layout.h"

#include <limits>

#include "engine/widgets/font.h"
#include "engine/widgets/utf8.h"

namespace wf {
namespace {

constexpr float kLineHeight = 1.25f;
constexpr float kShrinkStep = 0.96f;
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

/// Breaks at each line feed, and at the last blank before a line grows wider than `width` ems.
std::vector<Line> breakLines(Line text, float width) {
  std::vector<Line> lines;
  std::size_t start = 0, lastBlank = 0;
  for (std::size_t i = 0; i <= text.size(); ++i) {
    const bool lineEnds = i == text.size() || text[i] == '\n';
    if (!lineEnds && text[i] != ' ') continue;
    if (lastBlank > start && width < kUnbounded && widthOf(text.substr(start, i - start)) > width) {
      lines.push_back(text.substr(start, lastBlank - start));
      start = lastBlank + 1;
    }
    lastBlank = i;
    if (lineEnds) {
      lines.push_back(text.substr(start, i - start));
      start = i + 1;
    }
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
  const std::u32string text = decodeUtf8(request.text);
  const Vec2 box(request.box.x > 0 ? request.box.x : kUnbounded,
                 request.box.y > 0 ? request.box.y : kUnbounded);

  std::vector<Line> lines;
  for (;; size *= kShrinkStep) {
    lines = breakLines(text, request.wrap ? box.x / size : kUnbounded);
    if (!glm::any(glm::greaterThan(extentOf(lines) * size, box))) break;
  }

  const float behindOrigin = static_cast<float>(request.align) / 2;
  float baseline = (extentOf(lines).y - 1 - font::kCapitalHeight) / 2;
  for (Line line : lines) {
    float x = -widthOf(line) * behindOrigin;
    for (std::size_t i = 0; i < line.size(); ++i) {
      letters.push_back({line[i], Vec2(x, baseline) * size});
      x += advanceAt(line, i);
    }
    baseline -= kLineHeight;
  }
}

}  // namespace wf
