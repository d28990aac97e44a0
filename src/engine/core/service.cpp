/*
 * Keeps the resets in order of creation and runs them from the back.
 */
#include "engine/core/service.h"

#include <vector>

namespace wf {
namespace {
std::vector<void (*)()> resets;
}

void detail::onServiceReset(void (*reset)()) { resets.push_back(reset); }

void resetServices() {
  while (!resets.empty()) {
    const auto reset = resets.back();
    // Taken off first, so a service made during the reset is itself reset next.
    resets.pop_back();
    reset();
  }
}

}  // namespace wf
