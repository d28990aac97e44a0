#pragma once

namespace wf {

/// Scene 0: the main menu with its prompts and the chooser of mission sets.
void buildMenuScene();

}  // namespace wf
