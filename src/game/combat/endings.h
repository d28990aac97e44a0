// How the car levels are won and lost.
#pragma once

#include <array>
#include <functional>
#include <optional>

#include "game/state/game_manager.h"

namespace wf {

inline constexpr int kLastArenaLevel = 24, kArenaStages = 8;
inline constexpr int kCarControls = 9;  ///< Entries of `controls`: five shrink, four are switched.

/// The arena's levels come in three rounds of the same stages, counted from 0.
constexpr int arenaStage(int level) { return (std::max(level, 1) - 1) % kArenaStages; }
/// The kills that win a level; nothing outside the arena's levels.
std::optional<int> killTarget(int level);

/// The fail step of a loss that can be continued. It yields to a failure that is already up.
void raiseGameOver(std::function<void()> raiseFlags = {});

/// On the player's car: wins the arena by kills, and loses it when the health is gone.
class playerwin : public Component {
 public:
  Refs<Object> controls;  ///< See kCarControls.

  void onFrame() override;
  void controlsoff();   ///< Ends play with a win.
  void controlsover();  ///< Ends play with a loss.
  void wait();          ///< Announces the win.
  void wait1();         ///< Announces the loss.
  // Two seconds after a wreck its slot is open again: "Enemy", "Enemy1", "Enemy2", "Enemy3".
  void wait5() { reopen(0); }
  void wait2() { reopen(1); }
  void wait3() { reopen(2); }
  void wait4() { reopen(3); }

 private:
  void reopenSlots();
  void reopen(std::size_t slot);

  bool check = false;                ///< The outcome has been decided.
  std::array<bool, 4> reopening_{};  ///< By enemy slot: its flag is about to be cleared.
};

/// Wrecks the player's vehicle, and loses the level, when its trigger meets the ground.
class gameover : public Component {
 public:
  Refs<Object> controls;  ///< See kCarControls.

  Handlers handlers() const override;
  void onTriggerEnter(Object& other) override;
  void offcontrols();  ///< Ends play.
  void wait();         ///< Announces the loss.
  void fire();         ///< Opens the game-over dialog, come what may.
};

/// On the trigger of another car: each time "myCar" enters it, the player's health falls.
class PlayerHealth : public Component {
 public:
  Ref<Object> bar;    ///< A sprite, clipped to the health that is left.
  Ref<Object> aicar;  ///< The faster it goes, the more it hurts.

  void onFrame() override;
  void onTriggerEnter(Object& other) override;

 private:
  void setHealth(float health);

  float carspeed = 0;  ///< In miles an hour.
};

}  // namespace wf
