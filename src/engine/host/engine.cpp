#include "engine/host/engine.h"

#include "engine/core/random.h"
#include "engine/input/input.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/world.h"
#include "engine/services/preferences.h"

namespace wf {
namespace {

constexpr float kLongestFrame = 1.f / 3;

void advanceTime(float realSeconds) {
  GameTime& time = gameTime();
  ++time.frame;
  time.realDelta = std::min(realSeconds, kLongestFrame);
  time.delta = time.realDelta * time.scale;
  time.realNow += time.realDelta;
  time.now += time.delta;
}

}  // namespace

Engine::Engine(std::uint32_t seed) {
  resetServices();
  rng() = Random(seed);
}

Engine::~Engine() {
  world().clear();
  resetServices();
}

void Engine::frame(float realSeconds) {
  World& scene = world();
  advanceTime(realSeconds);
  input().beginFrame();
  scene.wakeNewComponents();
  runPhysics();
  scene.runStarts();
  scene.run(Phase::kFrame);
  service<Scheduler>().runDue();
  scene.run(Phase::kAnimate);
  scene.run(Phase::kLateFrame);
  scene.destroyDue();
  // A new scene is drawn in this same frame, so its cameras have to find their places.
  if (scene.changeScene()) scene.run(Phase::kLateFrame);
  preferences().commit();
}

void Engine::runPhysics() {
  GameTime& time = gameTime();
  const float frameDelta = time.delta;
  for (unstepped_ += frameDelta; unstepped_ + kTimeTolerance >= time.fixedStep;) {
    unstepped_ -= time.fixedStep;
    time.delta = time.fixedStep;
    world().run(Phase::kStep);
  }
  time.delta = frameDelta;
}

}  // namespace wf
