/*
 * Offers the ten delivery levels to the code that starts them.
 */
#pragma once

namespace wf::delivery {

inline constexpr int kLevels = 10;

void buildGameplay();

}  // namespace wf::delivery
