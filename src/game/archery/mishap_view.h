#pragma once

#include "engine/tween/tween.h"
#include "game/state/game_manager.h"

namespace wf {

/// On the level-over dialog: holds it back for a moment after a bomb or a person has been hit, so
/// that it does not cover the blast or the fall.
class MishapView : public Component {
 public:
  void onFrame() override {
    if (!isTweening(object())) return;
    setEnabled(false);
    if (game().arrowcount < 0) return;  // That loss has had its wait already.
    pauseTweens(object());
    callLater(kSeconds, [this] { resumeTweens(object()); });
  }

 private:
  static constexpr float kSeconds = 0.6f;
};

}  // namespace wf
