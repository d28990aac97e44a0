// What each frame of a benchmark costs, as a player's machine would feel it.
#pragma once

#include <benchmark/benchmark.h>

#include <vector>

#include "drive/driver.h"

namespace wf {

/// Draws every frame that the driver runs while it lives, and times each one.
class FrameMeter {
 public:
  explicit FrameMeter(Driver& driver);
  ~FrameMeter();

  /// The median and 99th percentile frame, frames a second, processor time, triangles and peak
  /// memory.
  void report(benchmark::State& state) const;

 private:
  Driver& driver_;
  std::vector<double> simulation_, frame_, processor_, triangles_, drawCalls_;
  double wallBegan_ = 0, processorBegan_ = 0;
};

/// Milliseconds on a steady clock.
double wallMs();

}  // namespace wf
