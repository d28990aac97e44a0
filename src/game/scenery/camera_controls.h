// Cameras that the player turns, moves or switches.
#pragma once

#include "engine/scene/object.h"

namespace wf {

/// Turns its object as the first finger drags, one degree to the pixel.
class mouslook : public Component {
 public:
  float sensitivityX = 1, sensitivityY = 1;
  float minimumX = -360, maximumX = 360;  ///< Of the turn to the right.
  float minimumY = -25, maximumY = 25;    ///< Of the turn upward.

  void onFrame() override;

  static float ClampAngle(float angle, float min, float max);

 private:
  void beginDrag(Vec2 finger);
  void drag(Vec2 finger);

  float rotationX = 0, rotationY = 0;
  float oldRotationX = 0, oldRotationY = 0;  ///< When the drag began.
  float lastX = 0, lastY = 0;                ///< Where it began.
  Quat originalRotation;                     ///< Where the last drag left the object.
};

/// Turns, pans or zooms while the left, right or middle mouse button is held. How far the pointer
/// is from where the button went down sets the rate.
class movingcamer : public Component {
 public:
  float turnSpeed = 4, panSpeed = 4, zoomSpeed = 4;

  void onFrame() override;

 private:
  Vec2 mouseOrigin;
  bool isPanning = false, isRotating = false, isZooming = false;
};

/// A button's switch between two cameras.
class cameractive : public Component {
 public:
  Ref<Object> cam, cam1;
  bool check = false;  ///< `cam` was switched on last.

  Handlers handlers() const override;
  void onStart() override { check = false; }
  void camer();
};

}  // namespace wf
