/*
 * How many levels there are, and the call that builds the current one.
 */
#pragma once

namespace wf::cycle {

inline constexpr int kLevels = 8;

void buildGameplay();

}  // namespace wf::cycle
