#pragma once

#include "engine/scene/object.h"

namespace wf::archery {

/// The endless grounds have a stream across the view. Thrown things rise from it and fall back in.
inline constexpr float kStreamDistance = 21, kStreamWidth = 7;

/// Adds the spawner to `gamePlay`, and its two launchers to `field`.
void addSpawner(Object& gamePlay, Object& field);

}  // namespace wf::archery
