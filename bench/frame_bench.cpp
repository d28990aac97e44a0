#include <benchmark/benchmark.h>

#include "engine/host/engine.h"
#include "engine/scene/world.h"
#include "engine/tween/tween.h"

namespace wf {
namespace {

/// A frame of 2,000 objects with 500 tweens.
void BusyFrame(benchmark::State& state) {
  Engine engine;
  for (int i = 0; i < 2000; ++i) {
    Object& object = makeObject("thing", {i % 50 * 2, 0, i / 50 * 2});
    if (i < 500) moveTo(object, {.y = 5, .time = 1 + i / 100.f, .loop = Loop::kPingPong});
  }
  for (auto _ : state) engine.frame(1.f / 30);
}
BENCHMARK(BusyFrame)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace wf
