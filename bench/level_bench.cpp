// Every level of every set as its bot plays it, at 1280x720. bench/run gives each its own process.
#include <benchmark/benchmark.h>

#include "content/sets/mission_set.h"
#include "drive/bots/bots.h"
#include "engine/scene/world.h"
#include "frame_meter.h"
#include "game/level/level_table.h"

namespace wf {
namespace {

constexpr float kPlaySeconds = 20;

void Level(benchmark::State& state, const DriveOptions& level) {
  // By way of the menu, so that the memory is that of a real run.
  Driver driver;
  driver.host().draw();
  const double beforeLoad = wallMs();
  driver.enter(level);
  driver.host().draw();
  state.counters["load_ms"] = wallMs() - beforeLoad;

  const FrameMeter meter(driver);
  for (auto _ : state)
    botFor(level.set) ? driver.autoplay(kPlaySeconds) : driver.wait(kPlaySeconds);
  meter.report(state);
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
