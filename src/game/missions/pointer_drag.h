// Things in the world that the player takes hold of with a finger.
#pragma once

#include <functional>
#include <list>

#include "engine/scene/object.h"

namespace wf {

/// Follows the press, drag and release on its object's collider, and tells its subscribers.
class Draggable : public Component {
 public:
  using Event = std::list<std::function<void()>>;

  Event ActionDownEvent, ActionMoveEvent, ActionUpEvent;
  Ref<Object> card;  ///< The model that answers the drag.

  void onPointerDown(const Pointer& pointer) override;
  void onPointerDrag(const Pointer& pointer) override;
  void onPointerUp(const Pointer& pointer) override;  ///< Shows the cursor again.

 protected:
  /// One frame of the drag; the finger would have the object at `wanted`.
  virtual void dragTo(Vec3 wanted) = 0;

 private:
  Vec3 under(const Pointer& pointer) const;

  Vec3 screenPoint;  ///< Its z is the depth at which the finger is taken to be.
  Vec3 offset;       ///< From the finger to the object, at the press.
};

/// Slides its object about a rectangle of the plane on which money changes hands.
class CounterDrag : public Draggable {
 public:
  static constexpr float kPlane = -191.4f;

 protected:
  CounterDrag(float heldScale, Vec2 low, Vec2 high)
      : heldScale_(heldScale), low_(low), high_(high) {}

  void dragTo(Vec3 wanted) override;

 private:
  float heldScale_;
  Vec2 low_, high_;
};

/// For the bank card.
struct Drag : CounterDrag {
  Drag() : CounterDrag(0.75f, {309.15f, -101.52f}, {316.1f, -98}) {}
};

/// For a note: moving it lets the counter take the next payment.
class Drag1 : public CounterDrag {
 public:
  Drag1() : CounterDrag(0.45f, {309.15f, -101.48f}, {314.94f, -98}) {}

 private:
  void dragTo(Vec3 wanted) override;
};

}  // namespace wf
