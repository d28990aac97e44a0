/*
 * Looks its target up by name in every frame, so an object that appears late is still set running.
 */
#include "game/scenery/named_movers.h"

#include "engine/scene/world.h"
#include "game/state/game_manager.h"

namespace wf {

void Lane::keepRunning() const {
  if (const Ref<Object> runner = findObject(name)) {
    moveTo(*runner, {.z = z, .time = seconds, .loop = loop});
  }
}

void move::onFrame() {
  static constexpr std::array kArrowsByLevel{
      Lane{"arrow1", -180, 1, Loop::kPingPong},
      Lane{"arrow2", 99, 1, Loop::kPingPong},
      Lane{"arrow3", -415, 1, Loop::kPingPong},
  };
  // Level 1 gives index 0 and level 3 gives 2; level 4 gives 3, past the end, and moves nothing.
  const int index = game().i_CurrentLevel - 1;
  if (index >= 0 && index < std::ssize(kArrowsByLevel)) kArrowsByLevel[index].keepRunning();
}

}  // namespace wf
