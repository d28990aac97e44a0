#pragma once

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

/// Does nothing; a scene may carry it.
struct CapsuleManController : Component {};

}  // namespace wf
