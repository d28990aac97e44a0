#pragma once

#include <map>
#include <optional>

#include "engine/input/input.h"
#include "engine/scene/object.h"

namespace wf {

/// The fingers of a scripted player: the only way in which a bot acts on the game.
/// What they do is seen in the next frame.
class Hands {
 public:
  void down(int finger, Vec2 pixel);
  void move(int finger, Vec2 pixel);
  void lift(int finger);
  void liftAll();
  /// Where a finger is; nothing while it is off the screen.
  std::optional<Vec2> position(int finger) const;

  /// Keeps a finger on a control while `held` and the control can be reached, and off it otherwise.
  void hold(int finger, const Object& control, bool held = true);
  /// Touches a pixel for 0.2 s, then waits 0.2 s.
  Routine tap(Vec2 pixel);
  /// Taps the button with that handler, if a finger could press it now.
  Routine press(std::string handler, std::optional<int> item = {});

 private:
  std::map<int, Vec2> fingers_;
};

}  // namespace wf
