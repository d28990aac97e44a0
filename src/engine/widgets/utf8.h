#pragma once

#include <string>
#include <string_view>

namespace wf {

inline constexpr char32_t kReplacementCharacter = 0xfffd;

/// The characters of a UTF-8 text. Each malformed sequence gives one replacement character.
std::u32string decodeUtf8(std::string_view text);
/// Removes the last character, however many bytes it has.
void popCharacter(std::string& text);
/// The text without its control characters, cut off after `longest` characters.
std::string oneLine(std::string_view text, int longest);

}  // namespace wf
