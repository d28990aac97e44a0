#pragma once

#include <functional>
#include <span>
#include <string_view>
#include <variant>

#include "engine/core/log.h"
#include "engine/core/maths.h"
#include "engine/scene/game_time.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"

namespace wf {

class Component;
class Object;

/// One row of a component's handler table: the name by which buttons and tweens call a member.
struct Handler {
  template <class T, class... Argument>
  constexpr Handler(std::string_view name, void (T::*member)(Argument...))
      : name(name), member(static_cast<void (Component::*)(Argument...)>(member)) {}

  std::string_view name;
  std::variant<void (Component::*)(), void (Component::*)(int), void (Component::*)(float)> member;
};
using Handlers = std::span<const Handler>;

/// Two solid colliders touching, as one of them sees it.
struct Contact {
  Object& other;          ///< The object of the collider that was struck.
  Object& otherBody;      ///< The object of that collider's body, or `other` if it has none.
  Vec3 point;             ///< The first contact point.
  Vec3 normal;            ///< Points from the other collider toward this one.
  Vec3 relativeVelocity;  ///< The other's velocity less this one's, before the impact.
};

/// A finger, or the mouse, that went down on an object.
struct Pointer {
  int finger = 0;
  Vec2 position;  ///< In pixels from the top left.
  Vec2 movement;  ///< Since the last frame.
};

/// Behaviour attached to an object. Scenes set its public fields; the engine calls its hooks.
class Component : public Entity {
 public:
  Object& object() const { return *object_; }

  /// A disabled component does not start and gets no per-frame or per-step calls.
  bool enabled() const { return enabled_; }
  void setEnabled(bool enabled);
  /// Enabled, on an object that is active in the scene.
  bool live() const { return live_; }

  virtual Handlers handlers() const { return {}; }

  virtual void onWake() {}     ///< Once, when its object is first active and its fields are set.
  virtual void onEnable() {}   ///< Whenever it becomes live.
  virtual void onStart() {}    ///< Once, before its first per-frame call.
  virtual void onDisable() {}  ///< Whenever it stops being live, destruction included.
  virtual void onDestroy() {}  ///< Last of all, if it ever woke.

  virtual void onStep() {}       ///< Before each physics step.
  virtual void onFrame() {}      ///< Every frame.
  virtual void onAnimate() {}    ///< Every frame, after delayed calls: tweens and clips.
  virtual void onLateFrame() {}  ///< Every frame, once everything has moved: cameras.

  virtual void onTriggerEnter(Object& /*other*/) {}
  virtual void onTriggerStay(Object& /*other*/) {}
  virtual void onTriggerExit(Object& /*other*/) {}
  virtual void onCollisionBegin(const Contact&) {}
  virtual void onCollisionStay(const Contact&) {}

  virtual void onPointerDown(const Pointer&) {}
  virtual void onPointerDrag(const Pointer&) {}  ///< Every frame until the release.
  virtual void onPointerUp(const Pointer&) {}

  /// Calls a member after `seconds` of game time, unless this component is destroyed first.
  template <class T>
  void callLater(float seconds, void (T::*member)()) {
    callLater(seconds, [self = static_cast<T*>(this), member] { (self->*member)(); });
  }
  void callLater(float seconds, std::function<void()> call);

  /// Runs a routine up to its first wait and keeps it going while the object stays active.
  void run(Routine routine);
  void stopRoutines();

  /// Runs one step of this component. A SceneError ends the step and is logged.
  template <class Step>
  void guarded(Step&& step) {
    try {
      step();
    } catch (const SceneError& error) {
      report(error);
    }
  }

 private:
  friend class Object;
  friend class Scheduler;
  friend class World;

  void refresh();
  void report(const SceneError& error) const;

  Object* object_ = nullptr;
  unsigned routineEpoch_ = 0;  ///< Routines begun in an earlier epoch have been stopped.
  bool enabled_ = true;
  bool settled_ = false;  ///< Whoever made it has had the chance to set its fields.
  bool awake_ = false;
  bool live_ = false;
  bool started_ = false;
};

}  // namespace wf
