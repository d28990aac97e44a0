// The four dialogs with which the level controller ends a level.
#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/world.h"
#include "engine/services/preferences.h"
#include "engine/tween/tween.h"
#include "game/ads/ads_manager.h"
#include "game/frontend/prompts.h"
#include "game/level/game_controller.h"
#include "game/level/level_table.h"
#include "game/state/progress.h"

namespace wf {
namespace {

constexpr float kDialogSpeed = 6;

const ControlBlock kOnFootControls{.switched = {0, 5}};
const ControlBlock kWheelControls{
    .scaled = {1, 2, 3, 4},
    .switched = {GameController::kVehicleExtra, GameController::kFuelGauge}};

/// The run of `things` that rides on the vehicle in a level.
struct Load {
  int level, first, last;
};
// Both ends count: level 2 has entries 12 to 17, six bodies. In levels without a row,
// setLoadsFrozen acts on things[0] and cars[0] alone.
constexpr std::array kLoads{Load{2, 12, 17}, Load{5, 12, 17}, Load{6, 18, 23}, Load{7, 24, 26},
                            Load{8, 18, 23}, Load{9, 18, 23}, Load{10, 18, 23}};

void switchOffCutSceneCamera(int level) {
  if (level >= 1 && level <= 9) game().go_LevelCamera[level <= 5 ? level : 7]->setActive(false);
}

}  // namespace

void GameController::ShowLevelCompleteDialog() {
  // A win counts once, and neither after a loss nor when a button is already leading out of the
  // level. continuePlay has to clear b_IsGameOver before it calls here for that reason.
  if (win || leaving || game().b_IsGameOver) return;
  win = true;
  const int level = game().i_CurrentLevel;
  if (RateUs::instance) RateUs::instance->RateUsCounter();
  requestAd(adLocation::LevelComplete);
  switchOffCutSceneCamera(level);
  game().go_UiCamera->setActive(true);

  // A level is the last of its environment if the next one belongs to another; kLastTimedLevel
  // counts as an end whether or not another environment follows.
  const bool opensEnvironment = environmentOf(level + 1) != environmentOf(level);
  const bool endsEnvironment = opensEnvironment || level == kLastTimedLevel;
  if (opensEnvironment) {
    const std::string key = environmentKey(environmentOf(level + 1));
    // Written only over 0, so any other stored value survives.
    if (preferences().getInt(key) == 0) preferences().setInt(key, 1);
  }
  moveTo(namedObject(endsEnvironment ? "GameCompleteDialog" : "LevelCompleteDialog"),
         {.x = 0,
          .speed = kDialogSpeed,
          .ease = Ease::kInOutBounce,
          .onComplete = {object(), "LevelCompleteAds"}});
  // Past this point the next level is in the same environment, and its lock is taken off.
  if (endsEnvironment) return;
  BoolPrefs::SetBool(AppConstants::CHECK_LEVEL_LOCKED(level + 1), false);
  logDebug("{}", level);
}

void GameController::ShowTimeOver() {
  takeAway(controls, kMainControls);
  showFailure("TimeOverDialog");
}

void GameController::ShowLevelOverDialog() {
  takeAway(controls, kMainControls);
  showFailure("LevelOverDialog");
}

// Hides the controls of the present stage. On the second one the vehicle and its load also freeze,
// so that a continued ride goes on from where it failed; continuePlay releases them.
void GameController::ShowGameOverDialog() {
  if (game().i == kFirstControls) takeAway(controls, kOnFootControls);
  if (game().i == kSecondControls) {
    map->setActive(false);
    setLoadsFrozen(true);
    takeAway(controls, kWheelControls);
  }
  showFailure("GameOverDialog");
}

void GameController::showFailure(std::string_view dialog) {
  if (leaving) return;
  namedObject("TimerText").get<AudioSource>().stop();
  setHudShown(false);
  requestAd(adLocation::LevelFail);
  moveTo(namedObject(dialog), {.y = 0,
                               .speed = kDialogSpeed,
                               .ease = Ease::kOutBack,
                               .onComplete = {object(), "LevelFailAds"}});
}

// Called by name when the win dialog has settled. `adscheck` lets the sound be paused once, until
// continuePlay resets it.
void GameController::LevelCompleteAds() {
  // A quick player leaves before the dialog has settled; the next scene must not be silent.
  if (!leaving && !std::exchange(adscheck, true)) setAudioPaused(true);
}

// Remembers scale and visibility before hiding, for continuePlay to restore. A control already in
// `taken` is skipped: if a time over is followed by a game over, the second call would otherwise
// record the hidden state as the one to bring back.
void GameController::takeAway(const Refs<Object>& from, const ControlBlock& block) {
  for (const auto* entries : {&block.scaled, &block.pads, &block.switched}) {
    for (const int entry : *entries) {
      const Ref<Object> control = from[entry];
      if (std::ranges::count(taken, control, &TakenControl::object) > 0) continue;
      taken.push_back({control, control->localScale(), control->active()});
    }
  }
  setControlsShown(from, block, false);
}

void GameController::setLoadsFrozen(bool frozen) {
  const auto load = std::ranges::find(kLoads, game().i_CurrentLevel, &Load::level);
  if (load != kLoads.end()) {
    for (int entry = load->first; entry <= load->last; ++entry) {
      things[entry]->get<RigidBody>().setKinematic(frozen);
    }
  }
  things[0]->get<RigidBody>().setKinematic(frozen);
  cars[0]->get<RigidBody>().setKinematic(frozen);
}

}  // namespace wf
