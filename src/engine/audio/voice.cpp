/*
 * Fills each block the device asks for, moving through the samples at the pace of the pitch and
 * leaving silence until they are ready.
 */
#include "engine/audio/voice.h"

#include "engine/core/maths.h"

namespace wf {
namespace {
// A full rise from 0 to 1 takes 4 ms, about 176 samples.
constexpr float kRampPerSample = 1 / (0.004f * kSampleRate);
}

void Voice::read(std::span<float> out) {
  std::ranges::fill(out, 0.f);
  if (samples_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;

  const std::vector<float>& samples = samples_.get();
  const double length = static_cast<double>(samples.size());
  // Read once, so that the whole block and the verdict at its end agree.
  const bool stopping = stopped;
  const bool silenced = stopping || held;
  const float target = silenced ? 0 : clamp01(volume);
  const double step = std::max(pitch.load(), 0.f);
  for (float& sample : out) {
    gain_ = moveToward(gain_, target, kRampPerSample);
    // A held voice stops advancing once it has faded, which is how it keeps its place.
    if (position_ >= length || (silenced && gain_ == 0)) break;
    const auto index = static_cast<std::size_t>(position_);
    const float next = index + 1 < samples.size() ? samples[index + 1] : loop_ ? samples[0] : 0;
    sample = gain_ * glm::mix(samples[index], next, position_ - static_cast<double>(index));
    position_ = loop_ ? std::fmod(position_ + step, length) : position_ + step;
  }
  finished_ = position_ >= length || (stopping && gain_ == 0);
}

}  // namespace wf
