/*
 * Computes the game's sound effects from short lists of notes, with no recordings. Each public
 * function builds its score on the first call, keeps the result in a static and hands out that
 * same sound afterwards. Sounds that go on, such as the engine, are made with loop() and a length
 * in seconds, the others with effect(). Notes without a start time begin together, so most scores
 * are layers and not tunes.
 */
#include "content/sound/sounds.h"

#include "content/sound/synth.h"

namespace wf::sounds {
namespace {

using namespace synth;
using enum Timbre;

/// `note` struck `count` times, `every` seconds apart, each `rise` times higher than the last.
Score repeated(Note note, int count, float every, float rise = 1) {
  // `note` is a copy that moves along as the loop runs, so the first strike is unchanged. Three
  // strikes from 1250 with a rise of 0.75 have 1250, 937.5 and about 703. Only `hz` is scaled: a
  // note with a `glideTo` keeps the same end pitch throughout. A count of 0 gives an empty score.
  Score score;
  for (int i = 0; i < count; ++i, note.at += every, note.hz *= rise) score.push_back(note);
  return score;
}

/// The keys one after another, the last one held.
Score jingle(Timbre timbre, std::initializer_list<int> keys, float every, float at = 0) {
  Score score;
  for (int key : keys) {
    // Each note lasts two and a half spacings and so rings into the next ones: 0.275 seconds at a
    // spacing of 0.11.
    score.push_back(
        {.timbre = timbre, .hz = pitchOf(key), .at = at, .seconds = every * 2.5f, .attack = 0.01f});
    at += every;
  }
  // Needs at least one key, as back() on an empty score is undefined.
  score.back().seconds = 0.9f;
  return score;
}

// Joins the lists without shifting any times, so both scores sound together and not one after the
// other.
Score operator+(Score score, const Score& more) {
  score.insert(score.end(), more.begin(), more.end());
  return score;
}

}  // namespace

// Sixteen pulses climb from 170 to about 306, each 4 per cent above the last. They last slightly
// longer than their spacing and so run together into a creak, while the noise swells for most of
// its length.
SoundPtr draw() {
  static const SoundPtr sound =
      effect(0.3f, repeated({.timbre = kBright, .hz = 170, .seconds = 0.035f}, 16, 0.03f, 1.04f) +
                       Score{{.timbre = kNoise,
                              .hz = 500,
                              .glideTo = 1500,
                              .seconds = 0.55f,
                              .gain = 0.4f,
                              .attack = 0.35f,
                              .decay = 1}});
  return sound;
}

// The 0.05 seconds of noise mark the release; the two sagging tones that start with it carry the
// sound on.
SoundPtr twang() {
  static const SoundPtr sound = effect(
      0.7f, {
                {.timbre = kBright, .hz = 215, .glideTo = 180, .seconds = 0.38f, .decay = 4},
                {.timbre = kSoft, .hz = 98, .glideTo = 88, .seconds = 0.3f, .gain = 0.7f},
                {.timbre = kNoise, .hz = 2600, .glideTo = 900, .seconds = 0.05f, .gain = 0.8f},
            });
  return sound;
}

// One band of noise, with an attack of 0.12 seconds so that it swells instead of striking.
SoundPtr whoosh() {
  static const SoundPtr sound = effect(0.4f, {
                                                 {.timbre = kNoise,
                                                  .hz = 2200,
                                                  .glideTo = 500,
                                                  .seconds = 0.5f,
                                                  .attack = 0.12f,
                                                  .decay = 2},
                                             });
  return sound;
}

// The bright layer starts late and ends at 0.24, after the low thump has gone at 0.16, which
// leaves a short tail.
SoundPtr thud() {
  static const SoundPtr sound = effect(
      0.75f, {
                 {.timbre = kSoft, .hz = 190, .glideTo = 65, .seconds = 0.16f},
                 {.timbre = kNoise, .hz = 900, .glideTo = 300, .seconds = 0.06f, .gain = 0.9f},
                 {.timbre = kBright,
                  .hz = 130,
                  .glideTo = 120,
                  .at = 0.02f,
                  .seconds = 0.22f,
                  .gain = 0.2f},
             });
  return sound;
}

// The two quiet tones that start late glide upward like drops. Both end by 0.21, still under the
// noise, which lasts 0.28.
SoundPtr splat() {
  static const SoundPtr sound = effect(
      0.8f,
      {
          {.timbre = kNoise, .hz = 2400, .glideTo = 350, .seconds = 0.28f},
          {.timbre = kPure, .hz = 260, .glideTo = 70, .seconds = 0.12f, .gain = 0.8f},
          {.timbre = kPure, .hz = 450, .glideTo = 900, .at = 0.09f, .seconds = 0.05f, .gain = 0.2f},
          {.timbre = kPure,
           .hz = 600,
           .glideTo = 1300,
           .at = 0.17f,
           .seconds = 0.04f,
           .gain = 0.12f},
      });
  return sound;
}

// With an attack of a thousandth of a second both layers start as a click, and it is over in 0.08.
SoundPtr pop() {
  static const SoundPtr sound = effect(
      0.75f, {
                 {.timbre = kNoise, .hz = 2200, .glideTo = 900, .seconds = 0.06f, .attack = 0.001f},
                 {.timbre = kPure, .hz = 760, .glideTo = 170, .seconds = 0.08f, .attack = 0.001f},
             });
  return sound;
}

// Three lengths overlap: a bright burst of 0.35 seconds, a falling tone of 0.8 and a rumble of
// 1.3, which has the highest gain and is left alone at the end.
SoundPtr blast() {
  static const SoundPtr sound =
      effect(0.9f, {
                       {.timbre = kNoise, .hz = 2500, .glideTo = 200, .seconds = 0.35f},
                       {.timbre = kNoise, .hz = 380, .glideTo = 50, .seconds = 1.3f, .gain = 1.3f},
                       {.timbre = kSoft, .hz = 110, .glideTo = 32, .seconds = 0.8f},
                   });
  return sound;
}

// The second tone takes over at 560, the pitch where the first one ends. It enters at 0.09 while
// the first lasts until 0.14, so the voice rises and falls without a break. Move one and the other
// must follow.
SoundPtr yelp() {
  static const SoundPtr sound = effect(0.6f, {
                                                 {.timbre = kBright,
                                                  .hz = 330,
                                                  .glideTo = 560,
                                                  .seconds = 0.14f,
                                                  .attack = 0.03f,
                                                  .decay = 0.6f},
                                                 {.timbre = kBright,
                                                  .hz = 560,
                                                  .glideTo = 270,
                                                  .at = 0.09f,
                                                  .seconds = 0.3f,
                                                  .attack = 0.04f,
                                                  .decay = 1.2f},
                                                 {.timbre = kNoise,
                                                  .hz = 1200,
                                                  .glideTo = 800,
                                                  .seconds = 0.3f,
                                                  .gain = 0.12f,
                                                  .attack = 0.03f},
                                             });
  return sound;
}

// The rise from 520 to 780 is a fifth; the brief noise adds the click.
SoundPtr button() {
  static const SoundPtr sound =
      effect(0.35f, {
                        {.timbre = kSoft, .hz = 520, .glideTo = 780, .seconds = 0.07f},
                        {.timbre = kNoise, .hz = 3000, .seconds = 0.015f, .gain = 0.25f},
                    });
  return sound;
}

// The second note enters at 0.07, before the first ends at 0.1. The faint third layer has twice
// its pitch, 2638 to 1319, and so brightens it without sounding like another note.
SoundPtr coin() {
  static const SoundPtr sound =
      effect(0.4f, {
                       {.timbre = kSoft, .hz = 988, .seconds = 0.1f, .decay = 1},
                       {.timbre = kSoft, .hz = 1319, .at = 0.07f, .seconds = 0.42f},
                       {.timbre = kPure, .hz = 2638, .at = 0.07f, .seconds = 0.25f, .gain = 0.2f},
                   });
  return sound;
}

// A single steady tone; with no glide the pitch holds.
SoundPtr beep() {
  static const SoundPtr sound = effect(
      0.3f, {
                {.timbre = kHollow, .hz = 1175, .seconds = 0.11f, .attack = 0.005f, .decay = 0.7f},
            });
  return sound;
}

// Both layers are gone within 0.14 seconds, so quick shots stay apart.
SoundPtr gun() {
  static const SoundPtr sound =
      effect(0.65f, {
                        {.timbre = kNoise,
                         .hz = 3000,
                         .glideTo = 500,
                         .seconds = 0.14f,
                         .attack = 0.001f,
                         .decay = 4},
                        {.timbre = kSoft, .hz = 210, .glideTo = 60, .seconds = 0.1f, .gain = 0.9f},
                    });
  return sound;
}

// A short thump at launch, then noise and a quiet tone that both climb. The noise lasts longest,
// 0.9 seconds against 0.7 and 0.2.
SoundPtr missile() {
  static const SoundPtr sound =
      effect(0.65f, {
                        {.timbre = kSoft, .hz = 150, .glideTo = 50, .seconds = 0.2f},
                        {.timbre = kNoise,
                         .hz = 500,
                         .glideTo = 2400,
                         .seconds = 0.9f,
                         .attack = 0.08f,
                         .decay = 2},
                        {.timbre = kBright,
                         .hz = 140,
                         .glideTo = 420,
                         .seconds = 0.7f,
                         .gain = 0.15f,
                         .attack = 0.05f},
                    });
  return sound;
}

// The hollow tones at 437 and 691 are in no simple ratio, so they clang like metal instead of
// forming a chord. The high noise starts at 0.1 and ends at 0.55, just after the main burst, like
// falling splinters.
SoundPtr crash() {
  static const SoundPtr sound = effect(
      0.85f, {
                 {.timbre = kNoise, .hz = 1800, .glideTo = 250, .seconds = 0.5f},
                 {.timbre = kSoft, .hz = 120, .glideTo = 45, .seconds = 0.25f},
                 {.timbre = kHollow, .hz = 437, .glideTo = 410, .seconds = 0.4f, .gain = 0.22f},
                 {.timbre = kHollow,
                  .hz = 691,
                  .glideTo = 655,
                  .at = 0.03f,
                  .seconds = 0.35f,
                  .gain = 0.16f},
                 {.timbre = kNoise, .hz = 5000, .at = 0.1f, .seconds = 0.45f, .gain = 0.25f},
             });
  return sound;
}

// The noise glides upward, unlike that of splat(), and lasts 0.8 seconds, long enough to cover the
// two late drops at 0.25 and 0.4.
SoundPtr splash() {
  static const SoundPtr sound = effect(
      0.6f,
      {
          {.timbre = kPure, .hz = 240, .glideTo = 80, .seconds = 0.15f, .gain = 0.6f},
          {.timbre = kNoise, .hz = 900, .glideTo = 3200, .seconds = 0.8f, .attack = 0.03f},
          {.timbre = kPure, .hz = 400, .glideTo = 950, .at = 0.25f, .seconds = 0.07f, .gain = 0.2f},
          {.timbre = kPure,
           .hz = 550,
           .glideTo = 1250,
           .at = 0.4f,
           .seconds = 0.06f,
           .gain = 0.12f},
      });
  return sound;
}

// One second holds two strikes, at 0 and 0.5, the second at three quarters of the pitch. Both are
// over by 0.55, so the loop closes in silence.
SoundPtr tick() {
  static const SoundPtr sound = loop(
      0.4f, 1,
      repeated({.timbre = kSoft, .hz = 1250, .seconds = 0.05f, .attack = 0.001f}, 2, 0.5f, 0.75f) +
          repeated({.timbre = kNoise, .hz = 3000, .seconds = 0.02f, .gain = 0.5f}, 2, 0.5f));
  return sound;
}

// The lower pair starts at 0.22 with a spacing of 0.22, so its keys fall together with the third
// and fifth of the upper run, at 0.22 and 0.44. Both last notes are held and end together.
SoundPtr win() {
  static const SoundPtr sound = effect(
      0.55f, jingle(kSoft, {67, 72, 76, 79, 84}, 0.11f) + jingle(kSoft, {60, 64}, 0.22f, 0.22f));
  return sound;
}

// The keys step downward every 0.2 seconds. The low pair enters at 0.2 and 0.6, under the second
// and fourth of them.
SoundPtr lose() {
  static const SoundPtr sound =
      effect(0.45f, jingle(kHollow, {67, 63, 62, 60}, 0.2f) + jingle(kSoft, {55, 48}, 0.4f, 0.2f));
  return sound;
}

SoundPtr engine() {
  // Forty firings a second, over a lumpier beat at half that rate.
  static const SoundPtr sound =
      loop(0.35f, 1,
           repeated({.timbre = kBright, .hz = 105, .glideTo = 75, .seconds = 0.04f, .decay = 2}, 40,
                    0.025f) +
               repeated({.timbre = kNoise, .hz = 420, .seconds = 0.03f, .gain = 0.4f}, 40, 0.025f) +
               repeated({.timbre = kSoft, .hz = 60, .seconds = 0.05f, .gain = 0.4f, .decay = 1}, 20,
                        0.05f));
  return sound;
}

SoundPtr hydraulics() {
  // Two swells, half a loop apart, add up to a steady level.
  const auto steady = [](Timbre timbre, float hz, float gain) {
    return repeated(
        {.timbre = timbre, .hz = hz, .seconds = 1, .gain = gain, .attack = 0.5f, .decay = 1}, 2,
        0.5f);
  };
  static const SoundPtr sound = loop(
      0.25f, 1, steady(kBright, 186, 1) + steady(kSoft, 376, 0.3f) + steady(kNoise, 2400, 0.3f));
  return sound;
}

}  // namespace wf::sounds
