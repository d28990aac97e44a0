// A small synthesiser: a sound is a score of overlapping notes.
#pragma once

#include <vector>

#include "engine/audio/audio_source.h"

namespace wf::synth {

enum class Timbre {
  kPure,
  kSoft,    ///< A few gentle overtones: flutes and mallets.
  kHollow,  ///< Odd overtones: beepers.
  kBright,  ///< Every overtone: strings, voices and motors.
  kNoise,   ///< A band of noise around the pitch.
};

struct Note {
  Timbre timbre = Timbre::kPure;
  float hz = 440;
  float glideTo = 0;  ///< The pitch at the end; 0 keeps it steady.
  float at = 0;       ///< When it begins.
  float seconds = 0.2f;
  float gain = 1;
  float attack = 0.003f;  ///< Seconds of rising from silence.
  float decay = 3;        ///< How it falls back: 1 is a straight line, more drops sooner.
};

using Score = std::vector<Note>;

/// The pitch of a piano key, where 60 is middle C.
float pitchOf(int key);

/// A sound that lasts as long as its notes, scaled so that its largest sample is `peak`.
SoundPtr effect(float peak, Score score);
/// A sound that repeats without a seam: notes that run past the end come round to the start.
SoundPtr loop(float peak, float seconds, Score score);

}  // namespace wf::synth
