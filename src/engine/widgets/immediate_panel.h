#pragma once

#include "engine/scene/object.h"

namespace wf {

/// A developers' panel that is described afresh in every frame, over the 2D layer.
/// Places and sizes are in pixels from the top left of the screen.
class ImmediatePanel : public Component {
 public:
  /// Calls `label` and `slider` for whatever is to show in this frame.
  virtual void onPanel() = 0;

  void onLateFrame() override;
  void onDisable() override;

 protected:
  void label(Vec2 corner, Vec2 size, std::string_view text);
  /// Shows `value`, and returns it as a finger has left it.
  float slider(Vec2 corner, Vec2 size, float value, float low, float high);

 private:
  /// The objects of one kind of control, which serve the calls of each frame in order.
  struct Pool {
    Refs<Object> controls;
    int used = 0;
  };

  Object& take(Pool& pool, Vec2 centre, void (*build)(Object&));

  Ref<Object> root_;  ///< At the top left of the screen, one unit to the pixel.
  Pool labels_, sliders_;
};

}  // namespace wf
