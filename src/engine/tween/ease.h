#pragma once

namespace wf {

enum class Ease {
  kLinear,
  kInCubic,
  kInBounce,
  kOutBounce,
  kOutSine,
  kOutBack,
  kOutElastic,
  kInOutQuad,
  kInOutCubic,
  kInOutBounce,
};

/// How far along a motion is after the fraction `t` of its time: 0 at 0 and 1 at 1.
float eased(Ease ease, float t);

}  // namespace wf
