#include "game/archery/outcome_watcher.h"

#include "game/level/game_controller.h"
#include "game/level/outcome.h"

namespace wf {

void fruitok::onFrame() {
  GameManager& state = game();
  if (state.isEndless() && std::exchange(state.timok, false)) state.b_IsTimeEnable = true;
  if (check) return;

  if (!state.isEndless() && state.totalpineapple <= 0 && state.totalwatermelon <= 0) {
    check = state.gamewin = true;
    controloff();
    callLater(0.25f, &fruitok::wait);
  } else if (state.arrowcount < 0) {
    check = state.gameover = true;
    controloff();
    callLater(1, &fruitok::wait1);
    // The last arrow may land behind the time-over dialog. More time brings no more arrows.
    levelController().whenContinued(*this, [this] { check = false; });
  }
}

void fruitok::controloff() { suspendPlay(controls, kMainControls); }

void fruitok::wait() { finishLevel(); }

void fruitok::wait1() { failLevel(Failure::kLevelOver); }

}  // namespace wf
