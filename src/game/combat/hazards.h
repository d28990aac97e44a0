// What can end a level with the game-over dialog. Continue undoes what each of them did.
#pragma once

#include "engine/scene/object.h"

namespace wf {

inline constexpr int kHazardControls = 4;  ///< Entries of `controls`.

/// On the player: catches fire in a trigger tagged "fire".
class fires : public Component {
 public:
  Refs<Object> fir;  ///< Two sorts of flames, of which the game state's `indicate` picks one.
  Refs<Object> controls;
  Ref<Object> timer;  ///< Sounds the clock.

  void onFrame() override;
  void onTriggerEnter(Object& other) override;
  void wait();  ///< Announces the loss.

 private:
  void putOut();
  void setButtonsEnabled(bool enabled);

  bool check = false, check1 = false;  ///< The first flames are to be shown, or the second.
  bool burning_ = false;
};

/// A figure that walks at its target, and stops "myCar" dead when it touches it.
class attack : public Component {
 public:
  static constexpr float kPace = 3;

  Ref<Object> Target;
  float speed = 0;

  void onStart() override { speed = kPace; }
  void onStep() override;
  void onCollisionBegin(const Contact& contact) override;
  void wait();  ///< Announces the loss.

 private:
  bool check = false;  ///< It has struck.
};

/// On a stunt vehicle: four hits wreck it, and a "jump" zone throws it into the air.
class damager : public Component {
 public:
  Ref<Object> bar;   ///< A sprite, clipped to `barprogress`.
  Ref<Object> bar1;  ///< Its frame.
  Ref<Object> man;   ///< The rider.
  Ref<Object> fire;
  Ref<Object> line, line1, line2;  ///< They spring up after a jump, and sink back.
  Refs<Object> controls;
  float barprogress = 1;

  void onFrame() override;
  void onCollisionBegin(const Contact& contact) override;
  void onTriggerEnter(Object& other) override;
  void hidecontrols();
  void wait();   ///< Announces the loss.
  void wait1();  ///< Lowers the lines.

 private:
  void setBar(float share);
  void breakDown(float dialogDelay);
  void repair();
  void moveLines(bool up);

  bool fir = false;   ///< The fire is to be shown.
  bool jump = false;  ///< The lines are to spring up.
  bool broken_ = false;
};

/// On the player's vehicle: one touch of a "TrafficCar" ends the game.
struct gameoverTrigger : Component {
  void onCollisionBegin(const Contact& contact) override;
};

/// A runner who stands still while the player is close.
class enemystop : public Component {
 public:
  Ref<Object> ani;       ///< Has the clip "run".
  Refs<Object> players;  ///< The player under the first control set, and under any other.

  Handlers handlers() const override;
  void onStart() override { object().setLocalRotation({}); }
  void onFrame() override;
  void wait();  ///< Stands upright, within a degree of straight ahead.

 private:
  float zDist = 0;  ///< From the player.
};

/// Marks ground; it does nothing.
struct terrainGameOver : Component {};

}  // namespace wf
