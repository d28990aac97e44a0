#pragma once

#include "engine/scene/world.h"

namespace wf {

/// Whatever lands on its collider goes under: an arrow, a fruit, or a bomb without harm.
class WaterSurface : public Component {
 public:
  Template splash;

  void onCollisionBegin(const Contact& contact) override {
    spawn(splash, contact.point);
    contact.otherBody.destroy();
  }
};

}  // namespace wf
