// The theme: sixteen easy bars of flute over a harp and a bass.
#include "content/sound/sounds.h"
#include "content/sound/synth.h"

namespace wf::sounds {
namespace {

using namespace synth;

// Eight steps of 0.3125 seconds make a bar of 2.5 seconds.
constexpr int kStepsPerBar = 8;
constexpr float kStepSeconds = 0.3125f;
constexpr float kBarSeconds = kStepsPerBar * kStepSeconds;

/// Piano keys from the bass upward.
using Chord = std::array<int, 4>;
// The first key belongs to the bass and the other three to the harp.
constexpr Chord kC{48, 55, 60, 64}, kDm{50, 57, 62, 65}, kEm{52, 55, 59, 64};
constexpr Chord kF{41, 57, 60, 65}, kG{43, 55, 59, 62}, kAm{45, 57, 60, 64};

struct Bar {
  Chord chord;
  std::array<int, kStepsPerBar> tune;  ///< A key on each step; 0 lets the last one ring.
};

// A tune with fewer than eight entries would still compile, its missing steps filled with 0.
constexpr Bar kBars[] = {
    {kC, {76, 0, 79, 0, 76, 74, 72, 0}},  {kG, {74, 0, 0, 71, 67, 0, 0, 0}},
    {kAm, {72, 0, 76, 0, 81, 0, 79, 76}}, {kF, {77, 0, 0, 76, 72, 0, 0, 0}},
    {kC, {76, 0, 79, 0, 84, 0, 79, 0}},   {kF, {81, 0, 79, 77, 72, 0, 77, 0}},
    {kG, {79, 0, 74, 0, 71, 72, 74, 0}},  {kC, {72, 0, 0, 0, 0, 0, 0, 0}},
    {kF, {69, 0, 72, 0, 77, 0, 0, 76}},   {kEm, {76, 0, 0, 74, 71, 0, 0, 0}},
    {kDm, {69, 0, 74, 0, 77, 0, 76, 74}}, {kAm, {76, 0, 0, 0, 72, 0, 0, 0}},
    {kF, {72, 0, 77, 0, 81, 0, 0, 79}},   {kC, {79, 0, 76, 0, 72, 0, 76, 0}},
    {kDm, {77, 0, 0, 76, 74, 0, 69, 0}},  {kG, {71, 0, 0, 0, 74, 0, 0, 0}},
};

/// Which key of the chord the harp plucks on each step.
constexpr std::array<int, kStepsPerBar> kHarpPattern{1, 2, 3, 2, 1, 2, 3, 2};

Score compose() {
  Score score;
  // Takes the voice by value, so the constants below serve as patterns, with only pitch and time
  // filled in.
  const auto strike = [&](Note voice, int key, float at) {
    voice.hz = pitchOf(key);
    voice.at = at;
    score.push_back(voice);
  };
  constexpr Note kBass{
      .timbre = Timbre::kSoft, .seconds = 1.6f, .gain = 0.6f, .attack = 0.02f, .decay = 2};
  constexpr Note kHarp{.timbre = Timbre::kSoft, .seconds = 0.9f, .gain = 0.3f, .attack = 0.006f};
  constexpr Note kFlute{.timbre = Timbre::kSoft, .seconds = 1.1f, .gain = 0.6f, .attack = 0.035f};
  constexpr Note kEcho{.seconds = 1.1f, .gain = 0.12f, .attack = 0.06f};

  // `at` runs on through all the bars. The step is 5/16 of a second, exact in binary, so the 128
  // additions reach 40 seconds without drift.
  for (float at = 0; const Bar& bar : kBars) {
    for (int step = 0; step < kStepsPerBar; ++step, at += kStepSeconds) {
      // Steps 0 and 4: two bass notes to a bar.
      if (step % 4 == 0) strike(kBass, bar.chord[0], at);
      strike(kHarp, bar.chord[kHarpPattern[step]], at);
      // A 0 silences only the flute and its echo; bass and harp have been struck by now.
      if (bar.tune[step] == 0) continue;
      strike(kFlute, bar.tune[step], at);
      // The echo comes one step late. The last bar has no tune after its fifth step, so its echo
      // still starts inside the loop.
      strike(kEcho, bar.tune[step], at + kStepSeconds);
    }
  }
  return score;
}

}  // namespace

SoundPtr music() {
  static const SoundPtr sound = loop(0.35f, std::size(kBars) * kBarSeconds, compose());
  return sound;
}

}  // namespace wf::sounds
