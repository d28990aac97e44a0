/*
 * Settles whether a reported win or loss may open its dialog, by the flags in the shared game
 * state. Strict finishes, failures and whenInPlay() steps that meet a pause are handed to the
 * level controller's queue; the other finishes go ahead at once.
 */
#include "game/level/outcome.h"

#include "game/level/game_controller.h"

namespace wf {

void winWithBonus() {
  game().gamewin = true;
  game().timer += 5;
}

void finishLevel(Finish form) {
  GameManager& state = game();
  GameController& controller = levelController();
  if (form == Finish::kStrict) {
    controller.whenUnpaused(controller, [&] {
      if (state.gameover || state.time) return;
      state.gamewin = true;
      controller.ShowLevelCompleteDialog();
    });
    return;
  }

  if (state.gameover || state.time || state.pause) {
    // watchClock() sets this mark when the clock runs out after a win or a loss was flagged.
    if (state.check1 == kTimeOverClaimed) {
      if (form == Finish::kSetting) state.time = true;
      controller.ShowTimeOver();
      return;
    }
    state.check1 = kWinAnnounced;
  }
  if (form == Finish::kSetting) state.gamewin = true;
  controller.ShowLevelCompleteDialog();
}

void failLevel(Failure dialog, std::function<void()> raiseFlags) {
  GameController& controller = levelController();
  controller.whenUnpaused(controller, [&controller, dialog, raiseFlags] {
    // The flags are read when the step runs, so a win or a time over that is flagged during the
    // pause still counts.
    if (game().gamewin || game().time) return;
    if (raiseFlags) raiseFlags();
    dialog == Failure::kGameOver ? controller.ShowGameOverDialog()
                                 : controller.ShowLevelOverDialog();
  });
}

void whenInPlay(Component& owner, std::function<void()> step) {
  // The retry repeats both tests, since a step that has waited out a pause may still have to wait
  // for a Continue.
  const auto retry = [&owner, step] { whenInPlay(owner, step); };
  if (game().pause) return levelController().whenUnpaused(owner, retry);
  if (game().gameover || game().time) return levelController().whenContinued(owner, retry);
  step();
}

}  // namespace wf
