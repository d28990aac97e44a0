#pragma once

#include <vector>

#include "engine/input/input.h"
#include "engine/scene/listed.h"
#include "engine/scene/object.h"

namespace wf {

/// Lets keys hold the on-screen control of its object, with a finger of their own. A control that
/// is hidden, covered or off the screen cannot be reached by its keys either. A key press that
/// holds a control is spent on it, so code that reads the keys itself does not see it.
class KeyBinding : public Listed<KeyBinding> {
 public:
  explicit KeyBinding(std::vector<Key> keys, Vec2 point = {})
      : keys(std::move(keys)), point(point) {}

  std::vector<Key> keys;
  Vec2 point;  ///< Where the finger lands, in the object's own units.
  /// A key that is already down takes the control as soon as it can be reached. Right for a
  /// pedal; wrong for a dialog's button, which the key that opened the dialog would press.
  bool takesHeldKeys = true;

  /// Lets every binding take its control or let go of it. The engine calls it as soon as the
  /// frame's input is in, so that no one reads a key before its press can be spent.
  static void takeKeys();

  void onDisable() override;

 private:
  void takeOrLetGo();
  bool reaches(Vec2 pixel) const;
  void press();
  void release();
  int finger() const;

  std::optional<Vec2> heldAt_;
};

}  // namespace wf
