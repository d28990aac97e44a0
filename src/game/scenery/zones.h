// What a vehicle or a body does in marked zones and on marked surfaces, told apart by their tags.
#pragma once

#include "engine/scene/world.h"

namespace wf {

/// Is knocked aside by "force" walls, boosted by "force" zones and slowed by "slow" zones.
class force : public Component {
 public:
  void onCollisionBegin(const Contact& contact) override;
  void onTriggerEnter(Object& other) override;
  void wait();  ///< Ends the slow motion.

 private:
  void boostIfStraight();
};

/// Makes a vehicle weightless from "force" to "force1", and from "force2" to "force3".
class freez : public Component {
 public:
  Ref<Object> player;
  Ref<Object> camer;         ///< The view of a weightless section.
  Ref<Object> coll, coll2;   ///< Shown during the first section, and during the second.
  Ref<Object> coll1, coll3;  ///< Hidden after the first section, and after the second.
  Refs<Object> use;          ///< One more thing shown during each section.

  Handlers handlers() const override;
  void onTriggerEnter(Object& other) override;
  void wait() { camer->setActive(false); }

 private:
  enum Section { kFirst, kSecond };

  void enter(Section section, Ref<Object> shown);
  void leave(Section section, Ref<Object> exit, Ref<Object> shown);
};

/// Spins when it strikes a "jump".
struct newhadel : Component {
  void onCollisionBegin(const Contact& contact) override;
};

/// Turns heavy and sluggish in an "Ok" zone.
struct collid : Component {
  void onTriggerEnter(Object& other) override;
};

/// Snaps its heading to 0 or 90 degrees while it touches "move" or "win".
struct collisionmove : Component {
  void onCollisionStay(const Contact& contact) override;
};

/// Breaks when it strikes the "floor".
class misspart : public Component {
 public:
  Template part;  ///< What is left of it.

  void onCollisionBegin(const Contact& contact) override;
};

/// A bridge whose planks, its children, drop one after another once "myCar" has entered.
class Bridg : public Component {
 public:
  Refs<Object> BrigdePart;  ///< The planks still to go, in falling order.
  float timer = 0;          ///< Seconds between two planks.
  Ref<Object> waring;       ///< A warning sign.

  Handlers handlers() const override;
  void onStart() override;
  void onTriggerEnter(Object& other) override;
  Routine DestroyBridge();
  void wait() { waring->setActive(false); }
};

}  // namespace wf
