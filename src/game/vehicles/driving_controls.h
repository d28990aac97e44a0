// The on-screen controls of a vehicle.
#pragma once

#include "engine/scene/object.h"

namespace wf {

/// A pedal or a steering pad: its value ramps up while a finger holds it.
class Controller_bike_qel : public Component {
 public:
  float input = 0;        ///< From 0 to 1.
  float sensitivity = 5;  ///< Its change in a second.
  bool pressing = false;

  void onPointerDown(const Pointer&) override { pressing = true; }
  void onPointerUp(const Pointer&) override { pressing = false; }
  void onFrame() override;
  void onDisable() override;
};

/// Turns toward the side of it that a finger is on, and springs back when let go.
class SteeringWheel : public Component {
 public:
  static constexpr float kFullLockAt = 0.4f;  ///< Of its width, from the middle.

  float input = 0;  ///< From -1, left, to 1.
  Ref<Object> rim;  ///< The picture that turns.

  void onPointerDrag(const Pointer& pointer) override;
  void onFrame() override;
  void onDisable() override { input = 0; }

 private:
  float wanted_ = 0;
};

/// Values of GameManager::Gera.
enum Gear { kNeutral, kReverseGear, kForwardGear };

/// The gear lever. It chooses which of the two accelerators is shown; its middle leaves them be.
class grea : public Component {
 public:
  enum Control { kForwardPedal, kReversePedal, kLever };

  Refs<Object> controls;

  Handlers handlers() const override;
  void onStart() override;
  void down();  ///< The lever has moved.

 private:
  void engage(Gear gear, Control shown, Control hidden);
  void ignore() {}
};

/// Chooses between a pair of steering pads and a steering wheel.
class controlsawitch : public Component {
 public:
  enum Control { kWheelButton, kPadsButton, kLeftPad, kRightPad, kWheel };
  static constexpr float kWheelScale = 1.5f;

  Refs<Object> controls;

  Handlers handlers() const override;
  void street() { choose(true); }  ///< The wheel.
  void leftr() { choose(false); }  ///< The pads.

 private:
  void choose(bool wheel);
};

/// Whether a control is neither switched off nor shrunk away.
bool isShown(const Object& control);

}  // namespace wf
