#pragma once

#include <array>

#include "game/level/fade.h"
#include "game/level/hud.h"

namespace wf {

/// Levels 10 to 14 replay the work of levels 1 to 5: the number of the level that is replayed.
inline int cargoOriginal(int level) { return level >= 10 && level <= 14 ? level - 9 : level; }

/// Where an object is put within its parent.
struct LocalPose {
  Vec3 position, euler;

  void put(Object& object) const { object.setLocalPosition(position).setLocalEuler(euler); }
};

/// Rides on a cargo vehicle. At each "MissionCollider" it stops the vehicle and either fades over
/// to the next machine or wins the level. It also opens and closes the lifter's loading phase.
class GameWin : public FadingMission {
 public:
  /// Entries of `controls`. Those before kExtraControl come back after a loading phase.
  enum Control {
    kExtraControl = 4,
    kMachineControls = 7,  ///< Taken up on levels 1 and 5,
    kSandControls,         ///< on level 3,
    kGravelControls,       ///< and on level 2.
    kControlCount
  };
  /// Entries of `chart`, by the same levels.
  enum Body { kMachine, kSandTipper, kGravelTipper, kBodyCount };
  /// Entries of `camers`. The sand tipper's view takes over from kRoadView.
  enum View { kMachineView, kSandView, kRoadView, kGravelView, kClosingView, kViewCount };
  static constexpr int kStopCount = 28;
  static inline const ControlBlock kAllControls{.scaled = {0, 1, 2, 3, 4}, .switched = {5, 6}};

  /// Where the machine of level 5 or 14 is put.
  static LocalPose machinePose(int level);
  /// Where `hide1` parks the vehicle, in phases 1 to 3.
  static constexpr LocalPose kLoadingPoses[] = {{{250, 0.513f, 321.57f}, {0, 90, 0}},
                                                {{237.24f, 2.42f, 209.12f}, {0, 180, 0}},
                                                {{250, 0.513f, 323.25f}, {0, 90, 0}}};

  GameWin() : FadingMission(kQuickFade) {}

  Refs<Object> controls;
  Ref<Object> map;
  Ref<Object> timer;        ///< Its sound starts when a loading phase ends.
  Ref<Object> man;          ///< Shown after the loading phase of levels 3 and 7.
  Ref<Object> carcamer;     ///< The vehicle's camera.
  Ref<Object> liftcontrol;  ///< Shown for the loading phase.
  Refs<Object> stops;       ///< Markers and scene pieces; the tables say which level uses which.
  Refs<Object> anima;       ///< The first is hidden with the controls.
  Refs<Object> chart;       ///< What the player works next; see Body.
  Refs<Object> camers;      ///< See View.

  Handlers handlers() const override;
  void onTriggerEnter(Object& other) override;

  // The loading phase: cargo_loading.cpp.
  void hide1();      ///< Parks the vehicle and brings up the lift controls.
  void animation();  ///< Shows the loading scene, and then ends the phase or the level.
  void unhide1();    ///< Gives the vehicle back.
  void liftin() {}

 private:
  struct Row;
  /// Indices of `taken`.
  enum Flag { check, check1, check2, check3, check4, kFlagCount };

  static const Row kRows[];

  void take(const Row& row, bool replayed);
  void crossFinishLine();
  void hide();
  void wait();   ///< Announces the win.
  void wait2();  ///< Brings the vehicle to rest beyond the finish line.
  void ok();     ///< Announces the win in a second.
  void lifterun();
  void atBlack() override;
  void atClear(bool firstFade) override;
  Ref<Object> nextBody();

  std::array<bool, kFlagCount> taken{};  ///< A row with that flag has run.
};

}  // namespace wf
