/*
 * Builds each level as a duel where duelOf finds one and otherwise as a stunt course, with a
 * matching picture on the selection strip.
 */
#include "content/sets/derby/derby.h"

#include "content/selection/level_pickers.h"
#include "game/combat/duel.h"
#include "game/state/game_manager.h"

namespace wf::derby {

void buildSelection() {
  buildLevelStrip([](int level, Vec2 size) {
    const bool duel = duelOf(level);
    return art::landscape(duel ? art::View::kCountryRoad : art::View::kCanyon, level, size,
                          {icons::car(), duel ? icons::car() : icons::flag()});
  });
}

void buildGameplay() {
  // Writes the clamped number back, so later readers get a level within range too.
  const int level = game().i_CurrentLevel = std::clamp(game().i_CurrentLevel, 1, kLevels);
  duelOf(level) ? buildDuel(level) : buildStuntCourse(level);
}

}  // namespace wf::derby
