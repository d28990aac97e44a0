#pragma once

#include <atomic>

#include "engine/audio/sound.h"

namespace wf {

/// One playing of a sound. The main thread steers it while the device's thread reads it.
class Voice {
 public:
  Voice(const Sound& sound, bool loop) : samples_(sound.samples()), loop_(loop) {}

  std::atomic<float> volume = 1;
  std::atomic<float> pitch = 1;
  std::atomic<bool> held = false;     ///< Fades out and keeps its place.
  std::atomic<bool> stopped = false;  ///< Fades out and finishes.

  /// Writes the next samples. Every change of loudness is a short ramp, because a step clicks.
  void read(std::span<float> out);
  bool finished() const { return finished_; }

 private:
  Sound::Samples samples_;
  bool loop_;
  double position_ = 0;
  float gain_ = 0;
  std::atomic<bool> finished_ = false;
};

}  // namespace wf
