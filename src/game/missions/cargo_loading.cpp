// The loading phase of the cargo missions.
#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/physics/rigid_body.h"
#include "game/level/hud.h"
#include "game/missions/cargo_triggers.h"
#include "game/state/game_manager.h"

namespace wf {
namespace {

const ControlBlock kDrivingPads{.pads = {0, 1, 2, 3}};

struct LoadingScene {
  int stop;  ///< The entry of `stops` that shows it.
  // How long the scene lasts before animation() lets the follow-up run.
  float seconds;
};

struct Loading {
  int level;
  LoadingScene first, later;  ///< In phase 1, and in any other.
  /// Where the player drives on after the first scene, the first of two `stops` for that drive.
  std::optional<int> onward;
  // Whether unhide1() also brings out `man` for the drive onward.
  bool man = false;
};

constexpr Loading kLoadings[] = {
    {1, {1, 3}, {1, 3}},           {2, {3, 3}, {3, 3}},     {3, {5, 3}, {8, 3}, 6, true},
    {4, {10, 4}, {10, 4}},         {5, {1, 3}, {1, 3}},     {6, {8, 4}, {8, 4}, 13},
    {7, {1, 3}, {3, 4}, 16, true}, {8, {8, 4}, {8, 4}, 19}, {9, {22, 5}, {1, 3}, 23},
    {10, {8, 4}, {8, 4}, 26},
};

constexpr float kOutOfSight = 50, kRoadHeight = -4.24f;

const Loading* loadingOfLevel() {
  const auto row = std::ranges::find(kLoadings, game().i_CurrentLevel, &Loading::level);
  return row == std::end(kLoadings) ? nullptr : row;
}

}  // namespace

void GameWin::hide1() {
  game().i = kSecondControls;
  setControlsShown(controls, kDrivingPads, false);
  const int phase = game().count;
  // Phases count from 1 and poses from 0. A phase without a pose leaves the vehicle where it is.
  if (phase >= 1 && phase <= std::ssize(kLoadingPoses)) kLoadingPoses[phase - 1].put(object());
  map->setActive(false);
  liftcontrol->setActive(true);
}

// Shows the loading scene of the current phase, then drives on or finishes. In level 3, phase 1
// shows `stops` entry 5 for 3 seconds and goes on to unhide1(), which opens entries 6 and 7; the
// next call shows entry 8 for 3 seconds and ends in wait(). Level 1 has no onward drive, so its
// first scene already leads to wait().
void GameWin::animation() {
  const Loading* row = loadingOfLevel();
  if (!row) return;
  object().setLocalPosition(object().position() + kUp * kOutOfSight);
  const bool first = game().count == 1;
  const LoadingScene& scene = first ? row->first : row->later;
  stops[scene.stop]->setActive(true);
  callLater(scene.seconds, first && row->onward ? &GameWin::unhide1 : &GameWin::wait);
}

void GameWin::unhide1() {
  resetFade();
  setControlsShown(controls, kDrivingPads, true);
  timer->get<AudioSource>().play();
  map->setActive(true);
  setHudShown(true);

  const Loading* row = loadingOfLevel();
  // Everything above applies to any level; the rest prepares the second drive, which only some
  // rows have.
  if (!row || !row->onward) return;
  // Makes the next animation() pick the row's later scene, and atClear() announce the win.
  game().count = 2;
  if (row->man) man->setActive(true);
  stops[row->first.stop]->setActive(false);
  object().setLocalPosition(flat(object().position()) + kUp * kRoadHeight);
  stops[*row->onward]->setActive(true);
  stops[*row->onward + 1]->setActive(true);
  // Physics takes the vehicle back only after it has been moved down from the height to which
  // animation() raised it.
  object().get<RigidBody>().setKinematic(false);
}

}  // namespace wf
