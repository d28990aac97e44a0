/*
 * Starts pools with fewer, as many and more threads than parts, reuses each for several rounds,
 * and counts in atomics that a part has run once when run returns.
 */
#include "engine/core/workers.h"

#include <gmock/gmock.h>

#include <atomic>

namespace wf {
namespace {

TEST(Workers, RunEveryPartOnceInRoundAfterRound) {
  for (const int threads : {0, 1, 3}) {
    Workers workers(threads);
    for (const int parts : {0, 1, 2, 7, 40, 5}) {
      std::vector<std::atomic<int>> calls(parts);
      workers.run(parts, [&](int part) { ++calls[part]; });
      for (int part = 0; part < parts; ++part) {
        EXPECT_EQ(calls[part], 1) << threads << " threads, part " << part << " of " << parts;
      }
    }
  }
}

}  // namespace
}  // namespace wf
