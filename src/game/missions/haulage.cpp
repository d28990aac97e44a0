/*
 * Moves a level's items one by one from pick-up to drop, by switching objects that already stand
 * in the scene. Each trigger contact is matched by tag and name against the level's rows of
 * kHauls, whose numbers index the arrays of the current Yard. `check` tells whether an item is on
 * board, and `i` counts the drops. When `i` reaches the number of rows, the level is won, or a
 * fade hands over to the lifter.
 */
#include "game/missions/haulage.h"

#include <algorithm>

#include "game/level/hud.h"
#include "game/level/outcome.h"
#include "game/missions/cargo_triggers.h"
#include "game/state/game_manager.h"

namespace wf {
namespace {

constexpr int kFirstOfSecondYard = 13;

// level, pick-up, drop, waiting, carried, zone, delivered
constexpr Haul kHauls[] = {
    {4, "I1", "C1", 0, 0, 0, 0},
    {4, "I2", "C2", 1, 1, 1, 1},
    {4, "I3", "C3", 2, 2, 2, 2},
    {4, "I4", "C4", 3, 3, 3, 3},
    {4, "I5", "C5", 4, 4, 4, 4},
    {5, "Bc1", "B1", 5, 5, 8, 5},
    {5, "Bc2", "B2", 6, 6, 9, 6},
    {5, "Bc3", "B3", 7, 7, 10, 7},
    {6, "L1", "Ld1", 8, 8, 11, 8},
    {6, "L2", "Ld2", 9, 9, 12, 9},
    {6, "L3", "Ld3", 10, 9, 13, 10},
    {6, "L4", "Ld4", 11, 9, 14, 11},
    {6, "L5", "Ld5", 12, 9, 15, 12},
    {6, "L6", "Ld6", 13, 10, 16, 13},
    {7, "P1", "Pd1", 14, 3, 17, 14, 15},
    {7, "P2", "Pd2", 15, 11, 18, 15},
    {8, "R1", "Rd1", 16, 4, 19, 16},
    {8, "R2", "Rd2", 17, 12, 20, 17},
    {8, "R3", "Rd3", 18, 13, 21, 18},
    {9, "S1", "Sd1", 19, 14, 22, 19},
    {9, "S2", "Sd2", 20, 0, 23, 20},
    {13, "A1", "BB1", 0, 0, 0, 0},
    {13, "A2", "BB2", 1, 1, 1, 1},
    {13, "A3", "BB3", 2, 2, 2, 2},
    {13, "A4", "BB4", 3, 3, 3, 3},
    {13, "A5", "BB5", 4, 4, 4, 4},
    {14, "PP1", "PD1", 5, 5, 8, 5},
    {14, "PP2", "PD2", 6, 5, 9, 6},
    {14, "PP3", "PD3", 7, 6, 10, 7},
    {15, "PN1", "DN1", 8, 7, 11, 8},
    {15, "PN2", "DN2", 9, 7, 12, 9},
    {16, "CHB1", "Chd1", 10, 8, 13, 10, {}, 12},
    {16, "CHB2", "Chd2", 11, 8, 14, 11, {}, 13},
    {17, "SS1", "ssd1", 12, 9, 15, 14},
    {17, "SS2", "ssd2", 13, 0, 16, 15},
};

const ControlBlock kLifterControls{.pads = {0, 1}, .switched = {6, 7, 8, 9, 13}};
constexpr int kLargeControls[] = {2, 3};

}  // namespace

std::vector<Haul> haulsOf(int level) {
  // Relies on kHauls being sorted by level; a row out of order could be missed.
  const auto rows = std::ranges::equal_range(kHauls, level, {}, &Haul::level);
  return {rows.begin(), rows.end()};
}

pickitem::Yard pickitem::yard() {
  // The Yard holds references to the members. Entry 0 is in `obj` on level 4 but in `obj11` on
  // level 13, which is why the table's numbers begin again at 0.
  if (game().i_CurrentLevel < kFirstOfSecondYard) return {obj, obj1, stops, activ};
  return {obj11, obj12, stops1, activ1};
}

void pickitem::onTriggerStay(Object& other) {
  const std::vector<Haul> hauls = haulsOf(game().i_CurrentLevel);
  for (const Haul& haul : hauls) {
    // Contact is reported again for as long as it lasts, so `check` keeps an item on board from
    // being picked up twice.
    if (other.tag() == "Collect" && other.name() == haul.pickUp && !check) pickUp(haul);
    if (other.tag() == "Drop" && other.name() == haul.drop) drop(haul);
  }
  // Without the test for an empty list, a level with no hauls would reach its goal at the first
  // contact, as 0 >= 0.
  if (!done && !hauls.empty() && i >= std::ssize(hauls)) reachGoal();
}

void pickitem::pickUp(const Haul& haul) {
  yard().waiting[haul.waiting]->setActive(false);
  yard().carried[haul.carried]->setActive(true);
  yard().zones[haul.zone]->setActive(true);
  check = true;
}

void pickitem::drop(const Haul& haul) {
  ++i;
  yard().zones[haul.zone]->setActive(false);
  // On level 7, dropping P1 shows waiting entry 15, which is P2's, so the second item appears
  // after the first is delivered.
  if (haul.reveals) yard().waiting[*haul.reveals]->setActive(true);
  yard().carried[haul.carried]->setActive(false);
  check = false;
  // On level 16, dropping CHB1 hides delivered entry 12 and shows entry 10 in its place.
  if (haul.replaces) yard().delivered[*haul.replaces]->setActive(false);
  yard().delivered[haul.delivered]->setActive(true);
}

void pickitem::reachGoal() {
  if (cargoOriginal(game().i_CurrentLevel) == 4) {
    // After a game over `done` stays false and no fade begins.
    done = !game().gameover;
    if (done) startFadeInPlay();
    return;
  }
  done = true;
  winWithBonus();
  controls[kCarrierControls]->setActive(false);
  wait();
}

void pickitem::wait() {
  setHudShown(false);
  finishLevel();
}

void pickitem::atBlack() {
  // Set before `lifterun`, which chooses between the two layouts by this value.
  game().i = kFirstControls;
  lifterun();
}

void pickitem::lifterun() {
  logDebug("mm");
  for (const int entry : kLargeControls) controls[entry]->setLocalScale(kLargeScale);
  controls[kCarrierControls]->setActive(false);
  controls[game().i == kFirstControls ? kFirstLayout : kOtherLayout]->setActive(true);
  setControlsShown(controls, kLifterControls, true);
  controls[game().i_CurrentLevel < kFirstOfSecondYard ? kFirstLifter : kSecondLifter]->setActive(
      true);
  // No row of kHauls uses zones 5 to 7 in either yard, so these stops cannot clash with a drop
  // zone.
  yard().zones[kCarrierStop]->setActive(false);
  yard().zones[kLifterStop]->setActive(true);
  yard().zones[kOtherLifterStop]->setActive(true);
}

void pickitem::atClear(bool) {
  logDebug("bb");
  setPauseButtonShown(true);
  // This object carries the fade, so it is switched off here, at its end, and not in `lifterun`.
  object().setActive(false);
  restoreSound();
}

}  // namespace wf
