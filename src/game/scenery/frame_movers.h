// Scenery that changes its own pose in every frame, without tweens.
#pragma once

#include "engine/scene/object.h"

namespace wf {

/// Turns steadily about its own axes, whichever way its object faces.
class Spinner : public Component {
 public:
  explicit Spinner(Vec3 degreesPerSecond) : degreesPerSecond(degreesPerSecond) {}

  Vec3 degreesPerSecond;

  void onFrame() override { object().turn(degreesPerSecond * gameTime().delta); }
};

/// Turns about y, once in two seconds.
struct StopRotation : Spinner {
  StopRotation() : Spinner({0, 180, 0}) {}
};

/// Turns two degrees about z in every frame, however long the frame is.
struct rotate : Component {
  void onFrame() override { object().setLocalEuler(object().localEuler() + Vec3(0, 0, 2)); }
};

/// Stays parallel to the main camera's view.
struct BillBoard : Component {
  void onLateFrame() override;
};

/// Travels round a target by stepping to its right and facing the target again.
class Circler : public Component {
 public:
  float speed = 0;  ///< Units per second.

 protected:
  void circle(Ref<Object> target, float step);
};

class lookat : public Circler {
 public:
  Ref<Object> target;

  void onFrame() override { circle(target, speed * gameTime().delta); }
};

/// Turns `speed` into units per frame when it starts, so it follows the frame rate.
class camermove : public Circler {
 public:
  Ref<Object> traget;

  void onStart() override { speed *= gameTime().delta; }
  void onFrame() override { circle(traget, speed); }
};

/// The same at a speed of its own.
class camermovementt : public Circler {
 public:
  Ref<Object> target;

  void onStart() override { speed = 2.5f * gameTime().delta; }
  void onFrame() override { circle(target, speed); }
};

}  // namespace wf
