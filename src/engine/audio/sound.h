#pragma once

#include <functional>
#include <future>
#include <memory>
#include <span>
#include <vector>

namespace wf {

inline constexpr int kSampleRate = 44100;

/// Mono samples that never change. They are made on first use, so an unheard sound costs nothing.
class Sound {
 public:
  /// Fills silent samples. It runs on another thread, so it must keep away from the scene.
  using Recipe = std::function<void(std::span<float> samples)>;
  using Samples = std::shared_future<std::vector<float>>;

  Sound(float seconds, Recipe recipe) : seconds_(seconds), recipe_(std::move(recipe)) {}

  float seconds() const { return seconds_; }
  /// The first call starts making them in the background.
  const Samples& samples() const;

 private:
  float seconds_;
  Recipe recipe_;
  mutable Samples samples_;
};

}  // namespace wf
