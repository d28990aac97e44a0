/*
 * Holds one set of colours and sky settings per land and hands it out by reference. The table is
 * built at the first call and then stays unchanged until the program ends, so callers may keep the
 * reference.
 */
#include "content/art/palette.h"

namespace wf::art {

// Nothing is copied or computed per call, so it is cheap to ask again instead of storing a
// Palette.
const Palette& paletteOf(Land land) {
  // The entries follow the order of Land, and a new land needs its entry at the matching place.
  // The first has an empty `sky` and so takes every default that Sky declares; the other two
  // replace only the settings they name. A change to those defaults therefore shows in the farm's
  // whole sky, but in the others only where they are silent. Designated initialisers must keep the
  // order in which the fields are declared.
  static const std::array kPalettes{Palette{.sky = {},
                                            .ground = rgb(0x66ab42),
                                            .groundPatch = rgb(0x94c24c),
                                            .path = rgb(0xd8b77a),
                                            .rock = kStone,
                                            .foliage = kLeaf,
                                            .water = rgb(0x35a3d4)},
                                    Palette{.sky = {.zenith = rgb(0x3f97d8),
                                                    .horizon = rgb(0xffe2b4),
                                                    .cloud = rgb(0xfff6e0),
                                                    .cloudCover = 0.3f,
                                                    .sunlight = rgb(0xffd596),
                                                    .sunAngles = {32, 58, 0},
                                                    .skyLight = rgb(0xa9a6c4),
                                                    .groundLight = rgb(0xd2a67e),
                                                    .fogStart = 35,
                                                    .fogEnd = 620},
                                            .ground = rgb(0xe6b86e),
                                            .groundPatch = rgb(0xf0cd89),
                                            .path = rgb(0xcf9a5c),
                                            .rock = rgb(0xcf7d4b),
                                            .foliage = rgb(0x5ba344),
                                            .water = rgb(0x22b5c2)},
                                    Palette{.sky = {.zenith = rgb(0x41559f),
                                                    .horizon = rgb(0xf7c1b0),
                                                    .cloud = rgb(0xffcfbc),
                                                    .cloudCover = 0.4f,
                                                    .sunlight = rgb(0xffc88c),
                                                    .sunAngles = {25, 58, 0},
                                                    .skyLight = rgb(0xa0b2e2),
                                                    .groundLight = rgb(0xaea2c6),
                                                    .fogStart = 40,
                                                    .fogEnd = 760},
                                            .ground = kSnow,
                                            .groundPatch = rgb(0xdfe9fb),
                                            .path = rgb(0xc3c4dc),
                                            .rock = rgb(0x6c7aa0),
                                            .foliage = kNeedles,
                                            .water = rgb(0x93d2ee)}};
  // `at` throws for a value outside the table, where plain indexing would read past its end.
  return kPalettes.at(static_cast<std::size_t>(land));
}

}  // namespace wf::art
