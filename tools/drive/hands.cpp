/*
 * Turns the wishes of a scripted player into finger events, and remembers where each finger is so
 * that every touch begins, moves and ends in order.
 */
#include "drive/hands.h"

#include "drive/screen.h"

namespace wf {
namespace {

// Apart from the low numbers, so that a tap does not lift a finger that is holding a control.
constexpr int kTapFinger = 99;
constexpr float kTapSeconds = 0.2f;

}  // namespace

void Hands::down(int finger, Vec2 pixel) {
  // A finger already down is ended first, so no touch begins twice.
  lift(finger);
  fingers_[finger] = pixel;
  input().post(FingerEvent{finger, TouchPhase::kBegan, pixel});
}

void Hands::move(int finger, Vec2 pixel) {
  if (!position(finger)) return;
  fingers_[finger] = pixel;
  input().post(FingerEvent{finger, TouchPhase::kHeld, pixel});
}

void Hands::lift(int finger) {
  const std::optional<Vec2> pixel = position(finger);
  if (!pixel) return;
  fingers_.erase(finger);
  input().post(FingerEvent{finger, TouchPhase::kEnded, *pixel});
}

void Hands::liftAll() {
  while (!fingers_.empty()) lift(fingers_.begin()->first);
}

std::optional<Vec2> Hands::position(int finger) const {
  const auto entry = fingers_.find(finger);
  return entry == fingers_.end() ? std::nullopt : std::optional(entry->second);
}

void Hands::hold(int finger, const Object& control, bool held) {
  const std::optional<Vec2> point = held ? reachablePoint(control) : std::nullopt;
  // A finger that is already down stays at its first point, even if the control moves.
  if (!point) {
    lift(finger);
  } else if (!position(finger)) {
    down(finger, *point);
  }
}

Routine Hands::tap(Vec2 pixel) {
  down(kTapFinger, pixel);
  co_await afterRealSeconds(kTapSeconds);
  lift(kTapFinger);
  // Leaves the game about 6 frames to act on the release before the next step.
  co_await afterRealSeconds(kTapSeconds);
}

Routine Hands::press(std::string handler, std::optional<int> item) {
  if (const auto button = findButton(handler, item)) co_await tap(button->centre);
}

}  // namespace wf
