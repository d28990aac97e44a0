/*
 * Measures the cost of a heavy outdoor scene drawn by a headless host. The scene is built once;
 * each pass of the timed loop then moves the engine on by a thirtieth of a second and draws. The
 * triangle count comes from a draw made before the loop, the peak memory from the process after
 * it.
 */
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include "content/art/nature.h"
#include "content/art/people.h"
#include "content/art/scenery.h"
#include "engine/host/engine.h"
#include "engine/host/host.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"

namespace wf::art {
namespace {

/// Drawing a wooded valley with people in it, at 1280x720. The processor time is that of all
/// threads.
void DrawnFrame(benchmark::State& state) {
  Engine engine;
  Object& valley = makeObject("valley");
  Scenery scenery(valley, Terrain(Land::kFarm));
  scenery.skyline(Land::kFarm);
  scenery.scatter({.models = {broadleafTree(), pine()}, .count = 300, .inner = 15, .outer = 90});
  scenery.scatter({.models = {grassTuft()}, .count = 1500});
  scenery.finish();
  for (int i = 0; i < 6; ++i)
    addFigure(valley.addChild("person", {i - 3, 0, 8 + i}), townOutfit(i));
  valley.addChild("camera", {0, 2, 0}).add<Camera>();

  const std::unique_ptr<Host> host = openHeadless();
  engine.frame(0);
  state.counters["triangles"] = host->draw().triangles;
  for (auto _ : state) {
    engine.frame(1.f / 30);
    host->draw();
  }
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  // Linux gives ru_maxrss in KiB, so this makes MiB. It is the peak of the whole process, set-up
  // included.
  state.counters["peak_MiB"] = static_cast<double>(usage.ru_maxrss) / 1024;
}
BENCHMARK(DrawnFrame)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

}  // namespace
}  // namespace wf::art
