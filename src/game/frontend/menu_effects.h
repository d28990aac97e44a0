// The small motions of the menus, and the music that plays on from scene to scene.
#pragma once

#include <string>

#include "engine/motion/animation.h"
#include "game/scenery/tween_loops.h"

namespace wf {

/// Breathes a little in width.
struct ArrowEffect : TweenLoop {
  ArrowEffect() : TweenLoop(scaleTo, shuttle(kAxisX, 0.98f, 0.1f)) {}
};

/// Pulses for attention from the moment it is switched on.
struct ScaleBtnEffect : TweenLoop {
  ScaleBtnEffect()
      : TweenLoop(
            scaleTo,
            {.to = Vec3(1.05f), .time = 0.5f, .ease = Ease::kInOutCubic, .loop = Loop::kPingPong}) {
  }
};

/// The spinner of a loading panel.
struct loadingrota : TweenLoop {
  loadingrota() : TweenLoop(rotateTo, spin(kAxisZ, -1080, 100)) {}
};

/// Marks a loading panel.
struct loading1 : Component {};

/// Nudges its object to and fro in the plane z = 0.
class Nudge : public Component {
 public:
  explicit Nudge(Vec2 way) : way_(way) {}

  void onStart() override;

 private:
  Vec2 way_;
};
struct DownArrowEffect : Nudge {
  DownArrowEffect() : Nudge({0, -0.2f}) {}
};
struct LeftArrowEffect : Nudge {
  LeftArrowEffect() : Nudge({0.2f, 0}) {}
};

/// Tilts its object and then turns it about z.
class TiltedTurn : public TweenLoop {
 public:
  TiltedTurn(float target, float speed, Loop loop)
      : TweenLoop(rotateTo, {.z = target, .speed = speed, .loop = loop, .space = Space::kWorld}) {}

  void onStart() override;
};
/// Rocks from side to side.
struct ButtonEffect : TiltedTurn {
  ButtonEffect() : TiltedTurn(-5, 45, Loop::kPingPong) {}
};
/// Turns slowly for some twelve minutes.
struct Rotation : TiltedTurn {
  Rotation() : TiltedTurn(-15000, 20, Loop::kNone) {}
};

/// Slows a run to a jog.
class animspeed : public Component {
 public:
  Ref<Animation> ani;

  void onStart() override { ani->setSpeed("run", 0.75f); }
};

/// Scrolls the texture of its mesh, and starts the particles "collision" and "partical1".
class bgScrollling : public Component {
 public:
  float speed = 0;  ///< In texture widths per second.

  void onStart() override;
  void onFrame() override;
  void onDisable() override;

 private:
  Vec2& offset() const;

  std::optional<Vec2> savedOffset;
};

/// Puts a body that has fallen out of the scene back where it began.
class restoreStone : public Component {
 public:
  void onStart() override { pos = object().position(); }
  void onFrame() override;

 private:
  Vec3 pos;          ///< Where it started.
  Vec3 instancePos;  ///< Where it is.
};

/// Turns its object once, after a short wait, and then removes itself.
class SlideEffect : public Component {
 public:
  static bool isSlideEffectDone() { return !service<Progress>().sliding; }

  /// `axis` is "x", "y" or "z".
  Routine slideEffect(float angle, float time, float speed, std::string axis);
  void rotateDone() { service<Progress>().sliding = false; }

  Handlers handlers() const override;

 private:
  struct Progress {
    bool sliding = false;
  };
};

/// Keeps the first object with the music alive for good; a later copy destroys itself.
class BgSoundController : public Component {
 public:
  static inline Ref<BgSoundController> instance;
  static Ref<BgSoundController> Instance() { return instance; }

  void onWake() override;
};

}  // namespace wf
