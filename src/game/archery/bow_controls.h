// The two touch controls of the archer. The level hides both by scaling them to zero.
#pragma once

#include "engine/motion/bow.h"

namespace wf {

/// Turns the bow under a dragging finger, or by the arrow keys and WASD.
class AimPad : public Component {
 public:
  Ref<Bow> bow;

  /// The aim follows the finger across the view, so it slows as the view zooms in.
  static float degreesPerPixel(const Bow& bow);

  void onPointerDrag(const Pointer& pointer) override;
  void onFrame() override;

 private:
  float keySeconds_ = 0;  ///< How long a key has been held.
};

/// Draws the bow while held and looses it on release. The finger that holds it can aim too, so that
/// a mouse is enough to play.
class FireButton : public Component {
 public:
  Ref<Bow> bow;

  Handlers handlers() const override;
  void onPointerDown(const Pointer& pointer) override;
  void onPointerDrag(const Pointer& pointer) override;
  void onPointerUp(const Pointer& pointer) override;
  void onFrame() override;

  void drawBow();

 private:
  std::optional<int> finger_;
};

}  // namespace wf
