// The level controller from the scene's start to the running clock.
#include "engine/audio/audio_source.h"
#include "engine/core/display.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/world.h"
#include "game/ads/ads_manager.h"
#include "game/level/game_controller.h"
#include "game/level/level_table.h"

namespace wf {
namespace {

// About 33 physics steps a second.
constexpr float kPhysicsStep = 0.03f;
constexpr int kArrowCounter = 2;  ///< Entry of `controls`.
constexpr int kLastChainedLevel = 10;

/// Endless levels have no targets to count.
const ControlBlock kEndlessControls{.scaled = {0, 1}, .switched = {kArrowCounter, 5}};

/// The outcome flags are left alone: the buttons that leave a level clear those.
void resetLevelState(GameManager& state) {
  // game() outlasts the scene, so values of the level before would otherwise carry over.
  state.nextlevel = state.backlevel = false;
  state.timok = state.blink = false;
  state.popcheck = 0;
  state.check1 = kNothingClaimed;
  state.firsttimetag = state.firsttimead = true;

  state.arrowrot = false;
  state.arrowcount = state.pineapple = state.watermelon = 0;

  state.i = kFirstControls;
  state.count = state.indicate = 1;
  state.fuelamount = state.playerhealth = state.barfilling = 1;
  state.lives = 3;
  state.fuelend = state.pointstop = state.checkcount = state.up = state.down = false;
  state.atmcardenter = state.amountcompare = state.pincodeaccept = false;
  state.point = state.cashcount = state.cashamount = state.totalcash = 0;
  state.amountcount = state.pincode = state.rings_collected = state.cars = 0;
  state.Gera = state.i_AcceleratorValue = 0;
  state.b_GearBoxFlag1 = state.b_GearBoxFlag2 = state.b_HeadLightStatus = false;

  state.totalenemy = 4;
  state.shoot = state.missile = state.enemy = 0;
  state.fireempty = state.missempty = state.shootcheck = state.falling = false;
}

}  // namespace

// The order matters: resetLevelState zeroes arrowcount, which the set-ups then fill, and GetLevels
// must find the roots and cameras that SetLevels hides.
void GameController::onStart() {
  GameManager& state = game();
  requestAd(adLocation::GamePlay);
  resetLevelState(state);
  setAudioPaused(false);
  GetLevels();

  // kBalloonMode gets this layout whatever isEndless() says; kChallengeMode needs an endless game.
  if ((state.isEndless() && state.mode == kChallengeMode) || state.mode == kBalloonMode) {
    setUpEndless();
  }
  if (!state.isEndless()) setUpTimed();

  // This also stops the clock of an endless level again; its watcher restarts it.
  state.b_IsDialogOpened = state.b_IsTimeEnable = state.b_IsGameOver = false;
  SetLevels();
  // Lets the next OnStartLevel do its full start again.
  start = false;
  gameTime().fixedStep = kPhysicsStep;
  // Half the width less 200: a display 1920 wide gives 760.
  guiWidth = static_cast<float>(display().size.x / 2 - 200);
}

void GameController::setUpEndless() {
  GameManager& state = game();
  const EndlessLevel* row = endlessLevel(state.environment);
  if (!row) return;
  if (state.environment == 1) logDebug("kk");
  state.timer = 0;
  state.arrowcount = kEndlessArrows;
  position->setLocalPosition(row->spawn);
  // Environments count from 1 and skyboxes from 0: environment 2 takes skyboxes[1].
  setSky(skyboxes[state.environment - 1]);
  levels[row->content]->setActive(true);
  if (row->area) environment[*row->area]->setActive(true);
  storybg->setActive(false);
  // OnStartLevel skips the clock and the controls if this is still true.
  start = false;
  OnStartLevel();
}

void GameController::setUpTimed() {
  GameManager& state = game();
  // Set before the row is looked up, so a level without one still gets its sky.
  setSky(skyboxes[environmentOf(state.i_CurrentLevel) - 1]);
  const TimedLevel* row = timedLevel(state.i_CurrentLevel);
  if (!row) return;
  // Without a spawn point `position` stays where it is.
  if (row->spawn) position->setLocalPosition(*row->spawn);
  levels[row->content]->setActive(true);
  environment[row->area]->setActive(true);
  // Provisional: startingClock may replace it when the level starts.
  state.timer = row->clock;
  state.totalwatermelon = row->melons;
  state.totalpineapple = row->pineapples;
  state.arrowcount = row->arrows;
}

// Finds the scene's objects by name, so a rename in the scene cuts the link. Entry 3 holds
// "Level3", which lets a level number serve as the index; entry 0 is not filled.
void GameController::GetLevels() {
  GameManager& state = game();
  for (int level = 1; level <= kLevelSlots; ++level) {
    state.go_Level[level] = findObject(fmt::format("Level{}", level));
  }
  for (std::size_t camera = 1; camera < state.go_LevelCamera.size(); ++camera) {
    state.go_LevelCamera[camera] = findObject(fmt::format("CameraLevel{}", camera));
  }
  state.charCamera = findObject("M_Camera");
  state.go_SpeedText = findObject("BusSpeed");
  state.go_Mission = findObject("CurrentMission");
  state.go_MissionImage = findObject("BgMission");
  state.go_MainCamera = findObject("VehicleCamera");
  state.go_UiCamera = findObject("UiCamera");
  state.go_Timer = findObject("TimerBg");
}

void GameController::SetLevels() {
  // Skips entry 0, which GetLevels does not fill.
  for (Ref<Object> root : std::span(game().go_Level).subspan(1)) root->setActive(false);
  for (Ref<Object> camera : std::span(game().go_LevelCamera).subspan(1)) camera->setActive(false);
}

// Gives the HUD, the controls and the physics back in every mode, but starts the level only in
// kNormalPlay.
void GameController::okbtn() {
  setHudShown(true);
  setControlsShown(controls, kMainControls, true);
  temp->get<RigidBody>().setKinematic(false);
  if (game().i_GameMode != kNormalPlay) return;
  start = false;
  storybg->setActive(false);
  OnStartLevel();
}

// Modes other than kNormalPlay just have their clock hidden; the level is not started from here.
void GameController::checking() {
  if (game().i_GameMode != kNormalPlay) {
    game().go_Timer->setActive(false);
    return;
  }
  start = false;
  position->get<RigidBody>().setKinematic(false);
  OnStartLevel();
}

// Has a part that runs once and a part that repeats. While `start` is false it readies the
// controls and the clock, then sets `start`; later calls just switch on the root of a timed level.
// Callers that want a full start clear `start` first.
void GameController::OnStartLevel() {
  GameManager& state = game();
  const int level = state.i_CurrentLevel;
  if (!start) {
    if (state.isEndless()) {
      setHudShown(true);
      setControlsShown(controls, kEndlessControls, true);
      controls[kArrowCounter]->setLocalPosition({-2.8f, 0.65f, 1});
      state.timok = true;
      temp->get<RigidBody>().setKinematic(false);
    }
    state.b_IsTimeEnable = true;
    // If startingClock has no value for the level, the time from the set-up stays.
    state.timer = startingClock(level).value_or(state.timer);
    state.b_IsDialogOpened = false;
    andHandBrake = false;
    start = true;
  }
  if (timedLevel(level)) state.go_Level[level]->setActive(true);
  if (level >= 18 && level <= kLevelSlots) logDebug("{}", level);
}

void GameController::indicat() { indicate->setActive(false); }

// Moves on without loading a scene: in level 4 the root Level4 goes, Level5 comes and
// i_CurrentLevel becomes 5. In level 10 the root goes and none follows, yet the number still rises
// to 11.
void GameController::ShowNewLevelInstructions() {
  GameManager& state = game();
  const int level = state.i_CurrentLevel;
  if (level >= 1 && level <= kLastChainedLevel) state.go_Level[level]->setActive(false);
  if (level >= 1 && level < kLastChainedLevel) state.go_Level[level + 1]->setActive(true);
  ++state.i_CurrentLevel;
}

// Only writes to the log; no state changes.
void GameController::controlSetting() {
  if (game().i_CurrentLevel == 4) logDebug("move to car >>");
  if (game().i_CurrentLevel == 5) logDebug("Camera Disable");
}

}  // namespace wf
