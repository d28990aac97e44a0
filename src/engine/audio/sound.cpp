/*
 * Makes the samples on another thread at the first request; later calls return the same future.
 */
#include "engine/audio/sound.h"

namespace wf {

const Sound::Samples& Sound::samples() const {
  if (!samples_.valid()) {
    samples_ = std::async(std::launch::async, [seconds = seconds_, recipe = recipe_] {
      // At least one sample, so that even a sound of no length has a peak to measure.
      std::vector<float> samples(std::max(1L, std::lround(seconds * kSampleRate)));
      recipe(samples);
      return samples;
    });
  }
  return samples_;
}

}  // namespace wf
