// The developers' set: one exhibit to a level, for the components that have no place in play or
// are hard to see there.
// Only the driver reaches it. To add an exhibit, declare it in exhibits.h and give it a row in
// workshop.cpp.
#pragma once

namespace wf::workshop {

int exhibitCount();
void buildGameplay();

}  // namespace wf::workshop
