#pragma once

namespace wf::arena {

void buildGameplay();

}  // namespace wf::arena
