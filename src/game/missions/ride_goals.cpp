/*
 * Ends or interrupts a ride when the player enters a mission collider, and points the way there.
 * Two components may answer the same collider, and isGoal() divides the work: the level's own goal
 * belongs to characterCollider, and the other colliders to IceCreamRound. The guide arrow reads
 * the level and the stage `i` from the game state and looks its target up in a table.
 */
#include "game/missions/ride_goals.h"

#include <algorithm>

#include "engine/scene/world.h"
#include "game/level/game_controller.h"

namespace wf {
namespace {

constexpr int kFirstGoalLevel = 3, kLastGoalLevel = 8;
constexpr int kAnyStage = 0;

struct Guidance {
  int level, stage;
  std::string_view pointer, goal, trace;
};
// The first match wins, so rows for a given stage must stand before the kAnyStage row of their
// level. On level 8, stage 2 finds "Collider81", while stage 3 matches neither numbered row and
// falls through to "Collider82".
constexpr Guidance kGuidance[] = {
    {1, kAnyStage, "1", "Collider1", "inside the level1"},
    {2, kAnyStage, "1", "Collider2"},
    {3, kAnyStage, "1", "Level3"},
    {4, kAnyStage, "1", "Level4"},
    {5, kAnyStage, "1", "Level5", "First Position"},
    {6, kAnyStage, "1", "Level6"},
    {7, kAnyStage, "1", "Level7", "First Position"},
    {8, 1, "1", "Level8", "First Position"},
    {8, 2, "1", "Collider81", "000"},
    {8, kAnyStage, "1", "Collider82"},
    {9, 1, "Arrow", "Collider13", "First Position"},
    {9, 2, "Arrow", "Collider14", "000"},
    {9, 3, "Arrow", "Collider15"},
    {9, kAnyStage, "Arrow", "Collider16", "0001"},
    {10, kAnyStage, "Arrow", "Collider17", "bbbb"},
};

}  // namespace

bool characterCollider::isGoal(std::string_view name) {
  const int level = game().i_CurrentLevel;
  // The whole name has to match: on level 8 "Collider8" is the goal and "Collider81" is not.
  return level >= kFirstGoalLevel && level <= kLastGoalLevel &&
         name == fmt::format("Collider{}", level);
}

void characterCollider::onTriggerEnter(Object& other) {
  GameManager& state = game();
  logDebug("BEFORE CONDITIOn{}", other.name());
  // This happens for whatever is entered, before the tag is looked at.
  state.b_IsDialogOpened = false;
  if (other.tag() != "MissionCollider") return;
  logDebug("Arrowhandler is false>>");
  if (!isGoal(other.name())) return;
  const int level = state.i_CurrentLevel;
  // Level 8 goes straight to the completion dialog, while levels 3 to 7 play the cut-scene first.
  level == kLastGoalLevel ? levelController().ShowLevelCompleteDialog()
                          : levelController().ShowAnimation();
  state.go_Level[level]->setActive(false);
}

void ArrowHandler::onFrame() {
  const GameManager& state = game();
  if (state.i_GameMode != kNormalPlay || !arrow->active()) return;
  logDebug("999");
  if (!state.b_IsTimeEnable) return;
  logDebug("888");
  const auto row = std::ranges::find_if(kGuidance, [&](const Guidance& it) {
    return it.level == state.i_CurrentLevel && (it.stage == kAnyStage || it.stage == state.i);
  });
  // A level without a row, such as 11, leaves the pointer as it last stood.
  if (row == std::end(kGuidance)) return;
  if (!row->trace.empty()) logDebug("{}", row->trace);
  namedObject(row->pointer).lookAt(namedObject(row->goal).position());
}

void IceCreamRound::onTriggerEnter(Object& other) {
  if (other.tag() != "MissionCollider") return;
  GameController& controller = levelController();
  other.setActive(false);
  game().b_IsTimeEnable = false;
  setHudShown(false);
  controller.drivingControls->setActive(false);
  controller.guideArrow->setEnabled(false);
  sale->setActive(true);
  // `i` can lie past the last customer, and then nobody further is shown.
  if (game().i < customers.count()) customers[game().i]->setActive(true);
  // At the level's goal characterCollider starts the ending, so starting a cut-scene here as well
  // would run two at once.
  if (!characterCollider::isGoal(other.name())) controller.ShowAnimation();
}

void IceCreamRound::onFrame() {
  // onTriggerEnter() switches the driving controls off as it shows `sale`. Finding both active
  // therefore means that play has been given back, and the HUD can return.
  if (!sale->active() || !levelController().drivingControls->active()) return;
  sale->setActive(false);
  setHudShown(true);
}

}  // namespace wf
