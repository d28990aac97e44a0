// What makes a row of hazards a level: checkpoints, a finish, and a guard who keeps to his yard.
#pragma once

#include "engine/scene/object.h"

namespace wf {

/// On the player's car: a trigger tagged "finish" wins. Continue after a game over leads back to
/// the last trigger tagged "checkpoint", clear of whatever went wrong.
class StuntCourse : public Component {
 public:
  Ref<Object> controls;
  Ref<Object> celebration;  ///< Shown at the win.

  void onStart() override;
  void onFrame() override;
  void onTriggerEnter(Object& other) override;

 private:
  void returnToCheckpoint();

  Vec3 checkpoint_;
  Quat facing_;
  bool lost_ = false;
};

/// A trigger that lets its guard move only while "myCar" is inside.
class GuardedYard : public Component {
 public:
  Ref<Component> guard;

  void onStart() override;
  void onTriggerEnter(Object& other) override;
  void onTriggerExit(Object& other) override;

 private:
  void setAlarm(bool alarm);

  Vec3 post_;  ///< Where the guard stands while the yard is empty.
};

}  // namespace wf
