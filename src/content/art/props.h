// The small things that stand about. Each call builds a new mesh.
#pragma once

#include "content/art/palette.h"
#include "engine/render/mesh.h"

namespace wf::art {

// Things to stand other things on, with the heights of their flat tops.
inline constexpr float kBarrelTop = 1, kCrateTop = 0.8f, kHayBaleTop = 0.6f, kTableTop = 0.85f;
inline constexpr float kStallTop = 0.95f, kCartTop = 0.85f, kBenchTop = 0.5f, kJettyTop = 0.5f;
MeshPtr barrel();                   ///< 0.85 across.
MeshPtr crate();                    ///< A cube.
MeshPtr hayBale();                  ///< 1.2 × 0.7.
MeshPtr table();                    ///< 2 × 0.9.
MeshPtr bench();                    ///< 1.8 × 0.45.
MeshPtr post(float height = 1.4f);  ///< Its top is 0.45 square.
MeshPtr cart();                     ///< Its bed is 1.4 × 2.2; the shafts point along +z.
MeshPtr jetty(float length = 6);    ///< 1.8 wide, from the origin along +z, on piles 2 deep.
/// 3 × 2 and 3 high. The counter runs along z = 0.55; unless `stocked`, it is bare.
MeshPtr marketStall(Color stripe, bool stocked = true);

inline constexpr float kFenceLength = 2.4f;
MeshPtr fence(Color color = kPaleWood);  ///< Posts and rails, 1.1 high, along x.

MeshPtr haystack();                       ///< 2.8 across, 2.6 high.
MeshPtr sack();                           ///< 0.75 high.
MeshPtr basket(Color produce);            ///< 0.7 across, heaped to 0.55.
MeshPtr clayPot(int variant = 0);         ///< 0.9 high.
MeshPtr rug(Color dye);                   ///< 1.6 × 2.4.
MeshPtr woodpile();                       ///< 1.5 × 1.2, 1 high.
MeshPtr scarecrow();                      ///< 2.3 high.
MeshPtr signpost();                       ///< 2.1 high.
MeshPtr fountain();                       ///< 4.4 across, 2.6 high; its rim is 0.6 up.
MeshPtr rowingBoat(Color hull = kAzure);  ///< 1.4 × 3.4, with its waterline at the origin.
MeshPtr lantern();                        ///< Hangs lit from a post 2.8 high.
MeshPtr banner(Color dye);                ///< Hangs from a pole 4.4 high.
/// A sagging string of pennants, `length` long in x, whose ends are level with the origin.
MeshPtr bunting(float length);
MeshPtr campfire();  ///< Logs in a ring of stones 1.5 across; addFire lights it.
MeshPtr sled();      ///< 0.8 × 1.8; its seat is 0.4 up.
MeshPtr snowman();   ///< 2 high; the top of its hat is flat.

}  // namespace wf::art
