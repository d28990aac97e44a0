#pragma once

namespace wf::derby {

inline constexpr int kLevels = 12;

void buildSelection();
void buildGameplay();

// Its two kinds of level.
void buildDuel(int level);
void buildStuntCourse(int level);

}  // namespace wf::derby
