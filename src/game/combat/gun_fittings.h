// Small things that sit on a gun.
#pragma once

#include "engine/scene/object.h"

namespace wf {

/// Fixes a weapon to its mount when the scene starts.
class AttachWeapon : public Component {
 public:
  Ref<Object> attachPoint, Weapon;

  void onStart() override;
};

/// Holds a barrel at rest, but for a slow wobble when the game asks for one.
class cannaeffect : public Component {
 public:
  void onFrame() override;
  void wait();  ///< Ends the wobble.
};

/// Holds a barrel at rest and sets its two particle effects off afresh in every frame.
class BarrelEffect : public Component {
 public:
  Ref<Object> particels, partic;

  void onFrame() override;
  void wait() {}
};

}  // namespace wf
