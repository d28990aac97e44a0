// Levels that are won by riding to a goal, where the level controller plays a cut-scene.
#pragma once

#include "engine/scene/object.h"

namespace wf {

/// On the player: closes levels 3 to 8 at the mission collider that bears the level's number.
class characterCollider : public Component {
 public:
  /// Whether this is the name of the present level's goal.
  static bool isGoal(std::string_view name);

  void onTriggerEnter(Object& other) override;
};

/// The guide arrow: turns a pointer toward the level's goal. It finds both by name.
class ArrowHandler : public Component {
 public:
  Ref<Object> arrow;  ///< The guide rests while this is inactive.

  void onFrame() override;
};

/// On the ice-cream cycle: holds play for the cut-scene at each customer, starts the cut-scenes
/// that characterCollider does not, and shows the next customer.
class IceCreamRound : public Component {
 public:
  Refs<Object> customers;  ///< Mission colliders, one for each stage `i`.
  Ref<Object> sale;        ///< Shown during a cut-scene.

  void onTriggerEnter(Object& other) override;
  void onFrame() override;
};

}  // namespace wf
