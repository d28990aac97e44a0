#pragma once

#include <coroutine>
#include <exception>
#include <utility>

namespace wf {

/// What a routine awaits. It resumes in a later frame, the first in which the time has passed.
struct Wait {
  float seconds = 0;
  bool realTime = false;
};

inline Wait afterSeconds(float seconds) { return {seconds, false}; }
inline Wait afterRealSeconds(float seconds) { return {seconds, true}; }
inline Wait nextFrame() { return {0, true}; }

/// A member function that waits and resumes; see Component::run. It may `co_await` a Wait or
/// another Routine. Take its parameters by value: it outlives the call that made it.
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct promise_type {
    Wait wait;
    Routine* inner = nullptr;  ///< The routine that this one is waiting for.
    std::exception_ptr failure;

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { failure = std::current_exception(); }

    std::suspend_always await_transform(Wait until) {
      wait = until;
      return {};
    }
    std::suspend_always await_transform(Routine&& routine) {
      inner = &routine;
      return {};
    }
  };

  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  ~Routine() {
    if (handle_) handle_.destroy();
  }

  /// Runs to the next wait and stores it in `wait`. False when the routine has ended instead.
  bool advance(Wait& wait);

 private:
  explicit Routine(Handle handle) : handle_(handle) {}

  Handle handle_;
};

}  // namespace wf
