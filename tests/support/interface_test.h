#pragma once

#include "engine/render/camera.h"
#include "support/engine_test.h"

namespace wf {

/// A bare engine with a 2D layer on which one unit is 100 pixels.
class InterfaceTest : public EngineTest {
 protected:
  static constexpr Vec2 kMiddle{640, 360};

  InterfaceTest() {
    auto& camera = makeObject("UiCamera", {0, 0, -10}).add<Camera>();
    camera.layer = Layer::kInterface;
    camera.orthographicSize = 3.6f;
  }
};

}  // namespace wf
