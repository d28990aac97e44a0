/*
 * Shares numbered parts among waiting threads and the caller, who all draw from one counter under
 * the mutex. One set of counters serves a single run() at a time.
 */
#include "engine/core/workers.h"

namespace wf {

Workers::Workers(int threads) {
  for (int i = 0; i < threads; ++i) threads_.emplace_back([this] { work(); });
}

Workers::~Workers() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  // Joins the threads while the mutex and conditions they use still exist.
  threads_.clear();
}

void Workers::run(int parts, std::function<void(int)> part) {
  {
    std::lock_guard lock(mutex_);
    part_ = std::move(part);
    parts_ = parts, next_ = 0, unfinished_ = parts;
    ++round_;
  }
  wake_.notify_all();
  takeParts();
  std::unique_lock lock(mutex_);
  // Having no parts left to take is not enough, as other threads may still be in theirs.
  done_.wait(lock, [&] { return unfinished_ == 0; });
}

void Workers::takeParts() {
  for (;;) {
    int part = 0;
    {
      std::lock_guard lock(mutex_);
      if (next_ >= parts_) return;
      part = next_++;
    }
    // The work is only changed once every part of it is done.
    part_(part);
    std::lock_guard lock(mutex_);
    if (--unfinished_ == 0) done_.notify_all();
  }
}

void Workers::work() {
  unsigned seen = 0;
  std::unique_lock lock(mutex_);
  for (;;) {
    // Comparing rounds catches a wake-up sent while this thread was busy; if it comes late, it
    // finds no parts and waits again.
    wake_.wait(lock, [&] { return stopping_ || round_ != seen; });
    if (stopping_) return;
    seen = round_;
    lock.unlock();
    takeParts();
    lock.lock();
  }
}

}  // namespace wf
