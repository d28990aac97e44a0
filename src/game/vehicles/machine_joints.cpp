/*
 * Turns button presses into tweens of the machines' joints, and releases into stops or pauses. The
 * excavator begins a new rotation at each press and drops it at the release. The three-joint
 * controls share their release handlers and look up each press in a table that gives the joint,
 * its target and what to report. Reports end up in the game state's up and down flags, which the
 * fork sets as well.
 */
#include "game/vehicles/machine_joints.h"

#include "engine/tween/tween.h"
#include "game/state/game_manager.h"

namespace wf {
namespace {

/// What a press tells the digging and loading stages about the machine's end joint.
enum class Report { kNothing, kNeither, kRaised, kLowered };

// Except for kNothing, which leaves both flags alone, a report writes both: kRaised gives up true
// and down false, and kNeither clears the two. They are therefore never both true after a report
// that writes them.
void announce(Report end) {
  if (end == Report::kNothing) return;
  game().up = end == Report::kRaised;
  game().down = end == Report::kLowered;
}

struct JointMotion {
  ThreeJointControl::Joint joint;
  Tween tween;
  Report end;
};

// The joint may still hold a tween that a release paused, so its tweens are resumed before it is
// sent to the target of this press.
void drive(Object& joint, const JointMotion& motion) {
  announce(motion.end);
  resumeTweens(joint);
  rotateTo(joint, motion.tween);
}

constexpr float kLeverSlack = 0.2f;  ///< Seconds before an excavator's joint answers.

// The time is fixed, not the speed, so a joint that is already near its target moves there more
// slowly.
void bend(Object& joint, float angle) {
  rotateTo(joint, {.x = angle, .y = 0, .time = 2, .delay = kLeverSlack});
}

void slew(Object& turntable, float side) {
  // The target is about fifty turns away, 17999 / 360, so the turntable keeps going for as long as
  // the button is held, until pauseTurn stops it.
  rotateTo(turntable, {.y = 0, .z = side * 17999, .speed = 30, .delay = kLeverSlack});
}

}  // namespace

Handlers excavatorMove::handlers() const {
  using Self = excavatorMove;
  static const Handler kTable[] = {
      {"fingersUp", &Self::fingersUp},
      {"fingersDown", &Self::fingersDown},
      {"rightTurn", &Self::rightTurn},
      {"leftTurn", &Self::leftTurn},
      {"armDown", &Self::armDown},
      {"armUp", &Self::armUp},
      {"handUp", &Self::handUp},
      {"handDown", &Self::handDown},
      {"pauseFingers", &Self::pauseFingers},
      {"pauseTurn", &Self::pauseTurn},
      {"pauseArm", &Self::pauseArm},
      {"pauseHand", &Self::pauseHand},
      {"disableControls", &Self::disableControls},
  };
  return kTable;
}

void excavatorMove::fingersUp() {
  colliderFinger->setActive(true);
  bend(*fingers, -90);
}

void excavatorMove::fingersDown() {
  colliderFinger->setActive(true);
  bend(*fingers, 0);
}

void excavatorMove::pauseFingers() {
  // Stopped rather than paused: the next press makes its own tween from the angle reached here.
  stopTweens(*fingers);
  colliderFinger->setActive(false);
}

void excavatorMove::rightTurn() { slew(*turn, 1); }
void excavatorMove::leftTurn() { slew(*turn, -1); }
void excavatorMove::pauseTurn() { stopTweens(*turn); }

void excavatorMove::armDown() { bend(*arm, 25.75f); }
void excavatorMove::armUp() { bend(*arm, -19.2f); }
void excavatorMove::pauseArm() { stopTweens(*arm); }

void excavatorMove::handUp() { bend(*hand, -89.64063f); }
void excavatorMove::handDown() { bend(*hand, 4); }
void excavatorMove::pauseHand() { stopTweens(*hand); }

Handlers ThreeJointControl::handlers() const {
  using Self = ThreeJointControl;
  static const Handler kTable[] = {
      {"up", &Self::up},       {"down", &Self::down},   {"stop", &Self::stop},
      {"right", &Self::right}, {"left", &Self::left},   {"stop1", &Self::stop1},
      {"up1", &Self::up1},     {"down1", &Self::down1}, {"stop2", &Self::stop2},
  };
  return kTable;
}

// A pause leaves the tween on the joint for drive to resume, so these releases must not use
// stopTweens as the excavator's do.
void ThreeJointControl::stop() { pauseTweens(joint(kPitch)); }
void ThreeJointControl::stop1() { pauseTweens(joint(kSwing)); }
void ThreeJointControl::stop2() { pauseTweens(joint(kEnd)); }

// The order here has to match Joint, whose values are the index. The array is temporary, but the
// result refers to the object itself.
Object& toopcontrol::joint(int which) const { return *std::array{toopo, toopo1, toopo2}[which]; }

void toopcontrol::press(Button button) {
  // Rows stand in the order of Button, which indexes them, so a new button needs its row at the
  // same place. For example, up1 presses kEndUp, finds the fifth row, turns toopo2 to x = 0 and
  // reports kLowered: down becomes true and up false.
  static const JointMotion kMotions[] = {
      {kPitch, {.x = -30, .speed = 15}, Report::kNeither},
      {kPitch, {.x = 9, .speed = 15}, Report::kNeither},
      {kSwing, {.z = 1080, .speed = 25}, Report::kNeither},
      {kSwing, {.z = -1080, .speed = 25}, Report::kNeither},
      {kEnd, {.x = 0, .speed = 15}, Report::kLowered},
      {kEnd, {.x = -90, .speed = 15}, Report::kRaised},
  };
  if (button == kEndUp) logDebug("log");
  drive(joint(kMotions[button].joint), kMotions[button]);
}

void liftercontro::press(Button button) {
  // Rows follow Button here too. A kNothing row keeps the flags of an earlier press: once up1 has
  // set down, down1 leaves it set, while up and left clear it.
  static const JointMotion kMotions[] = {
      {kPitch, {.y = 0, .speed = 15}, Report::kNeither},
      {kPitch, {.y = 40, .speed = 15}, Report::kNothing},
      {kSwing, {.z = 1080, .speed = 25}, Report::kNothing},
      {kSwing, {.z = -1080, .speed = 25}, Report::kNeither},
      {kEnd, {.x = -15, .speed = 15}, Report::kLowered},
      {kEnd, {.x = 45, .speed = 15}, Report::kNothing},
  };
  drive(joint(kMotions[button].joint), kMotions[button]);
}

// The pace is given as a speed, so a carriage that is already part of the way arrives sooner.
void liftercontroller::moveFork(Object& carriage, float height) {
  resumeTweens(carriage);
  moveTo(carriage, {.y = height, .speed = 0.05f});
}

Handlers liftercontroller::handlers() const {
  using Self = liftercontroller;
  static const Handler kTable[] = {{"up", &Self::up}, {"down", &Self::down}, {"up2", &Self::up2}};
  return kTable;
}

void liftercontroller::up() {
  // The flag changes as the fork sets off, not when it arrives.
  announce(Report::kRaised);
  moveFork(*up1, kRaised);
}

void liftercontroller::down() {
  // Up is cleared at once, but down is set only half a second later, so in between the fork counts
  // as neither.
  game().up = false;
  callLater(0.5f, &liftercontroller::wait);
  moveFork(*up1, kLowered);
}

void liftercontroller::up2() {
  announce(Report::kNeither);
  pauseTweens(*up1);
}

void liftercontroller::wait() { game().down = true; }

Handlers cranecontroller::handlers() const {
  using Self = cranecontroller;
  static const Handler kTable[] = {
      {"up", &Self::up},
      // A panel may bind these; they have no effect.
      {"down", &Self::ignore},
      {"right", &Self::ignore},
      {"left", &Self::ignore},
      {"up1", &Self::ignore},
      {"down1", &Self::ignore},
  };
  return kTable;
}

// The target is 300 turns away, 108000 / 360. No handler here halts the drum, and controls must
// hold at least one entry.
void cranecontroller::up() { rotateTo(*controls[0], {.x = 108000, .speed = 200}); }

}  // namespace wf
