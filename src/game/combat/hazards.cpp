/*
 * Runs the accidents that can end a level, and a runner who halts near the player. fires, attack
 * and damager share one pattern: a flag records the accident, a delayed wait() raises the game
 * over if the flag is still set, and a whenContinued callback undoes the effects and clears the
 * flag. gameoverTrigger has nothing to undo and raises the game over at once.
 */
#include "game/combat/hazards.h"

#include "engine/motion/animation.h"
#include "engine/motion/path_follower.h"
#include "engine/physics/rigid_body.h"
#include "game/combat/endings.h"
#include "game/level/game_controller.h"
#include "game/ui/sprite_button.h"

namespace wf {
namespace {

constexpr float kBurnSeconds = 5, kBurnAllowance = 7, kStrikeSeconds = 1;
constexpr float kHit = 0.25f, kJumpPush = 100000, kLinesUpSeconds = 2;
constexpr float kPersonalSpace = 2.5f;

const ControlBlock kFourControls{.scaled = {0, 1, 2, 3}};

/// A line that a jump moves, with its two local heights.
struct Line {
  // A pointer to member lets these constants name a line before any damager exists; moveLines
  // binds it to its own object.
  Ref<Object> damager::*object;
  float up, down;
};
constexpr Line kFirstLine{&damager::line, -7.56f, -9.33f};
constexpr Line kSecondLine{&damager::line1, -7.5f, -9.26f},
    kThirdLine{&damager::line2, 4.5f, 2.03f};

std::vector<Line> linesOf(int level) {
  // Level 6 moves two lines, level 10 the third one, and other levels the first.
  if (level == 6) return {kSecondLine, kFirstLine};
  return {level == 10 ? kThirdLine : kFirstLine};
}

}  // namespace

void fires::onFrame() {
  // Repeated in each frame while a flag is set, so putOut has to clear the flags as well as hide
  // the flames.
  if (check || check1) fir[check ? 0 : 1]->setActive(true);
}

void fires::onTriggerEnter(Object& other) {
  GameManager& state = game();
  // The exchange comes last, so burning_ is set just when a fire really starts; touching flames
  // again while burning changes nothing.
  if (other.tag() != "fire" || state.popcheck != 0 || std::exchange(burning_, true)) return;
  // With any other value of `indicate` no flames are shown, but the burn still runs its course.
  check = state.indicate == 1;
  check1 = state.indicate == 2;
  setHudShown(false);
  timer->get<AudioSource>().stop();
  levelController().takeAway(controls, kFourControls);
  setButtonsEnabled(false);
  // The 7 added here exceed the 5 seconds of the burn.
  state.timer += kBurnAllowance;
  callLater(kBurnSeconds, &fires::wait);
  levelController().whenContinued(*this, [this] { putOut(); });
}

void fires::wait() {
  // If Continue has put the fire out in the meantime, this late call does nothing.
  if (burning_) raiseGameOver();
}

void fires::putOut() {
  burning_ = check = check1 = false;
  for (Ref<Object> flames : fir) flames->setActive(false);
  setButtonsEnabled(true);
}

void fires::setButtonsEnabled(bool enabled) {
  for (Ref<Object> control : controls) {
    for (Ref<SpriteButton> button : control->findBelow<SpriteButton>()) button->setEnabled(enabled);
  }
}

void attack::onStep() {
  if (check) return;
  object().translate(kForward * speed * gameTime().delta);
  object().lookAt(Target->position());
}

void attack::onCollisionBegin(const Contact& contact) {
  if (contact.other.tag() != "myCar") return;
  // The car is held by its own Ref because the Continue callback runs after `contact` has gone.
  const Ref<RigidBody> car = contact.other.get<RigidBody>().setKinematic(true);
  check = true;
  object().get<Animation>().play("Attack");
  speed = 0;
  callLater(kStrikeSeconds, &attack::wait);
  levelController().whenContinued(*this, [this, car] {
    car->setKinematic(false);
    check = game().falling = false;
    // The strike set the speed to zero, so clearing `check` alone would leave the figure on the
    // spot.
    speed = kPace;
    object().get<Animation>().play();
  });
}

void attack::wait() {
  // `falling` is passed as a callback, so it is not raised when another failure is already up.
  if (check) raiseGameOver([] { game().falling = true; });
}

void damager::onFrame() {
  // Both requests are consumed as they are read, so one jump starts one rise of the lines and one
  // timer to lower them.
  if (std::exchange(fir, false)) fire->setActive(true);
  if (!std::exchange(jump, false)) return;
  moveLines(true);
  callLater(kLinesUpSeconds, &damager::wait1);
}

void damager::onCollisionBegin(const Contact& contact) {
  const std::string& tag = contact.other.tag();
  if (tag == "down") object().get<RigidBody>().angularVelocity = {2, 2, 0};
  // Quarters are exact in floating point: a full bar goes 0.75, 0.5, 0.25, 0, and the fourth hit
  // meets the test below.
  if (tag == "force" || tag == "Head" || tag == "down") setBar(barprogress - kHit);
  if (barprogress <= 0 && !broken_) breakDown(0.5f);
}

void damager::onTriggerEnter(Object& other) {
  RigidBody& body = object().get<RigidBody>();
  if (other.tag() == "jump") {
    jump = true;
    body.addForce(object().up() * kJumpPush);
    body.angularVelocity = Vec3(5);
  } else if (other.tag() == "up") {
    body.angularVelocity = Vec3(1);
    setBar(barprogress - kHit);
  }
  // broken_ keeps later touches from starting a second breakdown before the first is repaired.
  if (barprogress > 0 || broken_) return;
  man->setActive(false);
  fir = true;
  // A breakdown in a trigger shows the fire and waits 3 seconds for the dialog, against half a
  // second after a collision.
  breakDown(3);
}

void damager::setBar(float share) {
  barprogress = share;
  bar->get<Sprite>().clip = {.width = clamp01(share)};
}

void damager::breakDown(float dialogDelay) {
  broken_ = true;
  hidecontrols();
  game().gameover = true;
  game().f_Seconds += 3;
  callLater(dialogDelay, &damager::wait);
  levelController().whenContinued(*this, [this] { repair(); });
}

void damager::hidecontrols() {
  levelController().takeAway({bar1}, {.switched = {0}});
  setHudShown(false);
  levelController().takeAway(controls, kFourControls);
}

void damager::wait() {
  if (broken_) raiseGameOver();
}

void damager::repair() {
  broken_ = false;
  setBar(1);
  // A breakdown by collision never hid the rider or lit the fire; resetting both here suits either
  // case.
  man->setActive(true);
  fire->setActive(false);
}

void damager::wait1() { moveLines(false); }

void damager::moveLines(bool up) {
  for (const Line& row : linesOf(game().i_CurrentLevel)) {
    moveTo(*(this->*row.object), up ? Tween{.y = row.up, .speed = 5, .delay = 0.1f}
                                    : Tween{.y = row.down, .speed = 2.5f});
  }
}

void gameoverTrigger::onCollisionBegin(const Contact& contact) {
  if (contact.other.tag() == "TrafficCar") raiseGameOver();
}

Handlers enemystop::handlers() const {
  static const Handler kTable[] = {{"wait", &enemystop::wait}};
  return kTable;
}

void enemystop::onFrame() {
  // `players` needs two entries: the first for kFirstControls, the second for any other set.
  const Object& player = *players[game().i == kFirstControls ? 0 : 1];
  zDist = glm::distance(player.position(), object().position());
  if (zDist < kPersonalSpace) {
    // Path and clip are halted together, or the runner would slide along or run on the spot.
    object().get<PathFollower>().pause();
    ani->get<Animation>().stop("run");
  } else {
    object().get<PathFollower>().resume();
    ani->get<Animation>().play("run");
  }
}

void enemystop::wait() { object().setLocalEuler({0, object().localRotation().y, 0}); }

}  // namespace wf
