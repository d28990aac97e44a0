#pragma once

#include <memory>

#include "engine/scene/component.h"

namespace wf {

class Sound;
class Voice;
using SoundPtr = std::shared_ptr<const Sound>;

/// Holds every source's clip where it is. It outlives scene changes.
void setAudioPaused(bool paused);
bool audioPaused();

/// Plays sounds on real time. What it reports is the same with and without a sound device.
class AudioSource : public Component {
 public:
  explicit AudioSource(SoundPtr clip = {}) : clip(std::move(clip)) {}

  SoundPtr clip;
  bool loop = false;
  bool playOnWake = false;    ///< Plays whenever it becomes live.
  bool ignoresPause = false;  ///< Its short sounds are heard during the pause too.
  float volume = 1;           ///< From 0 to 1; may change while it plays.
  float pitch = 1;            ///< The speed of playing; may change while it plays.

  /// Plays `clip` from its start, until it ends or this stops being live.
  void play();
  void stop();
  /// Whether `clip` has been started and has not ended; a paused one counts.
  bool isPlaying() const { return playing_; }
  /// Plays a short sound on top of `clip`. Once begun it rings out, whatever becomes of this
  /// source; during the pause it is not begun.
  void playOnce(const SoundPtr& sound, float loudness = 1);

  void onEnable() override;
  void onDisable() override { stop(); }
  void onLateFrame() override;

 private:
  bool canPlay() const;

  bool playing_ = false;
  float secondsLeft_ = 0;
  std::shared_ptr<Voice> voice_;  ///< Null when nothing can be heard.
};

}  // namespace wf
