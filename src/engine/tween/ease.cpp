/*
 * Maps a fraction of time to a fraction of the way; the back and elastic curves pass 1 before they
 * settle.
 */
#include "engine/tween/ease.h"

#include <algorithm>

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/easing.hpp>

#include "engine/core/maths.h"

namespace wf {
namespace {

// GLM's elastic and bounce curves differ from Penner's, which the game's timings assume.

float elasticOut(float t) {
  constexpr float kPeriod = 0.3f;
  return std::exp2(-10 * t) * std::sin((t - kPeriod / 4) * 2 * kPi / kPeriod) + 1;
}

float bounceOut(float t) {
  const auto hop = [t](float middle, float depth) {
    return (2.75f * t - middle) * (2.75f * t - middle) + 1 - depth;
  };
  // Each parabola reaches 1 where the next begins, so the lowest is the current hop: at t = 0.5
  // the first two give 1.89 and 0.77.
  return std::min({hop(0, 1), hop(1.5f, 1 / 4.f), hop(2.25f, 1 / 16.f), hop(2.625f, 1 / 64.f)});
}

}  // namespace

float eased(Ease ease, float t) {
  // Makes the ends exact, as elasticOut(1) comes to about 1.0005.
  if (t <= 0 || t >= 1) return clamp01(t);
  switch (ease) {
    case Ease::kLinear:
      break;
    case Ease::kInCubic:
      return glm::cubicEaseIn(t);
    case Ease::kInBounce:
      return 1 - bounceOut(1 - t);
    case Ease::kOutBounce:
      return bounceOut(t);
    case Ease::kOutSine:
      return glm::sineEaseOut(t);
    case Ease::kOutBack:
      return glm::backEaseOut(t);
    case Ease::kOutElastic:
      return elasticOut(t);
    case Ease::kInOutQuad:
      return glm::quadraticEaseInOut(t);
    case Ease::kInOutCubic:
      return glm::cubicEaseInOut(t);
    case Ease::kInOutBounce:
      // Each half runs a whole bounce at double speed: t = 0.75 gives (1 + bounceOut(0.5)) / 2,
      // about 0.88.
      return t < 0.5f ? (1 - bounceOut(1 - 2 * t)) / 2 : (1 + bounceOut(2 * t - 1)) / 2;
  }
  return t;
}

}  // namespace wf
