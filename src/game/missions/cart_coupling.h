// The two ways in which the quad bike gets its cart.
#pragma once

#include "engine/scene/object.h"

namespace wf {

/// On the bike: offers a button in the zone tagged "Joint", which couples the cart and wins.
class joint : public Component {
 public:
  static constexpr Vec3 kCouplingPlace{1287.567f, 703.8f, -385.447f};  ///< In the bike's parent.
  static constexpr float kCouplingHeading = 178.8f;

  Ref<Object> jointbtn;
  Ref<Object> cart;   ///< Loose.
  Ref<Object> cart1;  ///< Coupled.
  Ref<Object> quadbike;

  Handlers handlers() const override;
  void onTriggerEnter(Object& other) override;
  void onTriggerExit(Object& other) override;
  void joing();
};

/// On "GamePlay": ends the level that is won by coupling.
class controloff : public Component {
 public:
  Refs<Object> controls;  ///< 0 to 3 shrink away; 4 and 6 are switched off.

  void off();
  void wait();  ///< Announces the win.
};

/// On the bike: couples the cart as soon as it is in the zone tagged "joint", and rides on.
class jointed : public Component {
 public:
  Ref<Object> player;
  Ref<Object> plane;           ///< The loose cart.
  Ref<Object> plan1;           ///< The coupled one.
  Ref<Object> coll;            ///< The zone.
  Ref<Object> map, mapioc;     ///< Shown once the bike is free again.
  Ref<Object> cam1, indicate;  ///< Led the way to the cart.
  Ref<Object> brake, brake1;   ///< The control of the lone bike, and what takes its place.

  void onTriggerStay(Object& other) override;
  void wait();  ///< Frees the bike.
};

}  // namespace wf
