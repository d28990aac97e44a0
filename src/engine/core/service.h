#pragma once

#include <memory>

namespace wf {

namespace detail {
template <class T>
inline std::unique_ptr<T> serviceInstance;
void onServiceReset(void (*reset)());
}  // namespace detail

/// The one process-wide T, made on first use and kept until the engine ends.
template <class T>
T& service() {
  auto& instance = detail::serviceInstance<T>;
  if (!instance) [[unlikely]] {
    instance = std::make_unique<T>();
    detail::onServiceReset([] { detail::serviceInstance<T>.reset(); });
  }
  return *instance;
}

/// Destroys every service, the newest first, so that nothing of one run reaches the next.
void resetServices();

}  // namespace wf
