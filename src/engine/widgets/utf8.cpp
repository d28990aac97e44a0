/*
 * Decodes UTF-8 one character at a time, and uses that to filter and shorten texts by whole
 * characters.
 */
#include "engine/widgets/utf8.h"

#include <array>
#include <bit>

namespace wf {
namespace {

bool isContinuation(char byte) { return (byte & 0xc0) == 0x80; }

/// Takes one character from the front of a text that is not empty.
char32_t takeCharacter(std::string_view& text) {
  const auto lead = static_cast<unsigned char>(text.front());
  text.remove_prefix(1);
  // The leading ones of the first byte give the length: 0xC3 has two, so the mask 0x1f keeps 3,
  // and a following 0xA9 makes 0xE9.
  const int length = std::countl_one(lead);
  if (length == 0) return lead;
  if (length == 1 || length > 4) return kReplacementCharacter;

  char32_t code = lead & (0x7f >> length);
  for (int i = 1; i < length; ++i) {
    // The byte that does not fit is left in the text and read as the start of the next character.
    if (text.empty() || !isContinuation(text.front())) return kReplacementCharacter;
    code = code << 6 | (text.front() & 0x3f);
    text.remove_prefix(1);
  }
  constexpr std::array<char32_t, 5> kLowestByLength{0, 0, 0x80, 0x800, 0x10000};
  const bool surrogate = code >= 0xd800 && code <= 0xdfff;
  // Overlong forms fail too: 0xC0 0x80 decodes to 0, below the 0x80 that two bytes must reach.
  const bool valid = code >= kLowestByLength[length] && code <= 0x10ffff && !surrogate;
  return valid ? code : kReplacementCharacter;
}

}  // namespace

std::u32string decodeUtf8(std::string_view text) {
  std::u32string characters;
  while (!text.empty()) characters += takeCharacter(text);
  return characters;
}

void popCharacter(std::string& text) {
  while (!text.empty() && isContinuation(text.back())) text.pop_back();
  if (!text.empty()) text.pop_back();
}

std::string oneLine(std::string_view text, int longest) {
  constexpr int kMostBytes = 4;  // Of a character.
  std::string line;
  for (const char byte : text) {
    // Bounds the decoding below. In well-formed text, a character split here lies beyond
    // `longest`, so the loop removes it.
    if (std::ssize(line) == kMostBytes * longest) break;
    if (static_cast<unsigned char>(byte) >= ' ') line += byte;
  }
  while (std::ssize(decodeUtf8(line)) > longest) popCharacter(line);
  return line;
}

}  // namespace wf
