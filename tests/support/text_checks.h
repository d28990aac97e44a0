#pragma once

#include <gmock/gmock.h>

#include <map>
#include <sstream>

#include "engine/widgets/text_layout.h"
#include "engine/widgets/utf8.h"

namespace wf {

inline std::string utf8Of(std::u32string_view characters) {
  std::string bytes;
  for (const char32_t c : characters) {
    const auto tail = [&](int shift) { return static_cast<char>(0x80 | ((c >> shift) & 0x3f)); };
    if (c < 0x80) {
      bytes += static_cast<char>(c);
    } else if (c < 0x800) {
      bytes += {static_cast<char>(0xc0 | (c >> 6)), tail(0)};
    } else if (c < 0x10000) {
      bytes += {static_cast<char>(0xe0 | (c >> 12)), tail(6), tail(0)};
    } else {
      bytes += {static_cast<char>(0xf0 | (c >> 18)), tail(12), tail(6), tail(0)};
    }
  }
  return bytes;
}

/// The lines of a layout, top first, as their letters stand.
inline std::vector<std::string> linesOf(const TextLayout& layout) {
  std::map<float, std::u32string, std::greater<>> rows;
  for (const auto& [character, pen] : layout.letters) rows[pen.y] += character;
  std::vector<std::string> lines;
  for (const auto& [y, row] : rows) lines.push_back(utf8Of(row));
  return lines;
}

/// How wide a line is drawn, in the units of the layout.
inline float widthAt(std::string_view line, float size) {
  return TextLayout({.text = std::string(line), .size = size}).area.width;
}

inline std::vector<std::string> wordsOf(const std::string& line) {
  std::vector<std::string> words;
  std::istringstream in(line);
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

inline std::string joined(const std::vector<std::string>& words, std::size_t from, std::size_t to) {
  std::string line;
  for (std::size_t i = from; i < to; ++i) line += (i > from ? " " : "") + words[i];
  return line;
}

/// Expects a wrapped text to stay within its box, and each of its paragraphs to have balanced
/// lines: no word at the end of a line could move to the next, or from the start of a line to
/// the one before, and leave the wider of the two narrower; and a last line of more than one
/// word, where its last two words fit on a line together.
inline void expectBalanced(const TextLayout::Request& request) {
  SCOPED_TRACE(request.text);
  const TextLayout whole(request);
  EXPECT_LE(whole.area.width, request.box.x * 1.001f);
  const float size = whole.size;
  std::istringstream paragraphs(request.text);
  for (std::string paragraph; std::getline(paragraphs, paragraph);) {
    const std::vector<std::string> lines =
        linesOf(TextLayout({paragraph, size, request.align, {request.box.x, 0}, true}));
    const std::string drawn = [&] {
      std::string all;
      for (const std::string& line : lines) all += (all.empty() ? "" : "\n") + line;
      return all;
    }();
    SCOPED_TRACE(drawn);
    const std::vector<std::string> last = wordsOf(lines.back());
    const std::vector<std::string> words = wordsOf(paragraph);
    if (lines.size() > 1 && words.size() > 1 &&
        widthAt(joined(words, words.size() - 2, words.size()), size) <= request.box.x) {
      EXPECT_GT(last.size(), 1u) << "a lone word on the last line";
    }
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
      std::vector<std::string> upper = wordsOf(lines[i]), lower = wordsOf(lines[i + 1]);
      const float wider = std::max(widthAt(lines[i], size), widthAt(lines[i + 1], size));
      const auto widerAfter = [&] {
        return std::max(widthAt(joined(upper, 0, upper.size()), size),
                        widthAt(joined(lower, 0, lower.size()), size));
      };
      if (upper.size() > 1) {  // The last word of the upper line goes down.
        lower.insert(lower.begin(), upper.back());
        upper.pop_back();
        EXPECT_GE(widerAfter(), wider * 0.99f) << "line " << i << " could give a word to the next";
        upper.push_back(lower.front());
        lower.erase(lower.begin());
      }
      const bool lastLine = i + 2 == lines.size();
      if (lower.size() > (lastLine ? 2u : 1u)) {  // The first word of the lower line goes up.
        upper.push_back(lower.front());
        lower.erase(lower.begin());
        EXPECT_GE(widerAfter(), wider * 0.99f) << "line " << i + 1 << " could give a word back";
      }
    }
  }
}

}  // namespace wf
