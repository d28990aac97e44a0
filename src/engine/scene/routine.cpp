/*
 * Drives a coroutine and those it awaits, innermost first, up to the next wait or the end.
 */
#include "engine/scene/routine.h"

namespace wf {

bool Routine::advance(Wait& wait) {
  promise_type& promise = handle_.promise();
  do {
    // An inner routine's exception leaves through here without resuming the outer one.
    if (promise.inner && promise.inner->advance(wait)) return true;
    promise.inner = nullptr;
    handle_.resume();
    if (promise.failure) std::rethrow_exception(promise.failure);
    if (handle_.done()) return false;
  } while (promise.inner);
  wait = promise.wait;
  return true;
}

}  // namespace wf
