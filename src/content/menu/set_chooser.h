#pragma once

#include "engine/scene/object.h"

namespace wf {

/// A button under `parent` and the panel of mission sets that it opens.
void buildSetChooser(Object& parent, Vec2 buttonAt);

}  // namespace wf
