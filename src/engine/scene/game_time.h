#pragma once

#include "engine/core/service.h"

namespace wf {

/// The clocks of the frame. Game time is real time multiplied by `scale`.
struct GameTime {
  float scale = 1;          ///< Below 1 is slow motion; 0 stands still.
  float fixedStep = 0.02f;  ///< Game seconds that one physics step covers.

  float delta = 0;      ///< Game seconds of this frame or, inside a physics step, of that step.
  float realDelta = 0;  ///< Real seconds of this frame.
  double now = 0;       ///< Game seconds since the engine started.
  double realNow = 0;   ///< Real seconds since the engine started.
  long frame = 0;
};

inline GameTime& gameTime() { return service<GameTime>(); }

/// Sums of frame times carry rounding; a moment this close counts as reached.
inline constexpr double kTimeTolerance = 1e-5;

}  // namespace wf
