#pragma once

#include <array>

#include "engine/scene/object.h"

namespace wf {

inline constexpr int kLastTimedLevel = 25;  ///< Levels above this one are endless.
inline constexpr int kLevelSlots = 30;      ///< Level numbers that have a lock key and a root.

/// The scenes, by index.
enum Scene { kMenuScene, kSelectionScene, kGameplayScene };

/// Values of GameManager::mode.
enum Mode { kLevelMode = 1, kChallengeMode, kBalloonMode };

/// Values of GameManager::i_GameMode.
enum PlayMode { kNormalPlay = 1, kFreePlay };

/// Values of GameManager::i.
enum ControlSet { kFirstControls = 1, kSecondControls, kThirdControls };

/// Values of GameManager::check1, which settles a win against a time over.
enum Handshake { kNothingClaimed, kTimeOverClaimed, kWinAnnounced };

/// The state that all scenes share. It lasts for the run; what outlives that is in the preferences.
struct GameManager {
  static GameManager& Instance() { return service<GameManager>(); }

  bool isEndless() const { return i_CurrentLevel > kLastTimedLevel; }
  /// The level is under way and undecided, and no dialog is up.
  bool inPlay() const { return b_IsTimeEnable && !pause && !gameover && !gamewin; }

  // What the player chose in the front end.
  bool backlevel = false;   ///< Go back from the level carousel to the environments.
  bool nextlevel = false;   ///< Reopen the level carousel after a win.
  int e = 1, c = 1, d = 1;  ///< Last carousel position in environments 1, 2 and 3.
  int mode = kLevelMode;
  int environment = 1;      ///< 1 to 3.
  bool playername = false;  ///< A name has been stored.
  int i_CurrentLevel = 1;
  int i_GameMode = kNormalPlay;
  int bus_Number = 0;  ///< Vehicle 1 to 4, picked in the main menu.
  int current_Color = 1;
  int carsno = 0;  ///< Index of the vehicle picked on a vehicle screen.

  // The clock.
  bool timok = false;           ///< An endless level has begun and wants its clock started.
  bool blink = false;           ///< The last seconds are running.
  bool b_IsTimeEnable = false;  ///< The clock runs.
  bool b_IsGameOver = false;    ///< The clock ran past zero.
  float f_Munites = 0;          ///< Whole minutes of `timer`.
  float f_Seconds = 0;          ///< Whole seconds of `timer` within the minute.
  float timer = 30;             ///< Seconds left or, on an endless level, seconds played.

  // The outcome.
  int popcheck = 0;  ///< 1 once a failure dialog is on its way.
  bool b_IsDialogOpened = false;
  int a = 1;  ///< Written by the buttons that leave a level.
  int check1 = kNothingClaimed;
  bool time = false;      ///< Time over has been declared.
  bool pause = false;     ///< The pause dialog is up.
  bool timeover = false;  ///< Would block pauses and fades like `gameover`; nothing raises it.
  bool gamewin = false;
  bool gameover = false;
  bool FadeProcess = false;  ///< The level's first fade has finished.

  // Archery.
  bool arrowrot = false;  ///< The last arrow expired in the air.
  int watermelon = 0, pineapple = 0;
  int totalwatermelon = 0;  ///< Melons still to hit.
  int totalpineapple = 0;   ///< Pineapples still to hit.
  int arrowcount = 0;       ///< Arrows left; errands and deliveries count their progress here.
  bool ARROW = false;

  // Work missions.
  bool fuelend = false;     ///< The empty tank has been reported.
  float fuelamount = 1;     ///< From 1, full, to 0.
  int point = 0;            ///< The errand's drop-off step.
  bool pointstop = false;   ///< Parked at a drop-off, so the load may be dragged.
  bool checkcount = false;  ///< A payment is under way.
  int cashcount = 0;        ///< Payments made.
  int totalcash = 0, cashamount = 0;
  bool amountcompare = false;  ///< The cash machine accepted the amount.
  int amountcount = 0;         ///< Digits of the amount typed.
  int pincode = 0;             ///< Digits of the PIN typed.
  bool pincodeaccept = false;
  bool atmcardenter = false;  ///< The card is in the cash machine.
  int Gera = 0;               ///< Position of the gear lever.
  bool firsttimead = false;
  int lives = 3;
  float playerhealth = 1;
  float barfilling = 1;  ///< The vehicle's health, from 1 to 0.
  bool up = false;       ///< The machine's end joint was last raised.
  bool down = false;     ///< The machine's end joint was last lowered.
  int rings_collected = 0;
  bool b_HeadLightStatus = false, b_GearBoxFlag1 = false, b_GearBoxFlag2 = false;
  int dig = 0;    ///< How full the excavator's bucket is, 1 to 5.
  int count = 0;  ///< The mission's phase.
  int i_AcceleratorValue = 0;
  int i = kFirstControls;  ///< The control set in use.
  int indicate = 1;        ///< Picks the fire effect and the ring route.
  int cars = 0;            ///< 1 after the ship's cut-scene.

  // Car combat.
  bool enemy1 = false, enemy2 = false, enemy3 = false, enemy4 = false;  ///< Just destroyed.
  bool missempty = false;                                               ///< There are missiles.
  bool fireempty = false;                                               ///< There are bullets.
  int totalenemy = 4;                                                   ///< Enemy cars alive.
  bool playermissile = false;  ///< The player's missile has a lock.
  bool enemymissile = false;   ///< An enemy missile is homing.
  int shoot = 0;               ///< Bullets left.
  int missile = 0;             ///< Missiles left.
  bool shootcheck = false;     ///< Asks the camera to shake.
  int enemy = 0;               ///< Kills on this level.
  bool falling = false;        ///< An attacker has caught the player.

  // Hints.
  bool firsttimetag = true;  ///< The hint of level 1 is still to be shown.
  bool showtag = true;

  // Objects of the gameplay scene, found when it starts.
  Ref<Object> go_SpeedText, go_Mission, go_MissionImage, charCamera;
  Ref<Object> go_MainCamera;                          ///< The vehicle camera.
  Ref<Object> go_UiCamera;                            ///< The camera of the 2D layer.
  Ref<Object> go_Timer;                               ///< The clock's background.
  std::array<Ref<Object>, kLevelSlots + 1> go_Level;  ///< Mission roots go_Level1 to go_Level30.
  std::array<Ref<Object>, 8> go_LevelCamera;          ///< go_Level1Camera to go_Level7Camera.
};

/// Short for GameManager::Instance().
inline GameManager& game() { return GameManager::Instance(); }

}  // namespace wf
