#include <benchmark/benchmark.h>

#include "engine/host/engine.h"
#include "engine/physics/physics.h"
#include "engine/scene/world.h"
#include "engine/tween/tween.h"

namespace wf {
namespace {

/// A frame of 2,000 objects with 500 tweens and 100 bodies, which keep dropping to the ground.
void BusyFrame(benchmark::State& state) {
  Engine engine;
  for (int i = 0; i < 2000; ++i) {
    Object& object = makeObject("thing", {i % 50 * 2, 0, i / 50 * 2});
    if (i < 500) moveTo(object, {.y = 5, .time = 1 + i / 100.f, .loop = Loop::kPingPong});
  }
  makeObject("ground", {0, -1, 0}).add<BoxCollider>(Vec3(400, 2, 400));
  Refs<RigidBody> bodies;
  for (int i = 0; i < 100; ++i) {
    Object& object = makeObject("body", {i % 10 * 3, 1 + i % 7, i / 10 * 3});
    if (i % 2) {
      object.add<BoxCollider>();
    } else {
      object.add<SphereCollider>();
    }
    bodies.push_back(object.add<RigidBody>());
  }
  for (auto _ : state) {
    bodies[gameTime().frame % bodies.count()]->velocity = kUp * 8.f;
    engine.frame(1.f / 30);
  }
}
BENCHMARK(BusyFrame)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace wf
