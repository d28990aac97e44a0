/*
 * Takes the player from walking to driving. Walker turns held buttons into the body's velocity,
 * while controlswitch answers the triggers that the walker meets. A mission trigger offers the
 * seat, and Sit then swaps the walker, its camera and its buttons for those of the vehicle.
 * Objects and route markers are found by index, so the scene's lists must keep their order.
 */
#include "game/vehicles/on_foot.h"

#include <algorithm>

#include "engine/motion/animation.h"
#include "engine/physics/rigid_body.h"
#include "game/level/hud.h"
#include "game/state/game_manager.h"

namespace wf {
namespace {

constexpr float kJogSpeed = 5, kJogAcceleration = 22, kTurnRate = 130;

struct MarkerSwap {
  int level, shown, hidden;
  bool releasesBodies = true;
};
// A level without a row swaps no markers and releases no bodies; level 1 swaps but releases none.
constexpr MarkerSwap kMarkerSwaps[] = {{1, 1, 0, false}, {3, 2, 3}, {4, 4, 5},
                                       {5, 7, 6},        {7, 9, 8}, {10, 11, 10}};

}  // namespace

void Walker::onFrame() {
  const float seconds = gameTime().delta;
  // Holding both buttons gives 0, so the walker goes straight.
  const int turn = right->held() - left->held();
  // Full pace takes 5 / 22, about 0.23 seconds, to reach, and as long to lose.
  pace_ = moveToward(pace_, forward->held() ? kJogSpeed : 0, kJogAcceleration * seconds);
  if (turn != 0) object().turn(kUp * (turn * kTurnRate * seconds));
  Vec3& velocity = object().get<RigidBody>().velocity;
  // The vertical part is kept, so that walking does not cancel a fall.
  velocity = object().forward() * pace_ + kUp * velocity.y;
  object().get<Animation>().play(pace_ > 0 ? "run" : turn != 0 ? "walk" : "idle");
}

Handlers controlswitch::handlers() const {
  static const Handler kTable[] = {{"Sit", &controlswitch::Sit}, {"wait", &controlswitch::wait}};
  return kTable;
}

void controlswitch::onTriggerEnter(Object& other) {
  if (other.tag() == "MissionCollider") offerSeat(true);
  if (other.tag() != "AtmOn") return;
  // Switched off first, so that the same trigger cannot start this again.
  other.setActive(false);
  leaveWalker();
  setControlsShown(controls, {.switched = {kMachineView, kSecondBody}}, true);
  setControlsShown(controls, {.switched = {9, 10, 11}}, false);
  game().b_IsTimeEnable = false;
}

// Leaving any trigger withdraws the offer, whatever its tag.
void controlswitch::onTriggerExit(Object&) { offerSeat(false); }

void controlswitch::Sit() {
  game().point = 1;
  const auto swap = std::ranges::find(kMarkerSwaps, game().i_CurrentLevel, &MarkerSwap::level);
  if (swap != std::end(kMarkerSwaps)) {
    points[swap->shown]->setActive(true);
    points[swap->hidden]->setActive(false);
    for (const int body : {kVehicle, kSecondBody}) {
      if (swap->releasesBodies) controls[body]->get<RigidBody>().setKinematic(false);
    }
  }
  // Hidden directly, since offerSeat(false) would also put point back to 0.
  sitbtn->setActive(false);
  game().i = kSecondControls;
  leaveWalker();
  cam1->setActive(true);
  setControlsShown(controls,
                   {.scaled = {kDrivingControls, 5},
                    .pads = {3, 4},
                    .switched = {kSeat, kFirstGoal, kMachineView}},
                   true);
}

void controlswitch::offerSeat(bool offered) {
  game().point = offered ? 1 : 0;
  sitbtn->setActive(offered);
}

void controlswitch::leaveWalker() {
  setControlsShown(controls, {.switched = {kWalker, kWalkingControls}}, false);
  cam->setActive(false);
}

}  // namespace wf
