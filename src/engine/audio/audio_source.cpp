/*
 * Keeps a countdown of the clip apart from the voice that makes it heard, so what isPlaying()
 * reports does not hang on a device. play() only marks the clip as started; onLateFrame() begins
 * the voice, steers it and runs the countdown.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/speaker.h"
#include "engine/audio/voice.h"
#include "engine/scene/object.h"

namespace wf {
namespace {
struct AudioPause {
  bool paused = false;
};
}  // namespace

void setAudioPaused(bool paused) { service<AudioPause>().paused = paused; }
bool audioPaused() { return service<AudioPause>().paused; }

void AudioSource::play() {
  stop();
  if (!clip || !canPlay()) return;
  playing_ = true;
  secondsLeft_ = clip->seconds();
}

void AudioSource::stop() {
  playing_ = false;
  // The voice is let go at once but fades out by itself on its channel.
  if (voice_) std::exchange(voice_, nullptr)->stopped = true;
}

void AudioSource::playOnce(const SoundPtr& sound, float loudness) {
  if (audioPaused() && !ignoresPause) return;
  if (sound && canPlay()) speaker().play(*sound, false, volume * loudness, pitch);
}

void AudioSource::onEnable() {
  if (playOnWake) play();
}

void AudioSource::onLateFrame() {
  if (voice_) {
    voice_->volume = volume;
    voice_->pitch = pitch;
    voice_->held = audioPaused();
    // A clip that has run out rings on for as long as the device lags behind the frame.
    if (voice_->finished() && !playing_) voice_.reset();
  }
  if (!playing_ || audioPaused()) return;
  // Tried again each frame while no voice could be had. A finished voice is kept as long as
  // playing_ holds, or the clip would start over here.
  if (!voice_ && clip) voice_ = speaker().play(*clip, loop, volume, pitch);
  secondsLeft_ -= gameTime().realDelta * pitch;
  playing_ = loop || secondsLeft_ > 0;
}

bool AudioSource::canPlay() const { return enabled() && object().activeInScene(); }

}  // namespace wf
