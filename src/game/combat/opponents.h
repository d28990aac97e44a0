// How enemy cars drive, and how fresh ones come in.
#pragma once

#include "engine/scene/world.h"

namespace wf {

/// Where a car should head for to reach `goal` without running into a wall, a pillar or any
/// car but `target`.
Vec3 wayAround(Object& car, Vec3 goal, Ref<Object> target = {});

/// Leads the CarDriver of its object: it makes passes by its prey, and now and then charges it.
/// It waits whenever the player is not at the controls.
class Hunter : public Component {
 public:
  Ref<Object> prey;
  Vec3 centre;  ///< Of the ring that it keeps within.
  float ringRadius = 40;
  float speed = 10;
  float standOff = 18;     ///< How far from the prey each pass ends.
  float chargeEvery = 10;  ///< Seconds between two charges, roughly.
  /// It stops within missile range of a car that stands still. In the arena a ram hurts the rammer
  /// most, so blundering into one would win the level for a player who does nothing.
  bool besiegesParkedPrey = false;

  void onStart() override;
  void onStep() override;
  void onDestroy() override;
  void onCollisionBegin(const Contact& contact) override;

 private:
  void breakOff();
  void planPass();

  Ref<Object> goal_;  ///< What the driver is given to chase.
  Vec3 passEnd_;
  float preyParked_ = 0;   ///< Seconds.
  float passLeft_ = 0;     ///< Seconds until it gives this pass up.
  float untilCharge_ = 0;  ///< Seconds; below zero it is charging.
};

/// Fills the arena's empty slots one at a time, through the gate farthest from the player.
class Reinforcements : public Component {
 public:
  Array<Template> cars;  ///< By enemy slot.
  Refs<Object> gates;    ///< They face into the arena.
  Ref<Object> player;
  /// Seconds that a slot stands empty before its turn. Above the time for which a slot stays
  /// locked, a fresh car can be wrecked from its first moment.
  float interval = 5;

  void onStart() override { run(keepFilled()); }

 private:
  Routine keepFilled();
  Ref<Object> freeGate() const;
};

}  // namespace wf
