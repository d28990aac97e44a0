/*
 * Turns touches into values for the vehicle code to read: pedals and pads ramp between 0 and 1,
 * the wheel between -1 and 1. The gear lever and the layout switch show or shrink controls, and
 * record the choice in the game state. A control may be hidden by deactivation or by a zero scale,
 * so isShown tests both.
 */
#include "game/vehicles/driving_controls.h"

#include "engine/input/touch_area.h"
#include "engine/widgets/slider.h"
#include "game/level/hud.h"
#include "game/state/game_manager.h"

namespace wf {

bool isShown(const Object& control) { return control.activeInScene() && control.scale().x != 0; }

void Controller_bike_qel::onFrame() {
  // The finger that was on a pedal when it shrank away must not go on driving.
  if (!isShown(object())) pressing = false;
  // At the default sensitivity of 5 the full range takes a fifth of a second.
  input = moveToward(input, pressing ? 1 : 0, sensitivity * gameTime().delta);
}

void Controller_bike_qel::onDisable() {
  pressing = false;
  input = 0;
}

void SteeringWheel::onPointerDrag(const Pointer& pointer) {
  const TouchArea& area = object().get<TouchArea>();
  // On a wheel 200 wide, full lock is 80 from the middle, and a finger at 40 gives 0.5.
  wanted_ = glm::clamp(area.toLocal(pointer.position).x / (area.size.x * kFullLockAt), -1.f, 1.f);
}

void SteeringWheel::onFrame() {
  constexpr float kRate = 6, kDegreesAtFullLock = 100;
  // Each frame uses up the wanted value and leaves 0, so the wheel starts back as soon as a frame
  // passes without a drag.
  input = moveToward(input, std::exchange(wanted_, 0), kRate * gameTime().delta);
  rim->setLocalEuler({0, 0, -input * kDegreesAtFullLock});
}

Handlers grea::handlers() const {
  static const Handler kTable[] = {
      {"down", &grea::down},
      // A scene may bind these; they have no effect.
      {"btn", &grea::ignore},
      {"up", &grea::ignore},
      {"enginoff", &grea::ignore},
  };
  return kTable;
}

void grea::onStart() { controls[kLever]->get<ScrollBar>().value = 0.5f; }

void grea::down() {
  const float position = controls[kLever]->get<ScrollBar>().value;
  // Readings between 0.7 and 0.75 fall in no band and keep the current gear.
  if (position <= 0.35f) {
    engage(kReverseGear, kReversePedal, kForwardPedal);
  } else if (position <= 0.7f) {
    game().Gera = kNeutral;
  } else if (position >= 0.75f) {
    engage(kForwardGear, kForwardPedal, kReversePedal);
  }
}

void grea::engage(Gear gear, Control shown, Control hidden) {
  game().Gera = gear;
  controls[hidden]->setLocalScale(0);
  controls[shown]->setLocalScale(kPadScale);
}

Handlers controlsawitch::handlers() const {
  static const Handler kTable[] = {{"street", &controlsawitch::street},
                                   {"leftr", &controlsawitch::leftr}};
  return kTable;
}

void controlsawitch::choose(bool wheel) {
  // Only the button that leads to the other layout stays active.
  controls[kWheelButton]->setActive(!wheel);
  controls[kPadsButton]->setActive(wheel);
  setControlsShown(controls, {.pads = {kLeftPad, kRightPad}}, !wheel);
  controls[kWheel]->setLocalScale(wheel ? kWheelScale : 0);
  game().i = wheel ? kSecondControls : kFirstControls;
}

}  // namespace wf
