/*
 * Declares the scene builders and the level count, which sizes the level table and the chart.
 */
#pragma once

namespace wf::sea {

inline constexpr int kLevels = 12;

void buildLevelMap();
void buildGameplay();

}  // namespace wf::sea
