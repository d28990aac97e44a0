/*
 * Makes each listed sound and measures its peak, loudness, offset and both ends.
 */
#include "content/sound/sounds.h"

#include <gmock/gmock.h>

#include "engine/audio/sound.h"

namespace wf {
namespace {

using namespace sounds;

TEST(Sounds, AreAudibleAndNeitherClipNorClick) {
  const struct {
    const char* name;
    SoundPtr sound;
    bool loops = false;
  } cases[] = {
      {"draw", draw()},           {"twang", twang()},
      {"whoosh", whoosh()},       {"thud", thud()},
      {"splat", splat()},         {"pop", pop()},
      {"blast", blast()},         {"yelp", yelp()},
      {"button", button()},       {"coin", coin()},
      {"beep", beep()},           {"win", win()},
      {"lose", lose()},           {"gun", gun()},
      {"missile", missile()},     {"crash", crash()},
      {"splash", splash()},       {"tick", tick(), true},
      {"engine", engine(), true}, {"hydraulics", hydraulics(), true},
      {"music", music(), true},
  };
  for (const auto& [name, sound, loops] : cases) {
    SCOPED_TRACE(name);
    // Waits until the sound has been made.
    const std::vector<float>& samples = sound->samples().get();
    double sum = 0, energy = 0;
    float peak = 0;
    for (float sample : samples) {
      sum += sample;
      energy += sample * sample;
      peak = std::max(peak, std::abs(sample));
    }
    EXPECT_LT(peak, 0.95f);
    // The root mean square takes in the whole length, so a brief peak in a long silence does not
    // pass for audible.
    EXPECT_GT(std::sqrt(energy / samples.size()), 0.02);
    EXPECT_NEAR(sum / samples.size(), 0, 0.02) << "an offset thumps when the sound stops";
    // A loop jumps from its last sample to its first, so these two must meet. Any other sound
    // comes out of silence and must begin near 0.
    EXPECT_NEAR(samples.front(), loops ? samples.back() : 0, 0.02f);
    // For a loop this is the same comparison again; for the rest it checks the fade to silence.
    EXPECT_NEAR(samples.back(), loops ? samples.front() : 0, 0.02f);
  }
}

}  // namespace
}  // namespace wf
