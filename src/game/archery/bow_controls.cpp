/*
 * Turns drags, held keys and the fire button into calls on the bow. Aim changes are scaled by the
 * camera's field of view, so a zoomed view turns more slowly. Hidden controls still get their
 * frames, so they test their own scale. `FireButton` follows one finger from press to release.
 */
#include "game/archery/bow_controls.h"

#include "engine/core/display.h"
#include "engine/input/input.h"

namespace wf {
namespace {

// A tap on a key nudges the aim, a longer hold sweeps it. In views per second.
constexpr float kKeyNudge = 0.15f, kKeySweep = 0.95f;
constexpr float kKeyRampSeconds = 0.6f;

bool isShown(const Object& control) { return control.scale().x != 0; }

void dragAim(Bow& bow, const Pointer& pointer) {
  // `aimBy` takes up as positive, as `keyDirection` does, hence the changed sign.
  bow.aimBy(Vec2(pointer.movement.x, -pointer.movement.y) * AimPad::degreesPerPixel(bow));
}

Vec2 keyDirection() {
  const auto held = [](Key key, Key other) { return input().held(key) || input().held(other); };
  return {held(Key::kRight, Key::kD) - held(Key::kLeft, Key::kA),
          held(Key::kUp, Key::kW) - held(Key::kDown, Key::kS)};
}

}  // namespace

float AimPad::degreesPerPixel(const Bow& bow) {
  // With a 60 degree view on 1200 pixels this is 0.05, so a drag of 100 pixels turns the bow 5
  // degrees.
  return bow.camera->fieldOfView / static_cast<float>(display().size.y);
}

void AimPad::onPointerDrag(const Pointer& pointer) {
  if (isShown(object())) dragAim(*bow, pointer);
}

void AimPad::onFrame() {
  const Vec2 direction = isShown(object()) ? keyDirection() : Vec2(0);
  const float seconds = gameTime().realDelta;
  // Letting go of the keys restarts the ramp, so the next tap is a nudge again.
  keySeconds_ = direction == Vec2(0) ? 0 : keySeconds_ + seconds;
  if (keySeconds_ == 0) return;
  const float pace =
      glm::mix(kKeyNudge, kKeySweep, glm::smoothstep(0.f, kKeyRampSeconds, keySeconds_));
  // After 0.3 s the ramp is half way and the pace is 0.55 views per second, or 33 degrees per
  // second in a 60 degree view.
  bow->aimBy(direction * pace * bow->camera->fieldOfView * seconds);
}

Handlers FireButton::handlers() const {
  static const Handler kTable[] = {{"drawBow", &FireButton::drawBow}};
  return kTable;
}

void FireButton::drawBow() {
  // Called by name, this may come after the finger has gone; then nothing is drawn.
  if (finger_) bow->draw();
}

void FireButton::onPointerDown(const Pointer& pointer) {
  if (finger_) return;
  finger_ = pointer.finger;
  drawBow();
}

void FireButton::onPointerDrag(const Pointer& pointer) {
  if (pointer.finger == finger_) dragAim(*bow, pointer);
}

void FireButton::onPointerUp(const Pointer& pointer) {
  if (pointer.finger != finger_) return;
  finger_.reset();
  bow->loose();
}

void FireButton::onFrame() {
  // A pause or an outcome takes the button from under the finger; that costs no arrow.
  if (isShown(object())) return;
  // With the finger forgotten, its later release no longer matches and looses nothing.
  finger_.reset();
  bow->relax();
}

}  // namespace wf
