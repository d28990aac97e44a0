#pragma once

namespace wf::archery {

/// The gameplay scene of the timed or endless level that the game state names.
void buildGameplay();

}  // namespace wf::archery
