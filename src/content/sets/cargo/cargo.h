/*
 * Gives the cargo set's level count and its gameplay builder.
 */
#pragma once

namespace wf::cargo {

inline constexpr int kLevels = 17;

void buildGameplay();

}  // namespace wf::cargo
