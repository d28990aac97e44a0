/*
 * Hangs two hooks on a driver to time its frames, and turns the samples into benchmark counters.
 * The hook before a frame notes the clocks; the one after it stores the simulation time, draws,
 * and stores the totals, so each frame adds one sample to every list.
 */
#include "frame_meter.h"

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <numeric>

namespace wf {
namespace {

/// Over all threads, the rasteriser's included.
double processorMs() { return 1000.0 * static_cast<double>(std::clock()) / CLOCKS_PER_SEC; }

// Takes a copy, since it sorts. The index is cut down to a whole number: of 600 samples, a share
// of 0.99 picks 593 (from 593.01), and a share of 1 picks the largest.
double percentile(std::vector<double> samples, double share) {
  if (samples.empty()) return 0;
  std::ranges::sort(samples);
  return samples[static_cast<std::size_t>(share * static_cast<double>(samples.size() - 1))];
}

double peakMiB() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024;
}

}  // namespace

double wallMs() {
  const auto now = std::chrono::steady_clock::now().time_since_epoch();
  return std::chrono::duration<double, std::milli>(now).count();
}

FrameMeter::FrameMeter(Driver& driver) : driver_(driver) {
  driver.beforeFrame = [this] { wallBegan_ = wallMs(), processorBegan_ = processorMs(); };
  driver.afterFrame = [this] {
    simulation_.push_back(wallMs() - wallBegan_);
    const DrawStats drawn = driver_.host().draw();
    frame_.push_back(wallMs() - wallBegan_);
    processor_.push_back(processorMs() - processorBegan_);
    triangles_.push_back(drawn.triangles);
    drawCalls_.push_back(drawn.drawCalls);
  };
}

// The hooks hold `this`, so they must go before the meter does, and the driver has to outlive it.
FrameMeter::~FrameMeter() { driver_.beforeFrame = driver_.afterFrame = nullptr; }

void FrameMeter::report(benchmark::State& state) const {
  state.counters["sim_ms"] = percentile(simulation_, 0.5);
  state.counters["frame_ms"] = percentile(frame_, 0.5);
  state.counters["frame_p99_ms"] = percentile(frame_, 0.99);
  state.counters["cpu_ms"] = percentile(processor_, 0.5);
  // As many frames as the machine gives in a second, drawing one after another.
  const double drawing = std::accumulate(frame_.begin(), frame_.end(), 0.0);
  state.counters["fps"] = drawing > 0 ? 1000 * static_cast<double>(frame_.size()) / drawing : 0;
  state.counters["triangles"] = percentile(triangles_, 1);
  state.counters["draw_calls"] = percentile(drawCalls_, 1);
  state.counters["peak_MiB"] = peakMiB();
}

}  // namespace wf
