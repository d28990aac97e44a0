#pragma once

#include "engine/scene/object.h"

namespace wf {

/// Places on the screen, as fractions of the way from its middle to its right and top edges.
namespace edge {
inline constexpr Vec2 kTopLeft{-1, 1}, kTop{0, 1}, kTopRight{1, 1};
inline constexpr Vec2 kLeft{-1, 0}, kRight{1, 0};
inline constexpr Vec2 kBottomLeft{-1, -1}, kBottom{0, -1}, kBottomRight{1, -1};
}  // namespace edge

/// Pins an object of the 2D layer to an edge or a corner of the screen, whatever the window's
/// shape. It sets the local position, so the parent stands at the middle of the screen.
class Anchor : public Component {
 public:
  explicit Anchor(Vec2 side, Vec2 offset = {}) : side(side), offset(offset) {}

  Vec2 side;
  Vec2 offset;

  void onEnable() override { place(); }
  void onLateFrame() override { place(); }

 private:
  void place();
};

}  // namespace wf
