// Small links between scene objects.
#pragma once

#include "engine/motion/animation.h"
#include "engine/motion/navigation.h"
#include "engine/render/sky.h"
#include "engine/scene/world.h"

namespace wf {

/// Sends its object's navigation agent after a target.
class finding : public Component {
 public:
  Ref<Object> target;

  void onStart() override { agent = object().get<NavAgent>(); }
  void onFrame() override { agent->destination = target->position(); }

 private:
  Ref<NavAgent> agent;
};

/// Starts a figure standing, whatever its animator was left at.
class Testscript : public Component {
 public:
  void onStart() override;
  void animation() {}

 private:
  Ref<Animation> anim;
};

/// Hides whatever tagged "tovik" it meets.
struct active : Component {
  void onTriggerEnter(Object& other) override;
};

/// Switches an object on and straight off again in every frame.
class boas : public Component {
 public:
  Ref<Object> part;

  void onFrame() override { part->setActive(true).setActive(false); }
};

/// Brings the chase camera close in a "change" zone.
class change : public Component {
 public:
  Ref<Object> cam1;

  void onTriggerEnter(Object& other) override;
};

/// Points its object's button at the vehicle that the player chose.
class objref : public Component {
 public:
  Refs<Object> players;  ///< By vehicle number; only the first four can be chosen.

  void onStart() override;
};

/// Hides five objects when it is sent "end".
class ok : public Component {
 public:
  Refs<Object> trye;

  Handlers handlers() const override;
  void end();
};

/// A button's switch for the shadows of its object's light.
class misc_toogleshadows : public Component {
 public:
  Handlers handlers() const override;
  void Toggle();
};

/// Hides the mouse cursor and holds it in the middle of the window.
struct CursorLockHide : Component {
  void onStart() override;
  void onFrame() override;
};

/// Marks an object; it does nothing.
struct direction : Component {};

/// Names the parts of a mine; it does nothing.
struct MineBomb : Component {
  Ref<Object> ui;
  Ref<Light> _light;
  Template Explosion;
};

}  // namespace wf
