// Threads kept for work that the caller waits for, split into parts.
#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace wf {

class Workers {
 public:
  explicit Workers(int threads);
  ~Workers();
  Workers(const Workers&) = delete;
  Workers& operator=(const Workers&) = delete;

  /// Calls `part` with each number below `parts`, in no set order and on the caller's thread as
  /// well, and returns once every call has.
  void run(int parts, std::function<void(int)> part);
  /// Besides the caller's.
  int threads() const { return static_cast<int>(threads_.size()); }

 private:
  void work();
  void takeParts();

  std::mutex mutex_;
  std::condition_variable wake_, done_;
  std::function<void(int)> part_;
  int parts_ = 0, next_ = 0, unfinished_ = 0;
  unsigned round_ = 0;
  bool stopping_ = false;
  std::vector<std::jthread> threads_;
};

}  // namespace wf
