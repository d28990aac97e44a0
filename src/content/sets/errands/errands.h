/*
 * Declares the number of errand levels and their scene's builder.
 */
#pragma once

namespace wf::errands {

inline constexpr int kLevels = 12;

void buildGameplay();

}  // namespace wf::errands
