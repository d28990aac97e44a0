#pragma once

#include "engine/scene/object.h"

namespace wf {

/// Asks whether ads may be personalised, unless the player has answered before. It waits for as
/// long as `notice`, the privacy notice, is on screen.
void buildConsentPanel(Ref<Object> notice = {});

}  // namespace wf
