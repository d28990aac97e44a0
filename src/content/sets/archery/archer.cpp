#include "content/sets/archery/archer.h"

#include "content/art/fruit.h"
#include "content/sets/archery/archer_model.h"
#include "content/sound/sounds.h"
#include "engine/motion/animation.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "game/archery/spawner.h"

namespace wf::archery {
namespace {

namespace model = archer_model;

// All from the point between the shoulders, with z along the aim.
constexpr Vec3 kCameraPlace{1.22f, 0.86f, -3.3f};
constexpr Vec3 kLeftShoulder{0, -0.02f, 0.17f}, kRightShoulder{0.02f, -0.02f, -0.17f};
constexpr Vec3 kGrip{0.13f, 0.06f, 0.8f};
constexpr Vec3 kQuiverMouth{0.05f, 0.22f, -0.34f};
constexpr float kDrawLength = 0.6f;
constexpr float kArmLength = 0.4f;  ///< Of the upper arm, and of the forearm.
constexpr Vec3 kLowered{13, -20, -24}, kRaised{0, 0, -10};  ///< The bow's angles.

void stretch(Object& piece, Vec3 from, Vec3 to) {
  piece.setLocalPosition(from).setLocalRotation(lookRotation(to - from));
  piece.setLocalScale({1, 1, glm::distance(from, to)});
}

struct Arm {
  Ref<Object> upper, fore, hand;

  explicit Arm(Object& parent)
      : upper(addModel(parent, "UpperArm", model::upperArm())),
        fore(addModel(parent, "Forearm", model::forearm())),
        hand(addModel(parent, "Hand", model::fist())) {}

  /// Puts the hand at `target`, with the elbow bent toward `outward`.
  void reach(Vec3 shoulder, Vec3 target, Vec3 outward) const {
    const Vec3 half = (target - shoulder) / 2.f, along = directionOf(half);
    const float bulge = std::sqrt(std::max(kArmLength * kArmLength - glm::dot(half, half), 0.f));
    const Vec3 elbow =
        shoulder + half + directionOf(outward - along * glm::dot(outward, along)) * bulge;
    stretch(*upper, shoulder, elbow);
    stretch(*fore, elbow, target);
    hand->setLocalPosition(target).setLocalRotation(fore->localRotation());
  }
};

/// Poses the archer to match the bow: the stance follows the aim, the arms and string the draw.
class ArcherPose : public Component {
 public:
  ArcherPose(Bow& bow, Object& stance)
      : bow_(bow),
        stance_(stance),
        grip_(bow.pivot->addChild("Bow")),
        left_(*bow.pivot),
        right_(*bow.pivot) {
    for (int half = 0; half < 2; ++half) {
      Object& side = grip_->addChild("Half").setLocalEuler({0, 0, 180 * half});
      limbs_[half] = addModel(side, "Limb", model::limb());
      strings_[half] = addModel(side, "String", model::string());
    }
    bow.firePoint = grip_->addChild("FirePoint");
  }

  void onLateFrame() override {
    const float seconds = gameTime().delta;
    const float bend = glm::smoothstep(0.f, 1.f, bow_->bend());
    const bool busy = bow_->bend() > 0 || bow_->arrowInFlight();
    raised_ = glm::mix(raised_, busy ? 1.f : 0.f, smoothing(busy ? 16 : 3, seconds));
    fetching_ = glm::mix(fetching_, bow_->nocked() || bend > 0 ? 0.f : 1.f, smoothing(14, seconds));

    stance_->setLocalEuler({0, bow_->aim().x, 0});
    const Quat angles = fromEuler(glm::mix(kLowered, kRaised, raised_));
    grip_->setLocalPosition(angles * kGrip).setLocalRotation(angles);
    const Vec3 nock = bendBow(bend);
    bow_->firePoint->setLocalPosition(nock + kForward * art::kArrowLength);

    left_.reach(kLeftShoulder, angles * kGrip, {-1, -1, 0});
    right_.reach(kRightShoulder, glm::mix(angles * (kGrip + nock), kQuiverMouth, fetching_),
                 {1, 0.3f * bend - 0.2f, -1.5f * bend});
  }

 private:
  /// Returns where the arrow sits on the string, from the grip.
  Vec3 bendBow(float bend) const {
    const Quat flex = fromEuler({-15 * bend, 0, 0});
    const Vec3 nock{0, 0, model::kLimbTip.z - kDrawLength * bend};
    for (int half = 0; half < 2; ++half) {
      limbs_[half]->setLocalRotation(flex);
      stretch(*strings_[half], flex * model::kLimbTip, nock);
    }
    return nock;
  }

  Ref<Bow> bow_;
  Ref<Object> stance_, grip_;
  std::array<Ref<Object>, 2> limbs_, strings_;
  Arm left_, right_;
  float raised_ = 0;    ///< From the bow held low to the bow on its aim.
  float fetching_ = 0;  ///< From the hand on the string to the hand at the quiver.
};

/// The archer breathes, and the wind plays with the cape and the feather.
Clip idleClip(std::string name, float gust) {
  return {std::move(name),
          Playback::kLoop,
          {swingTrack("Shoulders", Channel::kMove, {}, {0, 0.012f, 0}, 3),
           swingTrack("Cape", Channel::kTurn, {}, Vec3(5, 0, -12) * gust, 3),
           swingTrack("Plume", Channel::kTurn, {}, Vec3(-9, 0, 8) * gust, 3)}};
}

}  // namespace

Bow& addArcher(Vec3 feet, Template arrow) {
  Object& player = makeObject("Player", feet).setTag("Player");
  player.add<AudioSource>(sounds::blast());
  RigidBody& body = player.add<RigidBody>().setKinematic(true);
  body.useGravity = false;

  Object& stance = addModel(player, "Stance", model::body());
  addModel(stance, "Cape", model::cape(), {-0.18f, 1.4f, 0});
  Object& pivot = player.addChild("Aim", kUp * model::kShoulderHeight);
  Object& shoulders = addModel(pivot, "Shoulders", model::shoulders());
  addModel(shoulders, "Plume", model::plume(), {0.15f, 0.41f, -0.04f}, {0, 10, -14});

  Bow& bow = player.add<Bow>();
  bow.pivot = pivot;
  bow.seat = kCameraPlace;
  bow.camera = pivot.addChild("M_Camera", kCameraPlace).add<Camera>();
  bow.camera->kind = "archer";
  bow.camera->subject = {player};
  bow.arrow = std::move(arrow);
  bow.drawSound = sounds::draw();
  bow.looseSound = sounds::twang();
  player.add<ArcherPose>(bow, stance);

  Archerycotrols& breeze = player.add<Archerycotrols>();
  breeze.Player = player;
  breeze.ani = player.add<Animation>().add(idleClip("Idle", 0.4f)).add(idleClip("Archery", 1));
  return bow;
}

}  // namespace wf::archery
