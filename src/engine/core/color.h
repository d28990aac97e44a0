#pragma once

#include <glm/glm.hpp>

#include <cstdint>

namespace wf {

/// Red, green, blue and opacity, each from 0 to 1, as they look on screen.
using Color = glm::vec4;

/// A colour from its 0xRRGGBB code.
constexpr Color rgb(std::uint32_t code, float alpha = 1) {
  return {(code >> 16 & 0xff) / 255.f, (code >> 8 & 0xff) / 255.f, (code & 0xff) / 255.f, alpha};
}

/// `color` darker (below 1) or lighter (above 1), as opaque as it was.
inline Color shade(Color color, float factor) {
  return {glm::min(glm::vec3(color) * factor, 1.f), color.a};
}

inline Color withAlpha(Color color, float alpha) { return {glm::vec3(color), alpha}; }

inline constexpr Color kWhite = rgb(0xffffff);
inline constexpr Color kBlack = rgb(0x000000);

}  // namespace wf
