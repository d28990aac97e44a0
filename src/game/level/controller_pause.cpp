// The pause dialog. Time is not stopped: the clock and the world run on behind it.
#include "engine/audio/audio_source.h"
#include "engine/scene/world.h"
#include "engine/tween/tween.h"
#include "engine/widgets/image.h"
#include "game/ads/ads_manager.h"
#include "game/level/game_controller.h"

namespace wf {

void GameController::PauseBtnUp() {
  // A level that is lost or being left cannot be paused.
  if (game().gameover || game().timeover || leaving) return;
  requestAd(adLocation::Pause);
  camRotation->get<Image>().setEnabled(false);
  game().pause = game().b_IsDialogOpened = true;
  setControlsShown(controls, kMainControls, false);
  setAudioPaused(true);
  setHudShown(false);
  moveTo(namedObject("PauseDialog"),
         {.y = 0, .speed = 6, .ease = Ease::kOutBack, .onComplete = {object(), "EnableTimeScale"}});
}

void GameController::ResumeBtnUp() {
  requestAd(adLocation::Resume);
  camRotation->get<Image>().setEnabled(true);
  game().pause = game().b_IsDialogOpened = false;
  setControlsShown(controls, kMainControls, true);
  setHudShown(true);
  moveTo(namedObject("PauseDialog"), {.y = 15, .speed = 3, .ease = Ease::kOutBack});
  DisableTimeScale();
  // Comes after `pause` is cleared, since a step that calls whenUnpaused should run at once
  // instead of queueing again.
  runAll(afterPause);
}

// Runs `step` at once in play; during a pause it is kept with its owner until ResumeBtnUp.
void GameController::whenUnpaused(Component& owner, std::function<void()> step) {
  if (game().pause) {
    afterPause.push_back({owner, std::move(step)});
  } else {
    step();
  }
}

// Runs when the pause dialog has settled, and touches the sound alone. By then a button may
// already be leading out of the level, and the sound must stay on.
void GameController::EnableTimeScale() {
  if (!leaving) setAudioPaused(true);
}

void GameController::DisableTimeScale() {
  setAudioPaused(false);
  gameTime().scale = 1;
}

// Unlike PauseBtnUp, this does stop time; DisableTimeScale starts it again.
void GameController::times1() {
  setAudioPaused(true);
  gameTime().scale = 0;
}

void GameController::times11() {
  DisableTimeScale();
  logDebug("okkk");
}

}  // namespace wf
