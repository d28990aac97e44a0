// How a mission announces that the level is won or lost.
#pragma once

#include <functional>

namespace wf {

class Component;

enum class Finish {
  kStandard,  ///< The mission has raised `gamewin` already.
  kSetting,   ///< Raises `gamewin`, or `time` where the time over came first.
  kStrict,    ///< Raises `gamewin`, but yields to any loss or time over, and waits out a pause.
};

/// Raises `gamewin`, with the five seconds that a work mission earns by it.
void winWithBonus();

/// The finish step: opens the level-complete dialog, unless a time over has overtaken the win.
void finishLevel(Finish form = Finish::kStandard);

enum class Failure {
  kGameOver,   ///< The player may continue.
  kLevelOver,  ///< The player has to start again.
};

/// The fail step. It yields to a win and to a time over, and waits out a pause.
/// `raiseFlags` runs just before the dialog opens, if it does.
void failLevel(Failure dialog, std::function<void()> raiseFlags = {});

/// Runs a step of `owner` now or, behind a pause or a loss, once play goes on.
void whenInPlay(Component& owner, std::function<void()> step);

}  // namespace wf
