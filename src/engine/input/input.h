#pragma once

#include <bitset>
#include <deque>
#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/maths.h"
#include "engine/core/service.h"

namespace wf {

/// The mouse, while its first button is held, is the finger with this id.
inline constexpr int kMouseFinger = -1;

enum class TouchPhase { kBegan, kHeld, kEnded };

struct Touch {
  int finger = 0;
  TouchPhase phase = TouchPhase::kBegan;
  Vec2 position;  ///< In pixels from the top left.
  Vec2 movement;  ///< Since the last frame.
};

// clang-format off
enum class Key {
  kEscape, kSpace, kEnter, kBackspace, kTab, kShift, kLeft, kRight, kUp, kDown,
  kMouseRight, kMouseMiddle,
  kA, kB, kC, kD, kE, kF, kG, kH, kI, kJ, kK, kL, kM,
  kN, kO, kP, kQ, kR, kS, kT, kU, kV, kW, kX, kY, kZ,
  kCount
};
// clang-format on

/// The key with that lower-case name: "escape", "left", "w".
std::optional<Key> keyNamed(std::string_view name);

struct FingerEvent {
  int finger;
  TouchPhase phase;  ///< kHeld reports a move.
  Vec2 position;
};
struct KeyEvent {
  Key key;
  bool down;
};
struct TextEvent {
  std::string text;
};
/// The mouse moving or scrolling, with or without a button held.
struct MouseEvent {
  Vec2 position;
  Vec2 movement;
  float wheel = 0;
};
using InputEvent = std::variant<FingerEvent, KeyEvent, TextEvent, MouseEvent>;

/// Fingers, keys and typed text as they stand in this frame.
class Input {
 public:
  std::span<const Touch> touches() const { return touches_; }
  const Touch* touch(int finger) const;  ///< Null when that finger is not on the screen.

  /// A key that is down, unless its press has been spent on a control.
  bool held(Key key) const { return down(key) && !spent_[index(key)]; }
  /// A key that went down in this frame, unless its press has been spent on a control.
  bool pressed(Key key) const { return held(key) && changed_[index(key)]; }
  /// A key that is down, spent or not: for the controls that keys work.
  bool down(Key key) const { return held_[index(key)]; }
  bool wentDown(Key key) const { return down(key) && changed_[index(key)]; }
  /// Gives the present press of a key to the control that took it: until the key is let go,
  /// `held` and `pressed` do not see it. So the key that closes a full-screen ad does nothing
  /// more to the scene below, as a phone's Back key would not.
  void spend(Key key) { spent_[index(key)] = down(key); }
  const std::string& typedText() const { return text_; }
  /// Where the mouse is, and how far it moved and scrolled in this frame.
  const MouseEvent& mouse() const { return mouse_; }

  /// Queues an event for the next frame.
  void post(InputEvent event) { queue_.push_back(std::move(event)); }
  /// Takes in the queued events. A press and its release never share a frame, so none is missed.
  void beginFrame();

 private:
  // Each is false when the event has to wait for the next frame.
  bool apply(const FingerEvent& event);
  bool apply(const KeyEvent& event);
  bool apply(const TextEvent& event);
  bool apply(const MouseEvent& event);
  static int index(Key key) { return static_cast<int>(key); }

  std::deque<InputEvent> queue_;
  std::vector<Touch> touches_;
  std::bitset<static_cast<int>(Key::kCount)> held_, changed_, spent_;
  std::string text_;
  MouseEvent mouse_;
};

inline Input& input() { return service<Input>(); }

}  // namespace wf
