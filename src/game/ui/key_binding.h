#pragma once

#include <vector>

#include "engine/input/input.h"
#include "engine/scene/object.h"

namespace wf {

/// Lets keys hold the on-screen control of its object, with a finger of their own. A control that
/// is hidden, covered or off the screen cannot be reached by its keys either.
class KeyBinding : public Component {
 public:
  explicit KeyBinding(std::vector<Key> keys, Vec2 point = {})
      : keys(std::move(keys)), point(point) {}

  std::vector<Key> keys;
  Vec2 point;  ///< Where the finger lands, in the object's own units.
  /// A key that is already down takes the control as soon as it can be reached. Right for a
  /// pedal; wrong for a dialog's button, which the key that opened the dialog would press.
  bool takesHeldKeys = true;

  void onFrame() override;
  void onDisable() override { release(); }

 private:
  bool reaches(Vec2 pixel) const;
  void press();
  void release();
  int finger() const;

  std::optional<Vec2> heldAt_;
};

}  // namespace wf
