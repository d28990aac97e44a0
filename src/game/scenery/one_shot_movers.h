// Scenery that makes one move when it starts.
#pragma once

#include "game/scenery/tween_loops.h"

namespace wf {

/// Strolls off along z on levels 1, 6 and 10.
class walk : public Component {
 public:
  Ref<Object> lady;  ///< Joins in on level 10.

  void onStart() override;
};

/// Climbs a ramp.
struct dogmove : TweenLoop {
  dogmove() : TweenLoop(moveTo, {.y = 1.93f, .z = -8, .speed = 1.5f}) {}
};

/// Comes down a ramp.
class dogdown : public Component {
 public:
  Ref<Object> dog, dog1;  ///< Put in their places first, in the mission's phase 2.

  void onStart() override;
};

/// Creeps to its resting height on levels 2 and 11.
struct updown : Component {
  void onStart() override;
};

/// Turns once to an angle.
class moveTOO : public Component {
 public:
  std::string axis = "x";            ///< "x", "y" or "z", in either case.
  float value = 0;                   ///< The angle to reach.
  std::string timeOrSpeed = "time";  ///< "time" or "speed": what `ThatValueTime` is.
  float ThatValueTime = 1;
  float delay = 0;

  void onStart() override;
};

/// Turns the lids "dhakan1" and "dhakan2", one after the other.
class animation_drop_garbage : public Component {
 public:
  Handlers handlers() const override;
  void onStart() override;
  void init_drop();  ///< Turns the first lid.
  void drop2();      ///< Turns the second.
};

}  // namespace wf
