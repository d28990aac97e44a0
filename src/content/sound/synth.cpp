/*
 * Turns a score into samples. effect() measures how long its notes last and hands over to loop(),
 * which wraps the score in a recipe for Sound to run later on another thread. The recipe adds the
 * notes into one buffer and then scales the whole, so a note's gain counts only relative to the
 * others.
 */
#include "content/sound/synth.h"

#include "engine/audio/sound.h"
#include "engine/core/random.h"

namespace wf::synth {
namespace {

constexpr int kCycleSamples = 4096;
using Cycle = std::array<float, kCycleSamples>;

Cycle cycleOf(std::initializer_list<float> overtones) {
  Cycle cycle{};
  for (int multiple = 1; float strength : overtones) {
    for (int i = 0; i < kCycleSamples; ++i) {
      cycle[i] += strength * std::sin(2 * kPi * static_cast<float>(multiple * i) / kCycleSamples);
    }
    ++multiple;
  }
  return cycle;
}

/// One cycle of each pitched timbre, by Timbre.
using Cycles = std::array<Cycle, 4>;
Cycles makeCycles() {
  return {cycleOf({1}), cycleOf({0.9f, 0.2f, 0.09f, 0.03f}),
          cycleOf({0.9f, 0, 0.28f, 0, 0.13f, 0, 0.05f}),
          cycleOf({0.6f, 0.33f, 0.22f, 0.15f, 0.1f, 0.07f, 0.05f, 0.03f, 0.02f})};
}

/// White noise through a two-pole filter, about equally loud at every pitch.
class NoiseBand {
 public:
  explicit NoiseBand(Random& random) : random_(random) {}

  float next(float cyclesPerSample) {
    // The cap, reached near 6300 Hz, keeps the feedback from growing without bound.
    const float step = std::min(2 * kPi * cyclesPerSample, 0.9f);
    low_ += step * band_;
    band_ += step * (random_.between(-1, 1) - low_ - band_);
    // A higher pitch lets through a wider band and so more power, which the root evens out.
    return band_ / std::sqrt(step);
  }

 private:
  Random& random_;
  float low_ = 0, band_ = 0;
};

float envelope(const Note& note, float time) {
  if (time < note.attack) return time / note.attack;
  // With a decay of 3, a note halfway down its fall is at 0.5 cubed, an eighth of its gain.
  return std::pow(clamp01((note.seconds - time) / (note.seconds - note.attack)), note.decay);
}

void add(const Note& note, const Cycles& cycles, Random& random, std::span<float> samples) {
  const long first = std::lround(note.at * kSampleRate);
  const long count = std::lround(note.seconds * kSampleRate);
  // The ratio between one sample's pitch and the next: 440 to 880 Hz over 8820 samples multiplies
  // by the 8820th root of 2.
  const double glide = note.glideTo > 0 ? std::pow(note.glideTo / note.hz, 1.0 / count) : 1;
  NoiseBand noise(random);
  // Phase counts cycles and is summed step by step, so a glide bends the pitch without a jump in
  // the wave.
  double step = note.hz / kSampleRate, phase = 0;
  for (long i = 0; i < count; ++i, phase += step, step *= glide) {
    const float wave = note.timbre == Timbre::kNoise
                           ? noise.next(static_cast<float>(step))
                           : cycles[static_cast<int>(note.timbre)]
                                   [static_cast<long>(phase * kCycleSamples) % kCycleSamples];
    // In a loop of one second, a note of 0.2 s begun at 0.9 s puts its last 0.1 s at the start.
    samples[(first + i) % samples.size()] +=
        wave * note.gain * envelope(note, static_cast<float>(i) / kSampleRate);
  }
}

}  // namespace

// Key 69 is 440 Hz and 12 keys double it, so key 60 gives about 261.6 Hz.
float pitchOf(int key) { return 440 * std::exp2(static_cast<float>(key - 69) / 12); }

SoundPtr loop(float peak, float seconds, Score score) {
  return std::make_shared<Sound>(seconds, [peak, score](std::span<float> samples) {
    static const Cycles cycles = makeCycles();
    // A fresh source with the default seed gives a score the same noise each time and shares no
    // state with other threads.
    Random random;
    for (const Note& note : score) add(note, cycles, random, samples);

    const auto [lowest, highest] = std::ranges::minmax(samples);
    for (float& sample : samples) sample *= peak / std::max(-lowest, highest);
  });
}

SoundPtr effect(float peak, Score score) {
  float seconds = 0;
  for (const Note& note : score) seconds = std::max(seconds, note.at + note.seconds);
  return loop(peak, seconds, std::move(score));
}

}  // namespace wf::synth
