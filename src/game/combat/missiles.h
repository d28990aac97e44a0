// Homing, and the launcher of the enemy cars.
#pragma once

#include "engine/scene/world.h"

namespace wf {

/// One frame of a missile's flight: it faces `seen` and closes in on `body`.
void homeOn(Object& missile, const Object& seen, const Object& body);

/// Arms when the player is in its trigger, fires 15 s later, and then rests for 20 s.
class aiweaponsystem : public Component {
 public:
  void onTriggerEnter(Object& other) override { onTriggerStay(other); }
  void onTriggerStay(Object& other) override;
  void wait();                  ///< Launches.
  void ok() { check = false; }  ///< May arm again.

 private:
  Template proj;       ///< What is launched.
  Ref<Object> proj1;   ///< The last one launched.
  Ref<Object> player;  ///< Who armed it.
  bool check = false;  ///< Armed, or resting.
};

}  // namespace wf
