#pragma once

#include <string>

namespace wf::derby {

inline constexpr int kLevels = 12;

void buildSelection();
void buildGameplay();

// Its two kinds of level.
void buildDuel(int level);
void buildStuntCourse(int level);

/// The briefing's goal of a duel against that many rivals.
std::string duelGoal(int rivals);

}  // namespace wf::derby
