// One jointed figure, 1.8 high, in many outfits. Its joints are objects of these names:
//
//   body (at the feet) > hips > chest > head
//                                     > armL > forearmL > handL, and the same with R
//                             > thighL > shinL, and the same with R
//
// At rest the limbs hang straight down. A negative turn about x swings a limb forward; a positive
// turn about z swings it to the figure's right. Clips play on top of whatever pose has been set.
#pragma once

#include <vector>

#include "content/art/palette.h"
#include "engine/motion/animation.h"
#include "engine/render/mesh.h"

namespace wf::art {

enum class Hat {
  kNone,
  kStraw,
  kCap,
  kHeadscarf,
  kTurban,
  kFez,
  kBobble,
  kFur,
  kFeathered,
  kHelmet
};
enum class Hair { kShort, kLong, kBun, kBearded };
enum class Garment { kShirt, kDungarees, kDress, kRobe, kCoat, kTunic };

struct Outfit {
  Garment garment = Garment::kShirt;
  Color top = kAzure, bottom = kDarkWood;
  Hat hat = Hat::kNone;
  Color trim = kScarlet;  ///< Of the hat, the sash or the scarf.
  Hair hair = Hair::kShort;
  Color hairColor = rgb(0x5b3822);
  Color skin = rgb(0xf6c39a);
};

/// What people wear there; each variant differs.
Outfit outfitOf(Land land, int variant);
Outfit townOutfit(int variant);

inline constexpr float kHipHeight = 0.82f;
inline constexpr float kUpperArmLength = 0.28f, kForearmLength = 0.27f;

struct JointTurn {
  std::string_view joint;
  Vec3 euler;
};
using Pose = std::vector<JointTurn>;

/// Thighs level and hands out in front, as on a wheel. The seat lies 0.1 under the hips.
Pose seatedPose();

/// Adds the joints below `root`, and to `root` an Animation that plays "idle". Its other clips are
/// "walk", "run", "wave", "cheer", "Attack", "carry" and "carryWalk" (a tray held level, 1.15 up
/// and 0.45 ahead), "Backward" (falls on its back) and "Death" (crumples).
Animation& addFigure(Object& root, const Outfit& outfit, const Pose& pose = {});
/// The same figure as one rigid mesh, for riders and crowds. About 550 triangles.
MeshPtr figureMesh(const Outfit& outfit, const Pose& pose = {});

/// The clips that `addFigure` gives.
const std::vector<Clip>& figureClips();

}  // namespace wf::art
