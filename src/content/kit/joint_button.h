#pragma once

#include "content/kit/theme.h"

namespace wf::ui {

/// A hold button that drives a joint of a machine. However the hold ends, `action.up` is called.
Object& jointButton(Object& parent, std::string_view name, ArtPtr sign, Vec2 at, Action action,
                    std::vector<Key> keys, float diameter);

}  // namespace wf::ui
