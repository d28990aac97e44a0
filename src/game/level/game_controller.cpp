/*
 * Refreshes the counters, the coin balance and the briefing's seconds on every frame, holds the
 * screen in landscape, and ends a timed level when its clock runs out. The handler table ties
 * names to the controller's methods. watchClock() and finishLevel() share `check1` to settle a win
 * and a time over that meet, and runAll() works through a queue of postponed steps.
 */
#include "game/level/game_controller.h"

#include "engine/core/display.h"
#include "engine/scene/world.h"
#include "game/state/progress.h"

namespace wf {

GameController& levelController() { return namedObject("GamePlay").get<GameController>(); }

Handlers GameController::handlers() const {
  using Self = GameController;
  static const Handler kTable[] = {
      {"okbtn", &Self::okbtn},
      {"checking", &Self::checking},
      {"indicat", &Self::indicat},
      {"ShowNewLevelInstructions", &Self::ShowNewLevelInstructions},
      {"controlSetting", &Self::controlSetting},
      {"LevelCompleteAds", &Self::LevelCompleteAds},
      {"LevelFailAds", &Self::LevelFailAds},
      {"PauseBtnUp", &Self::PauseBtnUp},
      {"ResumeBtnUp", &Self::ResumeBtnUp},
      {"EnableTimeScale", &Self::EnableTimeScale},
      {"DisableTimeScale", &Self::DisableTimeScale},
      {"times1", &Self::times1},
      {"times11", &Self::times11},
      {"NextLevelBtnUp", &Self::NextLevelBtnUp},
      {"NextBtnActive", &Self::NextBtnActive},
      {"ReplayBtnUp", &Self::ReplayBtnUp},
      {"MenuBtnUp", &Self::MenuBtnUp},
      {"unlock1", &Self::unlock1},
      {"afterover", &Self::afterover},
      {"aftertime", &Self::aftertime},
      {"conoff", &Self::conoff},
      {"timeing", &Self::timeing},
      {"videoad", &Self::videoad},
      {"FreeLevelUp", &Self::FreeLevelUp},
      {"rateus", &Self::rateus},
      {"connection", &Self::connection},
      {"camer", &Self::camer},
      {"camer11", &Self::camer},
      {"waitg", &Self::waitg},
      {"camercc", &Self::camercc},
      {"resetcar", &Self::resetcar},
      // A scene may bind these; they have no effect.
      {"camController", &Self::ignore},
      {"hideControls", &Self::ignore},
      {"overad", &Self::ignore},
      {"wait", &Self::ignore},
  };
  return kTable;
}

void GameController::onFrame() {
  const GameManager& state = game();
  const auto show = [](Ref<Text> label, int number) { label->setText(std::to_string(number)); };
  show(text1, state.totalwatermelon);
  show(texs[kPineapples], state.totalpineapple);
  show(texs[kArrows], state.arrowcount);
  texs[kBriefSeconds]->setText(fmt::format("{:.7g} sec", state.timer));
  show(texs[kBriefMelons], state.totalwatermelon);
  show(texs[kBriefPineapples], state.totalpineapple);
  show(texs[kBriefArrows], state.arrowcount);
  show(tex2, coins());

  display().orientation = Orientation::kLandscapeLeft;
  if (state.i_CurrentLevel >= 1 && !state.isEndless()) watchClock();
}

void GameController::watchClock() {
  GameManager& state = game();
  // A clock that jumped past zero has stopped itself, but the player still needs the dialog.
  const bool overran = state.b_IsGameOver && !state.time && !state.pause;
  // A running clock counts as run out below 1, not at 0: with 0.9 left the method goes on, with
  // exactly 1 it returns.
  if (!overran && (state.timer >= 1 || !state.b_IsTimeEnable)) return;
  state.blink = false;
  // With the clock stopped, the test above returns on the following frames, so a pause queues the
  // postponed step once and not on every frame.
  state.b_IsTimeEnable = false;
  if (win || leaving) return;

  if (state.pause) {
    logDebug("time1");
    whenUnpaused(*this, [this] {
      // The clock was stopped above, so without this the repeated call could return at its first
      // test and the time over would be lost.
      game().b_IsTimeEnable = true;
      watchClock();
    });
    return;
  }

  logDebug("time2");
  state.time = true;
  ShowTimeOver();
  if (!state.gamewin && !state.gameover) {
    logDebug("time");
  } else if (state.check1 != kWinAnnounced) {
    logDebug("time1");
    // finishLevel() looks for this mark and then shows the time over in place of the
    // level-complete dialog.
    state.check1 = kTimeOverClaimed;
  } else {
    return;
  }
  ShowTimeOver();
}

void GameController::runAll(std::vector<PendingStep>& steps) {
  // The queue is emptied before its steps run, because a step may queue itself again, as the
  // retries of whenInPlay() do. Such a step lands in the fresh list and waits for the next call.
  for (const auto& [owner, step] : std::exchange(steps, {})) {
    if (owner) owner->guarded(step);
  }
}

}  // namespace wf
