/*
 * Fades a full-screen image to black and back in steps of opacity, as a chain of timed routines.
 * startFade() runs fadeOut(), which calls atBlack() and then awaits fadeIn(), which ends in
 * atClear(). The two opacity members keep their final values until resetFade(), while the flag
 * that marks the level's first fade lives in the shared game state.
 */
#include "game/level/fade.h"

#include "engine/audio/audio_source.h"
#include "engine/widgets/image.h"
#include "game/level/game_controller.h"

namespace wf {

void FadingMission::startFade() { run(fadeOut()); }

void FadingMission::startFadeInPlay() {
  const auto retry = [this] { startFadeInPlay(); };
  if (game().pause) return levelController().whenUnpaused(*this, retry);
  // The vehicle already stands frozen, so a fade dropped here would leave no way on.
  if (game().gameover || game().timeover) return levelController().whenContinued(*this, retry);
  startFade();
}

void FadingMission::resetFade() {
  tranparancy = 0;
  tranparancy1 = 1;
}

void FadingMission::restoreSound() {
  const GameManager& state = game();
  if (state.pause || state.time || state.gameover || levelController().completed()) return;
  setAudioPaused(false);
}

Routine FadingMission::fadeOut() {
  do {
    setAudioPaused(style.pausesAudio);
    fadeImg->setActive(true);
    co_await afterSeconds(style.darkening);
    // From 0 with kQuickFade this gives 0.5 and then 1. From a leftover 1 it gives 1.5, which
    // clamps to 1 and ends the loop after a single step.
    tranparancy += style.step;
    fadeImg->get<Image>().color.a = clamp01(tranparancy);
  } while (tranparancy < 1);
  co_await afterSeconds(style.black);
  atBlack();
  co_await fadeIn();
}

Routine FadingMission::fadeIn() {
  do {
    co_await afterSeconds(style.clearing);
    tranparancy1 -= style.step;
    fadeImg->get<Image>().color.a = clamp01(tranparancy1);
  } while (tranparancy1 > 0);
  const bool firstFade = !std::exchange(game().FadeProcess, true);
  if (firstFade) resetFade();
  fadeImg->setActive(false);
  atClear(firstFade);
}

}  // namespace wf
