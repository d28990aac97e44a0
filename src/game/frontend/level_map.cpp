/*
 * Stops the boat at the current level's island, opens the map up to there, and starts a level when
 * it is selected. The island handlers from level 8 on pass their own level to moorAt, which acts
 * only if that level is current, so the boat sails past the others.
 */
#include "game/frontend/level_map.h"

#include "engine/motion/path_follower.h"
#include "engine/scene/world.h"
#include "game/frontend/menu_effects.h"
#include "game/frontend/screen_steps.h"

namespace wf {

Handlers boatmove::handlers() const {
  using Self = boatmove;
  static const Handler kTable[] = {
      {"second", &Self::sailOn},      {"third", &Self::sailOn},       {"four", &Self::sailOn},
      {"five", &Self::sailOn},        {"six", &Self::sailOn},         {"eight", &Self::sailOn},
      {"nine", &Self::reach<8>},      {"ten", &Self::reach<9>},       {"elaven", &Self::reach<10>},
      {"thirteen", &Self::reach<11>}, {"fiveteen", &Self::reach<12>},
  };
  return kTable;
}

void boatmove::moorAt(int level) {
  if (game().i_CurrentLevel != level) return;
  boat->get<PathFollower>().pause();
  // Level 8 is entry (8 + 10) % 12 = 6, so entries 6 to 0 open, for levels 8 to 2. Level 1 is
  // entry 11 and is opened separately below.
  for (int entry = entryOf(level); entry >= 0; --entry) {
    locked[entry]->setActive(false);
    setPressable({levels[entry]}, true);
  }
  levels[entryOf(level)]->get<ScaleBtnEffect>().setEnabled(true);
  setPressable({levels[entryOf(1)]}, true);
}

Handlers LevelMap::handlers() const {
  static const Handler kTable[] = {{"select", &LevelMap::select},
                                   {"backlevl", &LevelMap::backlevl}};
  return kTable;
}

void LevelMap::select(int level) {
  game().i_CurrentLevel = level;
  loading->setActive(true);
  loadSceneInBackground(kGameplayScene);
}

void LevelMap::backlevl() { loadScene(kMenuScene); }

}  // namespace wf
