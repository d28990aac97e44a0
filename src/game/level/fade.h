#pragma once

#include "engine/scene/object.h"

namespace wf {

/// The pace of a fade to black and back. Times are in seconds.
struct FadeStyle {
  float step;               ///< Opacity gained or lost at a time.
  float darkening;          ///< Between the steps toward black.
  float black;              ///< Held at black.
  float clearing;           ///< Between the steps back.
  bool pausesAudio = true;  ///< Else it resumes the audio.
};

inline constexpr FadeStyle kQuickFade{0.5f, 0.05f, 0.2f, 0.05f};
inline constexpr FadeStyle kSlowFade{0.1f, 0.15f, 1, 0.1f};

/// Base of the mission components that change over behind a fade to black.
class FadingMission : public Component {
 public:
  Ref<Object> fadeImg;  ///< A full-screen image, inactive between fades.

 protected:
  explicit FadingMission(FadeStyle style) : style(style) {}

  void startFade();
  /// The same, but only once a pause is over and a lost level has been continued.
  void startFadeInPlay();
  /// Lets the next fade run in full steps.
  void resetFade();
  /// Lifts the fade's audio pause, unless a dialog has come up meanwhile.
  static void restoreSound();

  virtual void atBlack() {}
  /// `firstFade` is true for the first fade to end in this level, whichever component ran it.
  virtual void atClear(bool /*firstFade*/) {}

 private:
  Routine fadeOut();
  Routine fadeIn();

  FadeStyle style;
  // Of the fades only the level's first resets these, so a later one cuts to black and back.
  float tranparancy = 0;   ///< The opacity reached on the way to black.
  float tranparancy1 = 1;  ///< The opacity reached on the way back.
};

}  // namespace wf
