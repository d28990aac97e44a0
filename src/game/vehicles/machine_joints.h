// The joints of the work machines and of the ship's cannon. A button's press starts a joint and
// its release halts it. Angles are local, and a joint's targets are the ends of its travel.
#pragma once

#include "engine/scene/object.h"

namespace wf {

/// The excavator's turntable, arm, hand and fingers. Every press begins a fresh motion.
class excavatorMove : public Component {
 public:
  Ref<Object> fingers;         ///< About x, from 0 to -90.
  Ref<Object> turn;            ///< About z, without end.
  Ref<Object> arm;             ///< About x, from 25.75 to -19.2.
  Ref<Object> hand;            ///< About x, from 4 to -89.6.
  Ref<Object> colliderFinger;  ///< Active only while the fingers are being worked.
  Ref<Object> map;             ///< Kept hidden.

  Handlers handlers() const override;
  void onStart() override { onFrame(); }
  void onFrame() override { map->setActive(false); }

  void fingersUp();
  void fingersDown();
  void rightTurn();
  void leftTurn();
  void armDown();
  void armUp();
  void handUp();
  void handDown();
  void pauseFingers();
  void pauseTurn();
  void pauseArm();
  void pauseHand();
  void disableControls() {}
};

/// Base of the controls with three joints. A released joint keeps its motion for the next press.
class ThreeJointControl : public Component {
 public:
  enum Joint { kPitch, kSwing, kEnd };
  enum Button { kPitchUp, kPitchDown, kSwingRight, kSwingLeft, kEndUp, kEndDown };

  Handlers handlers() const override;

  void up() { press(kPitchUp); }
  void down() { press(kPitchDown); }
  void right() { press(kSwingRight); }
  void left() { press(kSwingLeft); }
  void up1() { press(kEndUp); }
  void down1() { press(kEndDown); }
  void stop();   ///< Releases `up` and `down`.
  void stop1();  ///< Releases `right` and `left`.
  void stop2();  ///< Releases `up1` and `down1`.

 private:
  virtual Object& joint(int which) const = 0;
  virtual void press(Button button) = 0;
};

/// A cannon, or a digger's arm: it reports both ends of its third joint to the game state.
class toopcontrol : public ThreeJointControl {
 public:
  Ref<Object> toopo;   ///< Pitches about x, from 9 to -30.
  Ref<Object> toopo1;  ///< Swings about z.
  Ref<Object> toopo2;  ///< Curls about x, from 0, `down`, to -90, `up`.

 private:
  Object& joint(int which) const override;
  void press(Button button) override;
};

/// A lifting arm, which only ever reports `down`.
class liftercontro : public ThreeJointControl {
 public:
  /// By Joint: about y from 0 to 40, about z without end, about x from -15 to 45.
  Refs<Object> controls;

 private:
  Object& joint(int which) const override { return *controls[which]; }
  void press(Button button) override;
};

/// The fork of the fork lifter.
class liftercontroller : public Component {
 public:
  static constexpr float kLowered = 0.1f, kRaised = 0.2f;  ///< Local heights of the carriage.

  /// Sends a carriage to a local height at the fork's pace.
  static void moveFork(Object& carriage, float height);

  Ref<Object> up1;  ///< The carriage.

  Handlers handlers() const override;
  void up();
  void down();
  void up2();  ///< Releases either button.

 private:
  void wait();  ///< The fork counts as lowered.
};

/// The crane's drum, which turns for good once started.
class cranecontroller : public Component {
 public:
  Refs<Object> controls;  ///< The first is the drum, about x.

  Handlers handlers() const override;
  void up();

 private:
  void ignore() {}
};

}  // namespace wf
