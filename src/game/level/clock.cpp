/*
 * Advances the level time each frame, shows it as minutes and seconds, and ends a timed level when
 * it runs out. The parts share their state through game(): the `blink` flag set here keeps the
 * blinking routine alive, and b_IsTimeEnable lets other code halt the clock.
 */
#include "game/level/clock.h"

#include "engine/audio/audio_source.h"
#include "engine/tween/tween.h"
#include "game/state/game_manager.h"

namespace wf {
namespace {

constexpr float kWarningSeconds = 15;
constexpr float kPulseScale = 2.8f;
constexpr float kBlinkSeconds = 2;

Routine blinkEffect(Ref<Text> text, Ref<AudioSource> sound) {
  // Tested once per cycle of four seconds, so a cleared flag still lets the text finish on white.
  while (game().blink) {
    if (sound) sound->play();
    text->color = rgb(0xff0000);
    co_await afterSeconds(kBlinkSeconds);
    text->color = kWhite;
    co_await afterSeconds(kBlinkSeconds);
  }
}

std::string twoDigits(float number) {
  return fmt::format("{}{:02.0f}", number < 0 ? "-" : "", std::abs(number));
}

}  // namespace

void TimeHandler::onFrame() {
  GameManager& state = game();
  if (!state.b_IsTimeEnable || state.b_IsGameOver) return;
  state.timer += state.isEndless() ? gameTime().delta : -gameTime().delta;
  state.f_Munites = std::floor(state.timer / 60);
  state.f_Seconds = std::floor(std::fmod(state.timer, 60.f));
  if (!state.isEndless()) watchCountdown();
  timer->setText(twoDigits(state.f_Munites) + ":" + twoDigits(state.f_Seconds));
}

void TimeHandler::watchCountdown() {
  GameManager& state = game();
  AudioSource& warning = timer->object().get<AudioSource>();
  // Floor rounds down: at -0.5 s both numbers are -1, while at exactly 0 both are 0 and play goes
  // on.
  if (state.f_Munites < 0 && state.f_Seconds < 0) {
    timer->object().get<Blinktext>().setEnabled(false);
    state.b_IsGameOver = state.gameover = true;
    state.b_IsTimeEnable = false;
  }

  // Also the way back: when extra time lifts 12 s to 22 s, the warning ends and `check` is
  // re-armed for the next one.
  if (state.timer >= kWarningSeconds) {
    state.blink = check = false;
    pauseTweens(*time);
    time->setLocalScale(kRestingScale);
    warning.stop();
    timer->color = kWhite;
  } else if (!check) {
    state.blink = check = true;
    resumeTweens(*time);
    scaleTo(
        *time,
        {.to = Vec3(kPulseScale), .time = 1, .ease = Ease::kOutElastic, .loop = Loop::kPingPong});
    run(blinkEffect(timer, warning));
  }
}

void Blinktext::onStart() { run(blinkEffect(object().get<Text>(), {})); }

}  // namespace wf
