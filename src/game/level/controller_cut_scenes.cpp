// The cut-scenes that close the rides of levels 1 to 10.
#include <algorithm>

#include "engine/motion/animation.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/world.h"
#include "game/level/game_controller.h"

namespace wf {
namespace {

constexpr int kStagedLevel = 8;  ///< Has three cut-scenes, one for each value of `i`.
constexpr int kLastCutSceneLevel = 10;
constexpr int kAnyStage = 0;
constexpr std::string_view kCycle = "Ice cream Cycle With Baby";
constexpr std::string_view kMilk = "Milk Animation";

// `camera` is an entry of go_LevelCamera and `actor` the name of the object whose Animation plays.
// With keepsTimeScale the time scale is left alone until DialogTimer sets it to 1.
struct CutScene {
  int level, stage;
  int camera;
  std::string_view actor;
  bool keepsTimeScale = false;
};
constexpr std::array kCutScenes{
    CutScene{1, kAnyStage, 1, kCycle},       CutScene{2, kAnyStage, 2, kCycle},
    CutScene{3, kAnyStage, 3, kCycle},       CutScene{4, kAnyStage, 4, kCycle, true},
    CutScene{5, kAnyStage, 5, kCycle, true}, CutScene{6, kAnyStage, 6, kCycle},
    CutScene{7, kAnyStage, 2, kCycle},       CutScene{kStagedLevel, 1, 6, kCycle},
    CutScene{kStagedLevel, 2, 4, kCycle},    CutScene{kStagedLevel, 3, 3, kCycle},
    CutScene{9, kAnyStage, 6, kMilk},        CutScene{10, kAnyStage, 5, kMilk},
};

// Rows of kAnyStage match on the level alone; level 8 also needs the row for the present `i`, so
// an `i` of 2 gives camera 4. Null when no row fits. The result points into a constant table and
// stays valid.
const CutScene* currentCutScene() {
  const auto match = std::ranges::find_if(kCutScenes, [](const CutScene& row) {
    return row.level == game().i_CurrentLevel && (row.stage == kAnyStage || row.stage == game().i);
  });
  return match == kCutScenes.end() ? nullptr : &*match;
}

void setCutSceneCamera(const CutScene& scene, bool on) {
  game().go_LevelCamera[scene.camera]->setActive(on);
  game().go_MainCamera->setActive(!on);
}

}  // namespace

void GameController::ShowAnimation() {
  if (game().i_CurrentLevel < 1 || game().i_CurrentLevel > kLastCutSceneLevel) return;
  if (const CutScene* scene = currentCutScene()) {
    if (!scene->keepsTimeScale) gameTime().scale = 1;
    setCutSceneCamera(*scene, true);
    namedObject(scene->actor).get<Animation>().play();
  }
  // Started even when no row matched; the routine then waits and ends without a dialog.
  run(DialogTimer());
}

Routine GameController::DialogTimer() {
  GameManager& state = game();
  const int level = state.i_CurrentLevel;
  co_await afterSeconds(level <= kStagedLevel ? 4 : 6.5f);
  if (level != 1) gameTime().scale = 1;
  // Reads the level and `i` as they stand after the wait.
  const CutScene* scene = currentCutScene();
  if (!scene) co_return;
  if (level != kLastCutSceneLevel) state.go_UiCamera->setActive(true);

  // Levels 1 to 7 end here, and level 8 only on the ride of kThirdControls. Its earlier rides, and
  // levels 9 and 10, go on below, where the main camera returns.
  if (level < kStagedLevel || scene->stage == kThirdControls) {
    ShowLevelCompleteDialog();
    co_return;
  }
  setCutSceneCamera(*scene, false);
  if (level == kStagedLevel) handOver();
  if (level == 9) namedObject("Model_Trucks_Flatbed").get<RigidBody>().setKinematic(false);
}

void GameController::handOver() {
  GameManager& state = game();
  // Must be tested before the increment below, which moves both the controls and the cut-scene to
  // the next stage.
  if (state.i == kFirstControls) state.go_Level[kStagedLevel]->setActive(false);
  ++state.i;
  drivingControls->setActive(true);
  // TimeHandler does not count while this is false.
  state.b_IsTimeEnable = true;
  guideArrow->setEnabled(true);
  namedObject("Model_Truck").get<RigidBody>().setKinematic(false);
}

void GameController::camer() { callLater(1.5f, &GameController::waitg); }

void GameController::waitg() { ShowLevelCompleteDialog(); }

void GameController::camercc() {
  game().go_Level[4]->setActive(true);
  position->setLocalPosition({325.1f, -61.8f, 936.3f});
  namedObject("HelicopterOH58(Clone)").get<RigidBody>().setKinematic(false);
}

void GameController::resetcar() {
  const int vehicle = game().carsno;
  // Only entries 0 to 3 are moved; another carsno leaves the cars where they stand.
  if (vehicle < 0 || vehicle > 3) return;
  cars[vehicle]->setPosition(Vec3(991.8f, 880, -251.7f)).setLocalEuler({0, 100, 0});
}

}  // namespace wf
