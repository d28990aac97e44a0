/*
 * Declares the race's track count and its two scene builders.
 */
#pragma once

namespace wf::race {

inline constexpr int kLevels = 3;

void buildSelection();
void buildGameplay();

}  // namespace wf::race
