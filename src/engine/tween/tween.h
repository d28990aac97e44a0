// Tweens move, turn or scale an object on game time, and hold while it is inactive:
//
//   moveTo(dialog, {.y = 0, .speed = 6, .ease = Ease::kOutBack, .onComplete = {object(), "done"}});
//
// A request identical to one that the object already has is dropped. A different one of the same
// kind takes over once its delay has passed.
#pragma once

#include <optional>
#include <string>

#include "engine/scene/object.h"
#include "engine/tween/ease.h"

namespace wf {

enum class Loop {
  kNone,
  kRepeat,    ///< Jumps back to the start after each pass.
  kPingPong,  ///< Plays every other pass backwards.
};

enum class Space { kLocal, kWorld };

/// A handler to call by name. A target without that handler ignores it.
struct Completion {
  Ref<Object> target;
  std::string handler;

  bool operator==(const Completion&) const = default;
};

struct Tween {
  std::optional<Vec3> to;        ///< The target on all three axes, or
  std::optional<float> x, y, z;  ///< on some of them; the others are left alone.
  float time = 0;                ///< Seconds for a pass. With no time and no speed it is instant.
  float speed = 0;               ///< Units or degrees per second, in place of `time`.
  float delay = 0;               ///< Seconds before every pass.
  Ease ease = Ease::kLinear;
  Loop loop = Loop::kNone;
  Space space = Space::kLocal;  ///< Scale is always local.
  Completion onComplete;        ///< Called at the end of every pass.

  bool operator==(const Tween&) const = default;
};

void moveTo(Object& object, const Tween& tween);
/// Starts from the reported Euler angles. A target over 180 degrees away comes one turn nearer.
void rotateTo(Object& object, const Tween& tween);
void scaleTo(Object& object, const Tween& tween);

/// These act on the tweens that the object has now.
void pauseTweens(Object& object);
void resumeTweens(Object& object);
void stopTweens(Object& object);
/// Gives the passes a new length, keeping the seconds already run.
void setTweenDuration(Object& object, float seconds);
bool isTweening(const Object& object);

}  // namespace wf
