/*
 * Turns the vehicle's contact with mission colliders into the events of the cargo missions.
 * onTriggerEnter() finds a row in a table, and take() applies it: it marks the flag, removes
 * stops, adds seconds, acts on the vehicle and starts the sequel. A sequel is either a fade or a
 * call of wait(), which ends in finishLevel(). During a fade, atBlack() changes the view and the
 * controls, and atClear() may swap the vehicle for another body. The mission's phase travels
 * through all this in the shared `count`.
 */
#include "game/missions/cargo_triggers.h"

#include "engine/audio/audio_source.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/world.h"
#include "game/level/hud.h"
#include "game/level/outcome.h"
#include "game/state/game_manager.h"

namespace wf {
namespace {

/// What a trigger does to the vehicle.
enum Action {
  kHalt,             ///< Freezes it and hides the controls.
  kWin,              ///< The same, and wins.
  kWinInLastPhase,   ///< The same, and lets the end of the fade announce it.
  kHoldTruck,        ///< Freezes "Model_Truck".
  kHoldTruckAfresh,  ///< The same, for a fade in full steps.
  kCloseLevel,       ///< The same, and takes the mission root and the touch controls away.
  kFinishLine,
};

/// What follows.
enum Sequel { kGuardedFade, kFade, kFinishNow, kFinishSoon, kFinishLate };

constexpr int kLastReplayed = 5;
constexpr float kSoon = 0.5f, kLate = 6;

const ControlBlock kTouchControls{.scaled = {0, 1, 2, 3}};

void freeze(Object& vehicle) { vehicle.get<RigidBody>().setKinematic(true); }

}  // namespace

// One collider event: when it applies, what it changes at once and what comes after.
struct GameWin::Row {
  std::string_view name;
  int level;
  // Marks the row as taken in this component. Above level 5, rows of one level that share a flag
  // exclude each other: in level 8, "8complete" and "Collider4" both use `check3`, so taking one
  // closes the other.
  Flag flag;
  Action action;
  Sequel sequel;
  // Seconds added to the clock.
  float bonus = 0;
  std::vector<int> destroyed, destroyedInReplay;  ///< Entries of `stops`.
};

// The first match counts. The rows of levels 1 to 5 run at every entry; in the replay, which knows
// no names, they run once each.
const GameWin::Row GameWin::kRows[] = {
    {"1complete", 1, check, kHalt, kGuardedFade},
    {"2complete", 2, check1, kHalt, kGuardedFade, 0, {0}, {0}},
    {"21complete", 2, check, kWinInLastPhase, kGuardedFade, 5, {2}, {2}},
    {"3complete", 3, check2, kHalt, kGuardedFade, 0, {1, 3}, {1, 3}},
    {"31complete", 3, check1, kWin, kFinishSoon, 5},
    {"4complete", 4, check3, kWin, kFinishSoon, 5, {0}, {2}},
    {"5complete", 5, check, kHalt, kGuardedFade, 0, {0}, {1}},
    {"6complete", 6, check1, kHalt, kGuardedFade, 3},
    {"61complete", 6, check2, kWin, kGuardedFade, 5},
    {"7complete", 7, check2, kHalt, kGuardedFade, 3},
    {"71complete", 7, check1, kWin, kGuardedFade, 5},
    {"8complete", 8, check3, kHalt, kGuardedFade, 3},
    {"81complete", 8, check1, kWin, kGuardedFade, 5},
    {"9complete", 9, check2, kHalt, kGuardedFade, 3},
    {"91complete", 9, check1, kWin, kGuardedFade, 5},
    {"10complete", 10, check2, kHalt, kGuardedFade, 3},
    {"11complete", 10, check1, kWin, kGuardedFade, 5},
    {"12complete", 12, check3, kHalt, kFade},
    {"13complete", 12, check, kWin, kFinishNow, 3},
    {"Collider6", 6, check2, kHoldTruckAfresh, kFade},
    {"Finish Line", 7, check1, kFinishLine, kFinishLate, 6},
    {"Collider72", 7, check2, kCloseLevel, kFinishSoon},
    {"Collider4", 7, check, kHoldTruck, kFade},
    {"Collider1", 8, check1, kHoldTruck, kFade},
    {"Finish Line", 8, check2, kFinishLine, kFinishLate, 6},
    {"Collider4", 8, check3, kHoldTruckAfresh, kFade},
    {"Collider8", 8, check4, kHoldTruckAfresh, kFade},
};

LocalPose GameWin::machinePose(int level) {
  // Level 5 has a pose of its own; its replay, which lifterun() also sends here, gets the other
  // one.
  return level == 5 ? LocalPose{{-11, 11, -133.5f}, {-90, 0, -90}}
                    : LocalPose{{-30.7f, 11, -148.7f}, {-90, 180, -180}};
}

Handlers GameWin::handlers() const {
  static const Handler kTable[] = {{"hide1", &GameWin::hide1},
                                   {"animation", &GameWin::animation},
                                   {"unhide1", &GameWin::unhide1},
                                   {"liftin", &GameWin::liftin}};
  return kTable;
}

void GameWin::onTriggerEnter(Object& other) {
  // Done for whatever the vehicle touches, before the tag is looked at.
  game().b_IsDialogOpened = false;
  if (other.tag() != "MissionCollider") return;
  const int level = game().i_CurrentLevel;
  for (const Row& row : kRows) {
    const bool named = row.level == level && row.name == other.name();
    // A replay borrows the rows of its original level and ignores the collider's name, so the
    // order of the rows decides. In the replay of level 3, the component's first contact takes
    // "3complete" through `check2`; a later one finds that flag set and moves on to "31complete".
    const bool replayed = row.level != level && row.level == cargoOriginal(level);
    const bool repeats = named && level <= kLastReplayed;
    if (repeats || ((named || replayed) && !taken[row.flag])) return take(row, replayed);
  }
}

void GameWin::take(const Row& row, bool replayed) {
  taken[row.flag] = true;
  for (const int entry : replayed ? row.destroyedInReplay : row.destroyed) {
    // Rows of the first levels can run again, when the stop may already be gone.
    if (stops[entry]) stops[entry]->destroy();
  }
  game().timer += row.bonus;

  switch (row.action) {
    case kWinInLastPhase:
      // This phase steers the fade that follows: atBlack() opens the closing view instead of
      // calling lifterun(), and atClear() calls ok(), which finishes the level a second later.
      game().count = 2;
      [[fallthrough]];
    case kWin:
      game().gamewin = true;
      [[fallthrough]];
    case kHalt:
      freeze(object());
      hide();
      break;
    case kHoldTruckAfresh:
      resetFade();
      [[fallthrough]];
    case kHoldTruck:
      freeze(namedObject("Model_Truck"));
      break;
    case kCloseLevel:
      freeze(namedObject("Model_Truck"));
      game().go_Level[row.level]->setActive(false);
      setControlsShown(controls, kTouchControls, false);
      setPauseButtonShown(false);
      break;
    case kFinishLine:
      crossFinishLine();
      break;
  }

  // Only the guarded fade waits behind a pause or a loss; the plain fade starts at once. The
  // remaining sequels differ just in their delay before wait(): none, 0.5 or 6 seconds.
  switch (row.sequel) {
    case kGuardedFade:
      return startFadeInPlay();
    case kFade:
      return startFade();
    case kFinishNow:
      return wait();
    case kFinishSoon:
      return callLater(kSoon, &GameWin::wait);
    case kFinishLate:
      return callLater(kLate, &GameWin::wait);
  }
}

// Lets the vehicle move on for a moment after the win. It isn't frozen here but by wait2() after 1
// second, and since the "Finish Line" rows use kFinishLate, the finish step follows at 6 seconds.
void GameWin::crossFinishLine() {
  hide();
  stops[0]->setActive(true).get<AudioSource>().play();
  game().gamewin = true;
  carcamer->setLocalPosition(carcamer->localPosition() + kUp * 3.f);
  // Takes effect only because the body has not been made kinematic yet.
  object().get<RigidBody>().angularVelocity = {0, 0, 2};
  callLater(1, &GameWin::wait2);
}

void GameWin::hide() {
  setControlsShown(controls, kAllControls, false);
  for (Ref<Object> piece : {anima[0], carcamer, map}) piece->setActive(false);
  setHudShown(false);
}

void GameWin::wait() { finishLevel(); }

void GameWin::ok() { callLater(1, &GameWin::wait); }

void GameWin::wait2() {
  freeze(object());
  timer->get<AudioSource>().stop();
  map->setActive(false);
  setHudShown(false);
}

void GameWin::atBlack() {
  const int level = game().i_CurrentLevel, original = cargoOriginal(level);
  if (original == 1 && stops[0]) stops[0]->destroy();
  // Level 2 and its replay fade twice. In phase 1 the fade leads on to the gravel controls through
  // lifterun(); in any other phase it shows the closing view and hands over no controls.
  if (original == 2 && game().count != 1) {
    logDebug("ooo");
    camers[kClosingView]->setActive(true);
    return;
  }
  if (level == 14) logDebug("kk");
  // The replay of level 5 keeps this piece one entry further on than level 5 does.
  if (original == 5) stops[level == 5 ? 2 : 3]->setActive(true);
  lifterun();
}

// Hands the player the machine or vehicle of the next stage while the screen is black. Levels that
// don't go back to original 1, 2, 3 or 5 pass through unchanged.
void GameWin::lifterun() {
  const int level = game().i_CurrentLevel;
  const auto takeUp = [&](Control set) {
    controls[set]->setActive(true);
    // Sets other than the machine's bring back the clock alone; the machine's also brings back the
    // pause button and changes the shared control index.
    if (set != kMachineControls) return setClockShown(true);
    game().i = kThirdControls;
    setHudShown(true);
  };
  switch (cargoOriginal(level)) {
    case 1:
      for (Ref<Object> piece : {camers[kMachineView], stops[1], map}) piece->setActive(true);
      return takeUp(kMachineControls);
    case 2:
      camers[kGravelView]->setActive(true);
      logDebug("{}", game().count);
      return takeUp(kGravelControls);
    case 3:
      camers[kSandView]->setActive(true);
      camers[kRoadView]->setActive(false);
      return takeUp(kSandControls);
    case 5:
      carcamer->setActive(false);
      machinePose(level).put(*chart[kMachine]);
      return takeUp(kMachineControls);
  }
}

void GameWin::atClear(bool firstFade) {
  // nextBody() is called for the level's first fade only, as it can clear a flag. Later fades, and
  // levels for which it returns nothing, keep the present body.
  if (const Ref<Object> next = firstFade ? nextBody() : nullptr) {
    next->setActive(true);
    object().setActive(false);
  }
  restoreSound();
  // In phase 2 the end of the fade is also the end of the level, so the finish step is set going
  // here.
  if (game().count != 2) return;
  ok();
  logDebug("mm");
}

Ref<Object> GameWin::nextBody() {
  logDebug("bbb");
  const int level = game().i_CurrentLevel;
  const auto logged = [&](Body body) {
    logDebug("kkk");
    return chart[body];
  };
  switch (cargoOriginal(level)) {
    case 1:
      // The condition covers the whole left side: level 1 gets the machine in any case, its replay
      // only if this component took the "1complete" row. The exchange runs either way and clears
      // the flag, which opens that row again in the replay.
      return std::exchange(taken[check], false) || level == 1 ? chart[kMachine] : nullptr;
    case 2:
      logDebug("kkk1");
      // The tipper takes over only in phase 1; the closing fade in phase 2 leaves the body as it
      // is.
      return game().count == 1 ? logged(kGravelTipper) : nullptr;
    case 3:
      return logged(kSandTipper);
    case 5:
      return logged(kMachine);
    default:
      return {};
  }
}

}  // namespace wf
