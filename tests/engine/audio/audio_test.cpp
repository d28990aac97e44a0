/*
 * Tests sound at three depths: sources in a running world, a voice read sample by sample, and the
 * speaker with a driver chosen through SDL's environment variable.
 */
#include <cstdlib>
#include <thread>

#include "engine/audio/audio_source.h"
#include "engine/audio/speaker.h"
#include "engine/audio/voice.h"
#include "support/engine_test.h"

namespace wf {
namespace {

/// A constant level of 1, in which any step shows.
SoundPtr level(float seconds) {
  auto sound =
      std::make_shared<Sound>(seconds, [](std::span<float> out) { std::ranges::fill(out, 1.f); });
  // Waits for the samples, so that a voice does not start on a sound still being made.
  sound->samples().wait();
  return sound;
}

using Audio = EngineTest;

TEST_F(Audio, AClipLastsItsLengthOfUnpausedRealTimeWithoutBeingMade) {
  auto& source = makeObject("Bell").add<AudioSource>(
      std::make_shared<Sound>(2, [](std::span<float>) { ADD_FAILURE() << "nobody can hear it"; }));
  // At this pitch two seconds last one. The 0.9 s before the pause and 0.2 s after it make 1.1;
  // the paused time and the slowed game clock must not matter.
  source.pitch = 2;
  source.play();
  gameTime().scale = 0.1f;
  runSeconds(0.9f);
  setAudioPaused(true);
  runSeconds(3);
  EXPECT_TRUE(source.isPlaying());
  setAudioPaused(false);
  runSeconds(0.2f);
  EXPECT_FALSE(source.isPlaying());
}

TEST_F(Audio, ALoopPlaysForAsLongAsItsObjectIsActive) {
  auto& source = makeObject("Motor").add<AudioSource>(level(0.1f));
  source.loop = source.playOnWake = true;
  runSeconds(1);
  EXPECT_TRUE(source.isPlaying());
  source.object().setActive(false);
  // On an inactive object this must do nothing; `playOnWake` starts the loop again below.
  source.play();
  EXPECT_FALSE(source.isPlaying());
  source.object().setActive(true);
  EXPECT_TRUE(source.isPlaying());
}

TEST_F(Audio, AVoiceRampsEveryChangeAndKeepsItsPlaceWhileHeld) {
  Voice voice(*level(1), false);
  voice.pitch = 2;
  float last = 0, largestStep = 0;
  const auto hear = [&](float seconds) {
    std::vector<float> samples(static_cast<std::size_t>(seconds * kSampleRate));
    voice.read(samples);
    // `last` outlives each call and begins at 0, so a jump at the start or between two reads
    // counts too.
    for (float sample : samples)
      largestStep = std::max(largestStep, std::abs(sample - std::exchange(last, sample)));
    return last;
  };
  EXPECT_EQ(hear(0.2f), 1);
  voice.held = true;
  EXPECT_EQ(hear(1), 0);
  voice.held = false;
  voice.volume = 0.5f;
  // At pitch 2 the sound lasts 0.5 s. So far 0.2 + 0.28 = 0.48 s have been heard, as the held
  // second uses none up; the next 0.03 s pass the end.
  EXPECT_EQ(hear(0.28f), 0.5f);
  EXPECT_LT(largestStep, 0.01f);
  EXPECT_FALSE(voice.finished());
  hear(0.03f);
  EXPECT_TRUE(voice.finished());
}

TEST_F(Audio, ADevicePlaysVoicesToTheirEndAndWithoutOneTheGameIsSilent) {
  setenv("SDL_AUDIODRIVER", "none-such", true);
  EXPECT_FALSE(speaker().open());
  EXPECT_FALSE(speaker().play(*level(0.01f), false, 1, 1));

  // SDL's dummy driver takes samples without any sound hardware.
  setenv("SDL_AUDIODRIVER", "dummy", true);
  ASSERT_TRUE(speaker().open());
  const auto voice = speaker().play(*level(0.01f), false, 1, 1);
  // The device plays in real time on its own thread, so this polls, giving up after some 10
  // seconds.
  for (int i = 0; i < 2000 && !voice->finished(); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  EXPECT_TRUE(voice->finished());
}

}  // namespace
}  // namespace wf
