// The chase camera's own work in a frame, in fixed scenes: out in the open; backed in against a
// wall, where the boom meets it and rises; and between buildings, where awnings and lamp posts
// stand in the way and fade. Walled in, it has to stay under 50 microseconds.
#include <benchmark/benchmark.h>

#include "drive/driver.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "game/vehicles/chase_camera.h"

namespace wf {
namespace {

void ChaseCameraFrame(benchmark::State& state, const char* set, int level, float reversing) {
  Driver driver({.set = set, .level = level});
  driver.pressWhenReady("okbtn");
  driver.wait(3);
  input().post(KeyEvent{Key::kDown, true});
  driver.wait(reversing);
  input().post(KeyEvent{Key::kDown, false});
  driver.wait(1);
  ChaseCamera& camera = Camera::main()->object().get<ChaseCamera>();
  for (auto _ : state) camera.onLateFrame();
}
BENCHMARK_CAPTURE(ChaseCameraFrame, open, "parking", 1, 0.f)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ChaseCameraFrame, walled_in, "parking", 1, 8.f)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ChaseCameraFrame, between_buildings, "delivery", 1, 8.f)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace wf
