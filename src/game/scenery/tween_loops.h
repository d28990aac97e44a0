// Scenery that gives its object one tween when it starts. A scene may pass its own values:
//
//   sails.add<TweenLoop>(rotateTo, spin(kAxisZ, 1080, 25));
//   target.add<TweenLoop>(moveTo, shuttle(kAxisX, 4, 1.5f));
#pragma once

#include "engine/tween/tween.h"

namespace wf {

/// moveTo, rotateTo or scaleTo.
using TweenKind = void (*)(Object&, const Tween&);

using TweenAxis = std::optional<float> Tween::*;
inline constexpr TweenAxis kAxisX = &Tween::x, kAxisY = &Tween::y, kAxisZ = &Tween::z;

/// One steady pass to `target` on a local axis.
Tween pass(TweenAxis axis, float target, float speed, float delay = 0);
/// The same over and over from the start. A rotation by two or more whole turns shows no jump.
Tween spin(TweenAxis axis, float target, float speed, Space space = Space::kLocal);
/// There and back for ever, resting `delay` seconds at each end.
Tween shuttle(TweenAxis axis, float target, float speed, float delay = 0);

/// Requests one tween at its start. The tween is the object's, and outlasts this component.
class TweenLoop : public Component {
 public:
  TweenLoop(TweenKind kind, Tween tween) : kind(kind), tween(std::move(tween)) {}

  TweenKind kind;
  Tween tween;

  void onStart() override { kind(object(), tween); }
};

/// Bobs its object to `height` and back, and holds it level but for a wobble of one degree.
class Bobber : public TweenLoop {
 public:
  Bobber(float height, float speed, float wobbleRate)
      : TweenLoop(moveTo, shuttle(kAxisY, height, speed)), wobbleRate_(wobbleRate) {}

  void onFrame() override;

 private:
  float wobbleRate_;  ///< In radians per second.
};

// clang-format off
struct LoopRotate    : TweenLoop { LoopRotate()    : TweenLoop(rotateTo, spin(kAxisZ, 1080, 5)) {} };
struct LoopRotateQel : TweenLoop { LoopRotateQel() : TweenLoop(rotateTo, spin(kAxisX, 1080, 5)) {} };
struct xroatation    : TweenLoop { xroatation()    : TweenLoop(rotateTo, spin(kAxisX, 10800, 10)) {} };
struct yroatation    : TweenLoop { yroatation()    : TweenLoop(rotateTo, spin(kAxisX, 10800, 500)) {} };
struct zroatation1   : TweenLoop { zroatation1()   : TweenLoop(rotateTo, spin(kAxisZ, 10800, 10)) {} };
struct zroatation2   : TweenLoop { zroatation2()   : TweenLoop(rotateTo, spin(kAxisZ, -1080, 50)) {} };
struct zroatation3   : TweenLoop { zroatation3()   : TweenLoop(rotateTo, spin(kAxisZ, 1080, 250)) {} };
struct moob          : TweenLoop { moob()          : TweenLoop(moveTo, spin(kAxisY, 4.3f, 0.25f)) {} };
struct move12        : TweenLoop { move12()        : TweenLoop(moveTo, spin(kAxisY, 30, 6)) {} };
struct updown1       : TweenLoop { updown1()       : TweenLoop(rotateTo, shuttle(kAxisX, 80, 30, 5)) {} };
struct container     : Bobber    { container()     : Bobber(3.7f, 0.25f, 7) {} };
struct moneybox      : Bobber    { moneybox()      : Bobber(-0.505f, 0.05f, 5) {} };
// clang-format on

/// Swells and shrinks elastically. It has nothing to do with the game's time scale.
struct timescale : TweenLoop {
  timescale()
      : TweenLoop(
            scaleTo,
            {.to = Vec3(2.9f), .time = 1, .ease = Ease::kOutElastic, .loop = Loop::kPingPong}) {}
};

}  // namespace wf
