#include <benchmark/benchmark.h>

#include "drive/driver.h"

namespace wf {
namespace {

/// From nothing to the main menu drawn. Only the first run in a process has all its pictures and
/// glyphs still to paint, so there is just the one.
void FirstFrame(benchmark::State& state) {
  for (auto _ : state) {
    Driver driver;
    state.counters["triangles"] = driver.host().draw().triangles;
  }
}
BENCHMARK(FirstFrame)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

}  // namespace
}  // namespace wf
