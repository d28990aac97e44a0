#include "content/sets/derby/derby.h"

#include "game/combat/duel.h"
#include "game/state/game_manager.h"

namespace wf::derby {

void buildGameplay() {
  const int level = game().i_CurrentLevel = std::clamp(game().i_CurrentLevel, 1, kLevels);
  duelOf(level) ? buildDuel(level) : buildStuntCourse(level);
}

}  // namespace wf::derby
