// Where the player's ammunition and health come from, and how they are shown.
#pragma once

#include "engine/widgets/image.h"
#include "engine/widgets/text.h"

namespace wf {

/// Brings pickups out on timers and takes those that it touches. Its object is tagged "Collect".
class weaponcollect : public Component {
 public:
  static constexpr int kPlaces = 3;  ///< Pickups of each kind.

  Ref<Image> filling;  ///< The player's health.
  Ref<Object> shootbtn, missilebtn;
  Ref<Text> shoottext, missiletext;
  Refs<Object> health, missile, fire;  ///< The pickups; `fire` are the bullets.

  void onStart() override;
  void onFrame() override;
  void onTriggerEnter(Object& other) override;
  void active();   ///< Draws a pickup and shows it.
  void disable();  ///< Hides the pickup drawn last.

 private:
  enum Kind { kMissiles, kBullets, kHealth };

  Object& drawn(int kind) const;
  void offer(int kind, float seconds);

  int no = kMissiles;              ///< The kind drawn last.
  int mis = 0, fir = 0, heal = 0;  ///< The place drawn last for each kind.
  bool check = false;              ///< Health has been offered to a player who is low on it.
  bool check1 = false, check2 = false, check3 = false;  ///< Bullets, missiles, health were taken.
  bool check4 = false, check5 = false;  ///< The gun's button, the missile's has been hidden.
};

/// Shows the bullets left, and ends the game when they run out.
class remainshoot : public Component {
 public:
  Ref<Text> shoot;

  void onFrame() override;

 private:
  bool empty_ = false;
};

}  // namespace wf
