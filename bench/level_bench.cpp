// Every level of every set as its bot plays it, at 1280x720. bench/run gives each its own process.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <ctime>

#include "content/sets/mission_set.h"
#include "drive/bots/bots.h"
#include "drive/driver.h"
#include "engine/scene/world.h"
#include "game/level/level_table.h"

namespace wf {
namespace {

constexpr float kPlaySeconds = 20;

double wallMs() {
  const auto now = std::chrono::steady_clock::now().time_since_epoch();
  return std::chrono::duration<double, std::milli>(now).count();
}

/// Over all threads, the rasteriser's included.
double processorMs() { return 1000.0 * static_cast<double>(std::clock()) / CLOCKS_PER_SEC; }

double percentile(std::vector<double> samples, double share) {
  std::ranges::sort(samples);
  return samples[static_cast<std::size_t>(share * static_cast<double>(samples.size() - 1))];
}

double peakMiB() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024;
}

void Level(benchmark::State& state, const DriveOptions& level) {
  // By way of the menu, so that the memory is that of a real run.
  Driver driver;
  driver.host().draw();
  const double beforeLoad = wallMs();
  driver.enter(level);
  driver.host().draw();
  state.counters["load_ms"] = wallMs() - beforeLoad;

  std::vector<double> simulation, frame, processor, triangles, drawCalls;
  double wallBegan = 0, processorBegan = 0;
  driver.beforeFrame = [&] { wallBegan = wallMs(), processorBegan = processorMs(); };
  driver.afterFrame = [&] {
    simulation.push_back(wallMs() - wallBegan);
    const DrawStats drawn = driver.host().draw();
    frame.push_back(wallMs() - wallBegan);
    processor.push_back(processorMs() - processorBegan);
    triangles.push_back(drawn.triangles);
    drawCalls.push_back(drawn.drawCalls);
  };
  for (auto _ : state)
    botFor(level.set) ? driver.autoplay(kPlaySeconds) : driver.wait(kPlaySeconds);

  state.counters["sim_ms"] = percentile(simulation, 0.5);
  state.counters["frame_ms"] = percentile(frame, 0.5);
  state.counters["frame_p99_ms"] = percentile(frame, 0.99);
  state.counters["cpu_ms"] = percentile(processor, 0.5);
  state.counters["triangles"] = percentile(triangles, 1);
  state.counters["draw_calls"] = percentile(drawCalls, 1);
  state.counters["peak_MiB"] = peakMiB();
}

/// Half an hour of an endless mode has to end with about as many objects as its fifth minute had.
void HalfAnHour(benchmark::State& state, Mode mode) {
  Driver driver({.level = kLastTimedLevel + 1, .mode = mode});
  for (auto _ : state) {
    driver.autoplay(5 * 60);
    state.counters["objects_at_5_min"] = world().objectCount();
    driver.autoplay(25 * 60);
    state.counters["objects_at_30_min"] = world().objectCount();
  }
  if (game().gameover) state.SkipWithError("the bot lost");
}
BENCHMARK_CAPTURE(HalfAnHour, challenge, kChallengeMode)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(HalfAnHour, balloon, kBalloonMode)->Iterations(1)->Unit(benchmark::kSecond);

void add(std::string_view set, const DriveOptions& level) {
  const std::string name = fmt::format("Level/{}/{}", set, *level.level);
  benchmark::RegisterBenchmark(name.c_str(), Level, level)->Iterations(1)->Unit(benchmark::kSecond);
}

const bool kRegistered = [] {
  for (const MissionSet& set : missionSets()) {
    for (int level = 1; level <= set.levels; ++level)
      add(set.name, {.set = std::string(set.name), .level = level});
  }
  for (int level = kLastTimedLevel + 1; level <= kLastTimedLevel + kEnvironments; ++level) {
    add("challenge", {.level = level, .mode = kChallengeMode});
    add("balloon", {.level = level, .mode = kBalloonMode});
  }
  return true;
}();

}  // namespace
}  // namespace wf
