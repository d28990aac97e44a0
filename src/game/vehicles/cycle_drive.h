#pragma once

#include <optional>

#include "engine/scene/object.h"

namespace wf {

/// Rides the ice-cream cycle by three buttons. It turns by the frame, and moves by the second.
class CapsuleManController1 : public Component {
 public:
  float speed = 0;  ///< Degrees a second at which the wheels spin in a turn.
  bool move1 = false, left1 = false, right1 = false;  ///< The buttons that are held.
  bool stop1 = false;
  float speed1 = 0;  ///< Forward.

  Handlers handlers() const override;
  void onFrame() override;

  void movedown() { move1 = true; }
  void moveup() { move1 = false; }
  void leftdown();
  void leftup();
  void rightdown();
  void rightup();
  void stop() { stop1 = true; }

 private:
  void steer(float side);
};

/// Keeps what is moved by code, not by physics, out of solid things: it slides along them.
class Fender : public Component {
 public:
  explicit Fender(float radius) : radius_(radius) {}

  void onStart() override { last_ = object().position(); }
  void onFrame() override;

 private:
  /// The level normal of whatever is in the way of a step.
  std::optional<Vec3> obstacle(Vec3 step) const;

  float radius_;
  Vec3 last_;
};

/// Does nothing; a scene may carry it.
struct CapsuleManController : Component {};

}  // namespace wf
