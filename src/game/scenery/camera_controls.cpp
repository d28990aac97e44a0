/*
 * Gives the player three separate ways to handle a camera. One rebuilds the rotation from where a
 * finger drag began, one moves at a rate set by the pointer's distance from where it was pressed,
 * and one swaps two camera objects when its handler is called.
 */
#include "game/scenery/camera_controls.h"

#include "engine/core/display.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"

namespace wf {
namespace {

Quat turnAbout(Vec3 axis, float degrees) { return glm::angleAxis(glm::radians(degrees), axis); }

}  // namespace

void mouslook::onFrame() {
  if (input().touches().empty()) return;
  const Touch& touch = input().touches().front();
  if (touch.phase == TouchPhase::kBegan) {
    beginDrag(touch.position);
  } else if (touch.phase == TouchPhase::kEnded) {
    originalRotation = object().localRotation();
  } else if (touch.movement != Vec2()) {
    drag(touch.position);
  }
}

void mouslook::beginDrag(Vec2 finger) {
  lastX = finger.x;
  lastY = finger.y;
  oldRotationX = rotationX = object().localEuler().x;
  oldRotationY = rotationY = object().localEuler().y;
}

void mouslook::drag(Vec2 finger) {
  // Pixels count downward, and a finger that moves up looks up.
  rotationX = ClampAngle(sensitivityX * (oldRotationX + finger.x - lastX), minimumX, maximumX);
  rotationY = ClampAngle(sensitivityY * (oldRotationY + lastY - finger.y), minimumY, maximumY);
  // The turn is applied to the rotation kept from the last drag, not to the current one, so the
  // frames of a drag don't add up.
  object().setLocalRotation(originalRotation * turnAbout(kUp, rotationX) *
                            turnAbout(-kRight, rotationY));
}

// Adds or takes off one full turn at most, then clamps. With limits of -360 and 360, 400 becomes
// 40, while 800 becomes 440 and ends at 360.
float mouslook::ClampAngle(float angle, float min, float max) {
  if (angle < -360) angle += 360;
  if (angle > 360) angle -= 360;
  return glm::clamp(angle, min, max);
}

void movingcamer::onFrame() {
  // The left button is a finger, so a touch turns the camera too.
  const Touch* finger = input().touches().empty() ? nullptr : &input().touches().front();
  const Vec2 pointer = finger ? finger->position : input().mouse().position;
  const auto follow = [&](bool& action, bool pressed, bool held) {
    // The origin is shared, so pressing a second button restarts the distance for an action
    // already under way.
    if (pressed) mouseOrigin = pointer;
    // An action starts only with a press and lasts while the button is held.
    action = (action || pressed) && held;
  };
  follow(isRotating, finger && finger->phase == TouchPhase::kBegan,
         finger && finger->phase != TouchPhase::kEnded);
  follow(isPanning, input().pressed(Key::kMouseRight), input().held(Key::kMouseRight));
  follow(isZooming, input().pressed(Key::kMouseMiddle), input().held(Key::kMouseMiddle));
  if (!isRotating && !isPanning && !isZooming) return;

  const Rect view = Camera::main()->viewport;
  // The distance is a fraction of the view, with y turned to count upward. On a full view 1920
  // pixels wide, 192 pixels to the right give 0.1, which at a speed of 4 turns 0.4 degrees in each
  // frame.
  const Vec2 pull =
      (pointer - mouseOrigin) / (Vec2(display().size) * Vec2(view.width, -view.height));
  if (isRotating) {
    // Multiplying on the left turns about the world's up axis, and on the right about the object's
    // own right axis, so the view doesn't roll.
    object().setRotation(turnAbout(kUp, pull.x * turnSpeed) * object().rotation() *
                         turnAbout(kRight, -pull.y * turnSpeed));
  }
  if (isPanning) object().translate(Vec3(pull * panSpeed, 0));
  if (isZooming) object().translate(kForward * pull.y * zoomSpeed);
}

Handlers cameractive::handlers() const {
  static const Handler kHandlers[] = {{"camer", &cameractive::camer}};
  return kHandlers;
}

void cameractive::camer() {
  cam->setActive(!check);
  cam1->setActive(check);
  check = !check;
}

}  // namespace wf
