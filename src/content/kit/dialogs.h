// The dialogs of the gameplay scene; buildGameplayKit makes them.
#pragma once

#include "content/kit/gameplay_kit.h"

namespace wf {

/// The pause dialog, the five outcome dialogs and the rate prompt, all calling `gamePlay`.
void buildDialogs(Object& gamePlay, const GameplayTexts& texts);

}  // namespace wf
