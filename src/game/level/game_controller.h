#pragma once

#include <functional>
#include <memory>

#include "engine/render/sky.h"
#include "engine/widgets/text.h"
#include "game/level/hud.h"
#include "game/state/game_manager.h"

namespace wf {

/// Runs a level of any mission set from its set-up to the dialog that leads out of it.
/// It sits on the object "GamePlay"; mission components reach it through levelController().
class GameController : public Component {
 public:
  /// Entries of `texs`.
  enum HudText {
    kPineapples,
    kArrows,
    kBriefSeconds,
    kBriefMelons,
    kBriefPineapples,
    kBriefArrows
  };
  /// Entries of `controls` beyond the main six.
  enum VehicleControl { kVehicleExtra = 6, kFuelGauge, kFuelBar, kControlCount };

  Ref<Object> map;           ///< The mini map, hidden by a game over at the wheel.
  Ref<Object> temp;          ///< The body that physics takes over when play starts.
  Ref<Object> camRotation;   ///< The area that turns the camera; its image is off during a pause.
  Ref<Object> position;      ///< The player, who is put on the level's spawn point.
  Refs<Object> controls;     ///< On-screen controls and counters; see kMainControls.
  Refs<Object> levels;       ///< What stands in each level; inactive until chosen.
  Refs<Text> texs;           ///< Counters; see HudText.
  Ref<Object> storybg;       ///< The briefing.
  Refs<Object> cars;         ///< The player's vehicles, by `carsno`.
  Refs<Object> environment;  ///< The areas; inactive until chosen.
  Array<Sky> skyboxes;       ///< By environment.
  Refs<Object> things;       ///< Loads that a game over at the wheel freezes.
  Ref<Text> text1;           ///< Melons left.
  Ref<Text> tex2;            ///< The coin balance.
  Ref<Object> indicate;      ///< An on-screen pointer that `indicat` hides.
  Ref<Object> connect;       ///< The no-connection panel.
  Ref<Object> Loading;       ///< The loading panel.
  Ref<Object> drivingControls;  ///< Handed back between the stages of level 8's cut-scene,
  Ref<Component> guideArrow;    ///< as is this, the truck's ArrowHandler.

  // Kept up for scenes that want them; the controller itself reads none.
  static inline bool gameover = false, levelcomplet = false;
  bool andHandBrake = false;
  float guiWidth = 0;

  Handlers handlers() const override;
  void onStart() override;
  void onFrame() override;
  void onDestroy() override;

  // Starting: controller_start.cpp.
  void okbtn();         ///< The briefing's OK.
  void checking();      ///< Starts play without touching the controls.
  void OnStartLevel();  ///< Starts the clock and shows the level's mission root.
  void indicat();
  void ShowNewLevelInstructions();  ///< Steps on to the next mission root, up to level 10.
  void controlSetting();

  // Ending: controller_dialogs.cpp.
  void ShowLevelCompleteDialog();  ///< Opens once, and stores the progress.
  bool completed() const { return win; }
  void ShowTimeOver();
  void ShowGameOverDialog();   ///< A loss that can be continued.
  void ShowLevelOverDialog();  ///< A loss that cannot.
  void LevelCompleteAds();     ///< A dialog has arrived: the sound stops.
  void LevelFailAds() { LevelCompleteAds(); }
  /// Hides controls for a failure, and notes how they stood so that Continue gives them back.
  void takeAway(const Refs<Object>& from, const ControlBlock& block);

  // Pausing: controller_pause.cpp.
  void PauseBtnUp();
  void ResumeBtnUp();
  void EnableTimeScale();   ///< The pause dialog has arrived: the sound stops.
  void DisableTimeScale();  ///< Sound and time go on.
  void times1();            ///< Sound and time stand still.
  void times11();           ///< Sound and time go on.
  /// Runs a step of `owner` now or, during a pause, when play resumes.
  void whenUnpaused(Component& owner, std::function<void()> step);

  // Going on and leaving: controller_exits.cpp.
  void NextLevelBtnUp();
  void NextBtnActive();  ///< The level-complete dialog is in place: on to the next level.
  void ReplayBtnUp();
  void MenuBtnUp();
  void OnLoading(int SceneIndex, float WaitingTime);
  void unlock1();    ///< Continue.
  void afterover();  ///< The game-over dialog has gone: play goes on.
  void aftertime();  ///< The time-over dialog has gone: play goes on.
  /// Runs a step of `owner` after the next Continue, when the flags have been cleared.
  void whenContinued(Component& owner, std::function<void()> step);
  void conoff();   ///< Hands the player the vehicle.
  void timeing();  ///< Ten more seconds.
  void videoad();  ///< Fills the vehicle's tank.
  void FreeLevelUp();
  void rateus();
  void connection();  ///< Closes the no-connection panel.

  // Cut-scenes: controller_cut_scenes.cpp.
  void ShowAnimation();
  void camer();    ///< Completes the level in a moment.
  void waitg();    ///< Completes the level.
  void camercc();  ///< Drops the helicopter.
  void resetcar();

 private:
  struct PendingStep {
    Ref<Component> owner;
    std::function<void()> step;
  };
  struct TakenControl {
    Ref<Object> object;
    Vec3 scale;
    bool active;
  };

  void setUpEndless();
  void setUpTimed();
  void GetLevels();
  void SetLevels();
  void watchClock();

  void showFailure(std::string_view dialog);
  void setLoadsFrozen(bool frozen);
  void showVehicleControls();
  void continuePlay();
  void clearOutcome();
  Routine LoadingWait(int SceneIndex, float WaitingTime);
  Routine DialogTimer();
  void handOver();
  void ignore() {}
  static void runAll(std::vector<PendingStep>& steps);

  bool win = false;       ///< The level-complete dialog has opened.
  bool start = false;     ///< The clock has been started.
  bool adscheck = false;  ///< An arriving dialog has stopped the sound.
  bool leaving = false;   ///< Next, Replay or Menu has been pressed, and decides.
  std::vector<PendingStep> afterPause, afterContinue;
  std::vector<TakenControl> taken;
};

/// The controller of the level being played; throws when the scene has none.
GameController& levelController();

}  // namespace wf
