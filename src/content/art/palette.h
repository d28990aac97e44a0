// The colours of the world. Models stand on their origin and face +z; a unit is a metre.
#pragma once

#include <array>

#include "engine/render/sky.h"

namespace wf::art {

enum class Land {
  kFarm,    ///< Green fields in the morning.
  kDesert,  ///< A golden afternoon.
  kSnow,    ///< Mountains at dusk.
};

struct Palette {
  Sky sky;  ///< Its sun stands behind the left shoulder of someone who looks along +z.
  Color ground, groundPatch, path, rock, foliage, water;
};

const Palette& paletteOf(Land land);

inline constexpr Color kWood = rgb(0xb07a45), kPaleWood = rgb(0xd9ab6c), kDarkWood = rgb(0x6f4628);
inline constexpr Color kBark = rgb(0x7d5233), kStraw = rgb(0xecc257), kIron = rgb(0x474b57);
inline constexpr Color kStone = rgb(0xa9a8a6), kDarkStone = rgb(0x7d7f88), kPlaster = rgb(0xf8ecd2);
inline constexpr Color kSandstone = rgb(0xe9bf85), kAdobe = rgb(0xf2d3a2), kClay = rgb(0xcf7443);
inline constexpr Color kSnow = rgb(0xf4f7ff), kLeaf = rgb(0x5cb13a), kNeedles = rgb(0x2c7a55);
inline constexpr Color kCloth = rgb(0xfff6e3), kBrass = rgb(0xf5bd3a), kLamplight = rgb(0xffd579);
inline constexpr Color kPane = rgb(0x5d93bd), kGloom = rgb(0x3b2b26);

// Dyes and paints.
inline constexpr Color kScarlet = rgb(0xd9483b), kAzure = rgb(0x3b86d1), kSaffron = rgb(0xf7b52e);
inline constexpr Color kTeal = rgb(0x23aaa5), kPlum = rgb(0x9455b3), kMoss = rgb(0x4f9a48);
inline constexpr std::array kDyes{kScarlet, kAzure, kSaffron, kTeal, kPlum, kMoss};

/// The entry for a variant number, which may run past the end of the list.
template <class List>
auto cycled(const List& list, int variant) {
  return *(std::begin(list) + static_cast<unsigned>(variant) % std::size(list));
}

}  // namespace wf::art
