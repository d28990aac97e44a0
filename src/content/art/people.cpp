/*
 * Builds a jointed figure from a table of bones, each with a function that draws its part around
 * its own joint. Two recursive walks start at the empty name and find children by their parent's
 * name. One makes an object and a mesh per bone, so that an Animation can move them; the other
 * draws all the parts into a single mesh. Both use the same offsets and pose turns, so the two
 * kinds of figure match.
 */
#include "content/art/people.h"

#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"

namespace wf::art {
namespace {

constexpr Color kShoe = rgb(0x4a3122), kFur = rgb(0xefe4d2);

// Relies on the order of Garment: robe, coat and tunic come last. A garment added after them
// counts as long-sleeved too.
bool longSleeved(const Outfit& it) { return it.garment >= Garment::kRobe; }

void hat(MeshBuilder& b, const Outfit& it) {
  // Kept in a variable so that the raised, tilted frame lasts to the end of the function; every
  // hat below is drawn in it.
  const auto crown = b.at({0, 0.33f, -0.01f}, {-7, 0, 0});
  const MeshBuilder::Outline dome{{0.215f, 0}, {0.19f, 0.11f}, {0.08f, 0.17f}};
  switch (it.hat) {
    case Hat::kNone:
      return;
    case Hat::kStraw:
      b.lathe({}, {{0.38f, 0}, {0.2f, 0.05f}, {0.15f, 0.2f}}, kStraw);
      return b.frustum({0, 0.04f, 0}, {0, 0.1f, 0}, 0.21f, 0.192f, it.trim);
    case Hat::kCap:
    case Hat::kHelmet:
      b.lathe({}, dome, it.trim);
      // A helmet gets a brim all round and leaves here; a cap goes on to its peak in front.
      if (it.hat == Hat::kHelmet) return b.cylinder({}, {0, 0.025f, 0}, 0.27f, it.trim);
      return b.box({0, 0.015f, 0.24f}, {0.24f, 0.03f, 0.16f}, shade(it.trim, 0.8f));
    case Hat::kHeadscarf:
      b.lathe({}, dome, it.trim);
      return b.block({0, -0.3f, -0.11f}, {0.42f, 0.33f, 0.24f}, it.trim, {0.9f, 0.8f});
    case Hat::kTurban:
      b.lathe({}, {{0.19f, -0.02f}, {0.26f, 0.07f}, {0.2f, 0.2f}, {0, 0.26f}},
              striped(it.trim, shade(it.trim, 0.9f)));
      return b.box({0, 0.09f, 0.24f}, {0.06f, 0.08f, 0.03f}, kBrass);
    case Hat::kFez:
      b.frustum({0, 0.06f, 0}, {0, 0.25f, 0}, 0.14f, 0.11f, it.trim);
      return b.cone({0.15f, 0.12f, 0}, {0.09f, 0.28f, 0}, 0.03f, kBrass, 3);
    case Hat::kBobble:
      b.lathe({}, {{0.21f, 0.04f}, {0.17f, 0.16f}, {0, 0.25f}}, it.trim);
      b.cylinder({0, -0.01f, 0}, {0, 0.06f, 0}, 0.225f, kFur);
      return b.ball({0, 0.28f, 0}, 0.07f, kFur);
    case Hat::kFur:
      b.lathe({}, {{0.22f, 0}, {0.245f, 0.14f}, {0.17f, 0.2f}}, kWood);
      return b.mirrored([&] { b.box({0.2f, -0.08f, -0.02f}, {0.06f, 0.2f, 0.17f}, kWood); });
    case Hat::kFeathered:
      // This hat takes the colour of the top, and the trim goes to the feather.
      b.at({}, {}, {1, 1, 1.3f})
          ->lathe({}, {{0.2f, 0}, {0.25f, 0.07f}, {0.18f, 0.07f}, {0, 0.27f}}, it.top, 6);
      return b.tube({{0.17f, 0.07f, 0.03f}, {0.22f, 0.24f, -0.1f}, {0.22f, 0.34f, -0.3f}},
                    {0.01f, 0.05f, 0}, it.trim, 3);
  }
}

void head(MeshBuilder& b, const Outfit& it) {
  b.bevelledBox({0, 0.2f, 0}, {0.34f, 0.36f, 0.32f}, 0.07f, it.skin);
  b.cone({0, 0.17f, 0.15f}, {0, 0.16f, 0.215f}, 0.04f, shade(it.skin, 0.93f), 4);
  const auto feature = [&](Vec2 at, Vec2 size, float z, Color color) {
    // The turn stands a flat patch upright to face forward. The face is at z = 0.16, so features
    // at 0.163 lie just in front of it, and the glint at 0.166 in front of the eye; at equal depth
    // they would flicker.
    b.at({at, z}, {90, 0, 0})->patch({}, size, color);
  };
  b.mirrored([&] {
    feature({0.072f, 0.225f}, {0.042f, 0.066f}, 0.163f, rgb(0x2a1f1c));
    feature({0.08f, 0.24f}, {0.015f, 0.02f}, 0.166f, kWhite);
    feature({0.08f, 0.155f}, {0.04f, 0.028f}, 0.163f, it.skin * rgb(0xffc4bd));
  });
  // The beard's front is at 0.18 and would hide the mouth, which moves out to 0.183.
  feature({0, 0.105f}, {0.08f, 0.02f}, it.hair == Hair::kBearded ? 0.183f : 0.163f, rgb(0xa3413a));

  // Under a hat the hair is half as high, so that it does not poke through.
  b.block({0, 0.3f, 0}, {0.37f, it.hat == Hat::kNone ? 0.12f : 0.06f, 0.35f}, it.hairColor,
          {0.78f, 0.78f});
  const float nape = it.hair == Hair::kLong ? -0.06f : 0.12f;
  // The height makes up for the lower start, so the top stays at 0.3: long hair is 0.36 high,
  // other hair 0.18.
  b.block({0, nape, -0.1f}, {0.365f, 0.3f - nape, 0.16f}, it.hairColor);
  if (it.hair == Hair::kBun) b.ball({0, 0.43f, -0.12f}, 0.1f, it.hairColor);
  if (it.hair == Hair::kBearded)
    b.block({0, -0.04f, 0.1f}, {0.17f, 0.175f, 0.16f}, it.hairColor, {2, 1});
  hat(b, it);
}

void chest(MeshBuilder& b, const Outfit& it) {
  b.at({}, {}, {1, 1, 0.66f})
      ->lathe({}, {{0.2f, -0.04f}, {0.245f, 0.33f}, {0.2f, 0.43f}, {0.07f, 0.47f}}, it.top);
  if (it.garment == Garment::kDungarees) {
    b.block({0, -0.02f, 0}, {0.23f, 0.26f, 0.31f}, it.bottom);
    b.mirrored([&] { b.block({0.09f, 0.2f, 0}, {0.05f, 0.26f, 0.32f}, it.bottom, {1, 0.85f}); });
  } else if (it.garment == Garment::kCoat) {
    b.cylinder({0, 0.41f, 0}, {0, 0.5f, 0}, 0.17f, it.trim, 6);
    b.box({0.08f, 0.3f, 0.155f}, {0.09f, 0.26f, 0.03f}, it.trim);
  } else {
    // Shirts and tunics get a belt in the colour of the shoes instead of a sash.
    const bool sashed = it.garment == Garment::kRobe || it.garment == Garment::kDress;
    b.at({}, {}, {1, 1, 0.68f})
        ->cylinder({0, -0.04f, 0}, {0, 0.04f, 0}, 0.22f, sashed ? it.trim : kShoe);
  }
}

void hips(MeshBuilder& b, const Outfit& it) {
  const auto skirt = [&](float length, float radius, Color color) {
    b.at({}, {}, {1, 1, 0.78f})
        ->lathe({}, {{radius, -length}, {0.19f, 0.08f}}, striped(color, shade(color, 0.93f)));
  };
  if (it.garment == Garment::kDress) return skirt(0.48f, 0.37f, it.bottom);
  if (it.garment == Garment::kRobe) return skirt(0.58f, 0.34f, it.top);
  // Dress and robe have returned by now, so this catches only the coat and the tunic.
  if (longSleeved(it)) return skirt(0.2f, 0.28f, it.top);
  b.box({0, -0.01f, 0}, {0.36f, 0.18f, 0.23f}, it.bottom);
}

// Hangs from the joint at the origin down to `-length`. The last point closes the top with a low
// cone, which fills the gap when the joint bends.
void limb(MeshBuilder& b, float length, float upper, float lower, Color color) {
  b.lathe({}, {{lower, -length}, {upper, 0}, {0, upper * 0.7f}}, color, 5);
}

void arm(MeshBuilder& b, const Outfit& it) { limb(b, kUpperArmLength, 0.082f, 0.068f, it.top); }

void forearm(MeshBuilder& b, const Outfit& it) {
  // The sleeve stops 0.04 short of the wrist, inside the ball of the hand, which has a radius of
  // 0.072.
  limb(b, kForearmLength - 0.04f, 0.065f, 0.052f, longSleeved(it) ? it.top : it.skin);
  b.ball({0, -kForearmLength, 0}, 0.072f, it.garment == Garment::kCoat ? it.trim : it.skin);
}

// The length must equal the offset of the shins in the bone table, or the knee comes apart.
void thigh(MeshBuilder& b, const Outfit& it) { limb(b, 0.38f, 0.105f, 0.085f, it.bottom); }

void shin(MeshBuilder& b, const Outfit& it) {
  limb(b, 0.31f, 0.085f, 0.07f, it.garment == Garment::kDress ? kCloth : it.bottom);
  // Puts the sole on the ground: 0.82 at the hips, less 0.05, 0.38 and 0.39, is 0. A change to any
  // of these lengths needs a change to another.
  b.block({0, -0.39f, 0.04f}, {0.15f, 0.11f, 0.26f}, kShoe, {0.85f, 0.72f});
}

// `offset` is measured in the parent's frame. Without a `shape` the bone is only a joint, as the
// body and the hands are.
struct Bone {
  std::string_view name, parent;
  Vec3 offset;
  void (*shape)(MeshBuilder&, const Outfit&) = nullptr;
};
constexpr std::array kBones{Bone{"body", "", {}},
                            Bone{"hips", "body", {0, kHipHeight, 0}, hips},
                            Bone{"chest", "hips", {0, 0.09f, 0}, chest},
                            Bone{"head", "chest", {0, 0.45f, 0}, head},
                            Bone{"armL", "chest", {-0.27f, 0.36f, 0}, arm},
                            Bone{"forearmL", "armL", {0, -kUpperArmLength, 0}, forearm},
                            Bone{"handL", "forearmL", {0, -kForearmLength, 0}},
                            Bone{"armR", "chest", {0.27f, 0.36f, 0}, arm},
                            Bone{"forearmR", "armR", {0, -kUpperArmLength, 0}, forearm},
                            Bone{"handR", "forearmR", {0, -kForearmLength, 0}},
                            Bone{"thighL", "hips", {-0.1f, -0.05f, 0}, thigh},
                            Bone{"shinL", "thighL", {0, -0.38f, 0}, shin},
                            Bone{"thighR", "hips", {0.1f, -0.05f, 0}, thigh},
                            Bone{"shinR", "thighR", {0, -0.38f, 0}, shin}};

// A bone the pose does not mention gets no turn. If a joint is listed twice the first entry
// counts, and a name that fits no bone is ignored.
Vec3 turnOf(const Bone& bone, const Pose& pose) {
  const auto match = std::ranges::find(pose, bone.name, &JointTurn::joint);
  return match == pose.end() ? Vec3() : match->euler;
}

void addBonesBelow(Object& parent, std::string_view name, const Outfit& outfit, const Pose& pose) {
  for (const Bone& bone : kBones) {
    if (bone.parent != name) continue;
    Object& joint = parent.addChild(bone.name, bone.offset).setLocalEuler(turnOf(bone, pose));
    if (bone.shape) {
      // A new builder per bone keeps each mesh in its own joint's frame, so turning the joint
      // turns the part.
      MeshBuilder b;
      bone.shape(b, outfit);
      joint.add<MeshRenderer>(b.build());
    }
    addBonesBelow(joint, bone.name, outfit, pose);
  }
}

void mergeBonesBelow(MeshBuilder& b, std::string_view name, const Outfit& outfit,
                     const Pose& pose) {
  for (const Bone& bone : kBones) {
    if (bone.parent != name) continue;
    // Lasts for one pass of the loop. Nested calls add their frames to it, and the next sibling
    // starts from the parent's frame again.
    const auto joint = b.at(bone.offset, turnOf(bone, pose));
    if (bone.shape) bone.shape(b, outfit);
    mergeBonesBelow(b, bone.name, outfit, pose);
  }
}

}  // namespace

Pose seatedPose() {
  // Turns add up along a limb: -85 and 75 leave the shins 10 degrees from upright, and -45 and -40
  // bring the forearms nearly level.
  return {{"thighL", {-85, -6, 0}}, {"shinL", {75, 0, 0}},    {"thighR", {-85, 6, 0}},
          {"shinR", {75, 0, 0}},    {"armL", {-45, 8, 0}},    {"forearmL", {-40, 0, 0}},
          {"armR", {-45, -8, 0}},   {"forearmR", {-40, 0, 0}}};
}

Animation& addFigure(Object& root, const Outfit& outfit, const Pose& pose) {
  // The pose is set on the joints here, before the animation starts to play.
  addBonesBelow(root, "", outfit, pose);
  Animation& animation = root.add<Animation>();
  for (const Clip& clip : figureClips()) animation.add(clip);
  // Where it stands decides where it begins, so that neighbours do not breathe in step.
  animation.play();
  // Place `root` before this call, because its position is read only once. At (2, 0, 1) the clip
  // starts at 5.7; `abs` keeps places on the negative side from giving a negative time.
  animation.seek(std::abs(glm::dot(root.position(), Vec3(1.7f, 0, 2.3f))));
  return animation;
}

// Takes the same outfit and pose as `addFigure`, but the joints are gone from the result, so the
// pose is final.
MeshPtr figureMesh(const Outfit& outfit, const Pose& pose) {
  MeshBuilder b;
  mergeBonesBelow(b, "", outfit, pose);
  return b.build();
}

}  // namespace wf::art
