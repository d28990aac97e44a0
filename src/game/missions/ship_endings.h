// How a voyage ends: in an arrival, or in the cut-scene that hands the player a launch.
#pragma once

#include "game/level/fade.h"

namespace wf {

/// On "GamePlay": hides the ship's panels for the missions, and plays the cut-scene.
class controlshide : public FadingMission {
 public:
  controlshide() : FadingMission(kSlowFade) {}

  Refs<Object> controls;         ///< The ship panel; see ShipControl.
  Ref<Object> toopcontrols;      ///< The cannon panel.
  Ref<Object> shipbtn, topobtn;  ///< The buttons that take the ship and the cannon.
  Ref<Object> ship;
  Ref<Object> map;
  Ref<Object> ani;        ///< The cut-scene.
  Ref<Object> came;       ///< A camera that goes at black.
  Ref<Object> boatship;   ///< The launch, which comes after the cut-scene,
  Ref<Object> cam1;       ///< as does this camera.
  Ref<Object> playerbar;  ///< The player's health.
  Ref<Object> cam2;       ///< A view that goes with the panels, and for good with the cut-scene.
  Refs<Object> ships;     ///< The first goes as the fade begins.
  Refs<Object> fies;      ///< The explosions of levels 1 and 2.
  Refs<Object> arr;       ///< Markers after the cut-scene: 1 and 2 on level 2, 3 to 5 on level 11.

  static controlshide& ofLevel();

  Handlers handlers() const override;
  void onFrame() override;
  void shipcontrols();  ///< Hides the ship panel and the HUD, and freezes the ship.
  void toopcontrol();   ///< The same with the cannon panel.
  void unhidecontrol();
  void fire() { fir = true; }  ///< Asks for the explosion.
  void wait();                 ///< Announces the win.
  void fad();                  ///< Fades over to the cut-scene.
  void animation();
  void ending();

 private:
  void hideHudAndFreeze();
  void handOver();
  void atBlack() override;
  void atClear(bool firstFade) override;

  bool fir = false;    ///< The explosion has been asked for.
  bool check = false;  ///< Level 2's has begun.
};

/// A destination, which wins the level when the player's ship comes near enough.
class echeckingdistanc : public FadingMission {
 public:
  echeckingdistanc();

  float zDist = 0;  ///< From the player, as last measured.
  Ref<Object> player;
  Refs<Object> ship;  ///< The first is frozen with the player.

  /// How near the ship has to come; nothing on a level without an arrival.
  static std::optional<float> radiusOf(int level);

  void onFrame() override;

 private:
  void atBlack() override;
  void atClear(bool firstFade) override;
  void wait();  ///< Announces the win.

  bool check = false;  ///< The ship has arrived.
};

/// Starts the cut-scene once the player's ship has come within reach of this object.
class Rendezvous : public Component {
 public:
  float reach = 45;

  void onFrame() override;
};

}  // namespace wf
