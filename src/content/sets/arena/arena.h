#pragma once

namespace wf::arena {

void buildSelection();
void buildGameplay();

}  // namespace wf::arena
