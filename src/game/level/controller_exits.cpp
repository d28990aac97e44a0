// The buttons of the dialogs: out of the level, or back into it.
#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/world.h"
#include "engine/services/links.h"
#include "engine/tween/tween.h"
#include "engine/widgets/sprite.h"
#include "game/ads/ads_manager.h"
#include "game/level/game_controller.h"
#include "game/state/settings.h"

namespace wf {
namespace {

constexpr float kLoadingSeconds = 2;
constexpr float kContinueSeconds = 30;

const ControlBlock kVehicleControls{
    .scaled = {3, 4}, .pads = {1, 2}, .switched = {GameController::kFuelGauge}};

/// The `things` that appear, and the one that goes, when the player takes the vehicle.
struct Boarding {
  int level;
  std::array<int, 3> shown;
  int hidden;
};
// In level 2, for example, entries 2, 4 and 3 appear and entry 1 goes.
constexpr std::array kBoardings{Boarding{2, {2, 4, 3}, 1}, Boarding{6, {2, 5, 7}, 6},
                                Boarding{8, {2, 5, 11}, 10}, Boarding{9, {2, 5, 9}, 8}};

void slideAway(std::string_view dialog, Completion onComplete) {
  moveTo(namedObject(dialog),
         {.y = -15, .time = 0.25f, .ease = Ease::kOutBack, .onComplete = std::move(onComplete)});
}

}  // namespace

// `leaving` is shared by the next, replay and menu buttons: the first press wins and the others do
// nothing. The level number changes only in NextBtnActive, when the tween has ended.
void GameController::NextLevelBtnUp() {
  if (std::exchange(leaving, true)) return;
  moveTo(
      namedObject("LevelCompleteDialog"),
      {.x = 0, .speed = 3, .ease = Ease::kInOutBounce, .onComplete = {object(), "NextBtnActive"}});
  gameTime().scale = 1;
}

void GameController::NextBtnActive() {
  clearOutcome();
  gameover = false;
  game().nextlevel = true;
  // Raised before the loading wait, while the old level still runs behind the panel.
  ++game().i_CurrentLevel;
  OnLoading(kSelectionScene, kLoadingSeconds);
}

void GameController::ReplayBtnUp() {
  if (std::exchange(leaving, true)) return;
  clearOutcome();
  gameover = levelcomplet = false;
  game().check1 = kNothingClaimed;
  // i_CurrentLevel is untouched, so the same level starts again.
  loadScene(kGameplayScene);
}

void GameController::MenuBtnUp() {
  if (std::exchange(leaving, true)) return;
  clearOutcome();
  game().b_IsDialogOpened = false;
  OnLoading(kMenuScene, kLoadingSeconds);
}

void GameController::onDestroy() {
  // The level ran on behind the loading panel, and may have been won or lost there.
  if (leaving) clearOutcome();
}

// Resets what resetLevelState leaves alone. The flags live in game(), not in this component, so a
// loss or a win left standing would be met by the next scene.
void GameController::clearOutcome() {
  DisableTimeScale();
  GameManager& state = game();
  state.a = 1;
  state.i = kFirstControls;
  state.gameover = state.gamewin = state.pause = state.time = false;
  state.FadeProcess = state.b_IsTimeEnable = false;
}

void GameController::OnLoading(int SceneIndex, float WaitingTime) {
  run(LoadingWait(SceneIndex, WaitingTime));
}

Routine GameController::LoadingWait(int SceneIndex, float WaitingTime) {
  Loading->setActive(true);
  requestAd(adLocation::Loading);
  co_await afterSeconds(WaitingTime);
  loadScene(SceneIndex);
}

// Continues after a loss. When both flags are set, both dialogs slide away but only the game-over
// one names a handler that leads to continuePlay, so the clock gains its 30 seconds once.
void GameController::unlock1() {
  if (leaving) return;
  DisableTimeScale();
  const GameManager& state = game();
  if (state.gameover) slideAway("GameOverDialog", {object(), "afterover"});
  if (state.time) slideAway("TimeOverDialog", {object(), state.gameover ? "" : "aftertime"});
}

void GameController::afterover() { continuePlay(); }

void GameController::aftertime() {
  logDebug("a ya1");
  continuePlay();
}

// Undoes a failure in order: controls, vehicle, flags, clock, then the waiting steps. The flags
// must be cleared before those steps run, so that they find a level in play.
void GameController::continuePlay() {
  if (leaving) return;
  GameManager& state = game();
  adscheck = false;
  // Empties `taken` before restoring, so that the next failure records afresh; an empty reference
  // is skipped.
  for (const auto& [control, scale, active] : std::exchange(taken, {})) {
    if (control) control->setLocalScale(scale).setActive(active);
  }
  if (state.i == kFirstControls) controls[0]->setActive(true);
  if (state.i == kSecondControls) {
    showVehicleControls();
    setLoadsFrozen(false);
    state.fuelamount = 1;
    controls[kFuelBar]->get<Sprite>().clip = {};
  }
  setHudShown(true);

  state.check1 = kNothingClaimed;
  state.popcheck = state.point = 0;
  state.fuelend = state.gameover = state.time = state.b_IsGameOver = false;
  state.b_IsTimeEnable = true;
  // A clock that ran out near 0 now stands near 30, above the 15 s of the warning, which
  // TimeHandler then ends.
  state.timer += kContinueSeconds;
  runAll(afterContinue);
  // The time over had overtaken a win, which no mission would announce a second time.
  if (state.gamewin) {
    suspendPlay(controls, kMainControls);
    // Refused while b_IsGameOver is set, hence its place after the reset.
    ShowLevelCompleteDialog();
  }
}

// Holds `step` until continuePlay has put the level back in play; it is not run at once, even if
// nothing has failed.
void GameController::whenContinued(Component& owner, std::function<void()> step) {
  afterContinue.push_back({owner, std::move(step)});
}

void GameController::showVehicleControls() {
  setControlsShown(controls, kVehicleControls, true);
  map->setActive(true);
}

// Puts the player on the second controls: releases the vehicle and things[0], shows the driving
// controls and starts the clock. The swap of `things` applies just to levels with a row in
// kBoardings.
void GameController::conoff() {
  setAudioPaused(false);
  game().i = kSecondControls;
  cars[0]->get<RigidBody>().setKinematic(false);
  things[0]->get<RigidBody>().setKinematic(false);
  showVehicleControls();
  setHudShown(true);
  game().b_IsTimeEnable = true;

  const auto boarding = std::ranges::find(kBoardings, game().i_CurrentLevel, &Boarding::level);
  if (boarding == kBoardings.end()) return;
  for (const int entry : boarding->shown) things[entry]->setActive(true);
  things[boarding->hidden]->setActive(false);
}

void GameController::timeing() { game().timer += 10; }

void GameController::videoad() {
  // The refill counts on the second controls only.
  if (game().i == kSecondControls) game().fuelamount = 1;
}

void GameController::FreeLevelUp() {
  game().i_GameMode = kFreePlay;
  loadScene(kGameplayScene);
}

void GameController::rateus() { openLink(settings::kStoreLink); }

void GameController::connection() { connect->setActive(false); }

}  // namespace wf
