#pragma once

#include "engine/scene/object.h"

namespace wf::ui {

/// Covers the whole screen with a spinner and a tip. It is made inactive.
Object& loadingPanel(std::string_view tip = {});

}  // namespace wf::ui
