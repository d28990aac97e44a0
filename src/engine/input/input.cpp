/*
 * Turns the queued events into the state of fingers, keys, text and mouse for one frame.
 * `beginFrame` clears what belonged to the last frame and then applies events in the order they
 * were posted. It stops at the first that has to wait, so a quick press and release spread over
 * two frames and later events do not overtake them.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <array>

namespace wf {

std::optional<Key> keyNamed(std::string_view name) {
  // The order has to be that of `Key` up to `kA`, because the index found becomes the key: "up" is
  // at 8, as is `kUp`.
  static constexpr std::array<std::string_view, static_cast<int>(Key::kA)> kNames{
      "escape", "space", "enter", "backspace", "tab",         "shift",
      "left",   "right", "up",    "down",      "mouse-right", "mouse-middle"};
  if (name.size() == 1 && name[0] >= 'a' && name[0] <= 'z') {
    return static_cast<Key>(static_cast<int>(Key::kA) + name[0] - 'a');
  }
  const auto match = std::ranges::find(kNames, name);
  if (match == kNames.end()) return {};
  return static_cast<Key>(match - kNames.begin());
}

// The pointer leads into `touches_`, so it holds only until the next `beginFrame`.
const Touch* Input::touch(int finger) const {
  const auto match = std::ranges::find(touches_, finger, &Touch::finger);
  return match == touches_.end() ? nullptr : &*match;
}

void Input::beginFrame() {
  std::erase_if(touches_, [](const Touch& touch) { return touch.phase == TouchPhase::kEnded; });
  for (Touch& touch : touches_) touch = {touch.finger, TouchPhase::kHeld, touch.position};
  changed_.reset();
  text_.clear();
  mouse_ = {mouse_.position};

  const auto take = [this](const auto& event) { return apply(event); };
  while (!queue_.empty() && std::visit(take, queue_.front())) queue_.pop_front();
}

bool Input::apply(const FingerEvent& event) {
  const auto touch = std::ranges::find(touches_, event.finger, &Touch::finger);
  if (touch == touches_.end()) {
    if (event.phase == TouchPhase::kBegan)
      touches_.push_back({event.finger, event.phase, event.position});
    return true;
  }
  // A finger is seen where it went down before it is seen anywhere else.
  if (touch->phase != TouchPhase::kHeld) return false;
  // Moves within one frame add up: from 10, 10 by way of 14, 10 to 20, 12 gives 10, 2.
  touch->movement += event.position - touch->position;
  touch->position = event.position;
  if (event.phase == TouchPhase::kEnded) touch->phase = event.phase;
  return true;
}

bool Input::apply(const KeyEvent& event) {
  const int key = static_cast<int>(event.key);
  // Key repeats end here, since the key is already as reported.
  if (held_[key] == event.down) return true;
  if (changed_[key]) return false;
  held_[key] = event.down;
  changed_[key] = true;
  if (!event.down) spent_.reset(key);  // The next press is nobody's yet.
  return true;
}

bool Input::apply(const TextEvent& event) {
  text_ += event.text;
  return true;
}

bool Input::apply(const MouseEvent& event) {
  mouse_ = {event.position, mouse_.movement + event.movement, mouse_.wheel + event.wheel};
  return true;
}

}  // namespace wf
