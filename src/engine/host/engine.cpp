#include "engine/host/engine.h"

#include <cstdlib>

#include "engine/core/random.h"
#include "engine/host/pointer_events.h"
#include "engine/input/input.h"
#include "engine/input/key_binding.h"
#include "engine/physics/physics.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/world.h"
#include "engine/services/preferences.h"
#include "engine/widgets/font.h"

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

/// The engine in use. A library may call exit() in the middle of a frame, and the services' own
/// destructors would then run in no set order: the world could outlive the physics under it.
const Engine* running = nullptr;

void endEverything() {
  world().clear();
  resetServices();
}

void endRunning() {
  if (running) endEverything();
}

}  // namespace

Engine::Engine(std::uint32_t seed) {
  resetServices();
  rng() = Random(seed);
  [[maybe_unused]] static const int kOnExit = std::atexit(endRunning);
  running = this;
}

Engine::~Engine() {
  running = nullptr;
  endEverything();
}

void Engine::frame(float realSeconds) {
  World& scene = world();
  advanceTime(realSeconds);
  input().beginFrame();
  scene.wakeNewComponents();
  KeyBinding::takeKeys();
  runPhysics();
  service<PointerEvents>().send();
  scene.runStarts();
  scene.run(Phase::kFrame);
  service<Scheduler>().runDue();
  scene.run(Phase::kAnimate);
  scene.run(Phase::kLateFrame);
  scene.destroyDue();
  if (scene.changeScene()) {
    font::forgetGlyphs();
    scene.run(Phase::kLateFrame);  // It is drawn in this same frame, so its cameras must be placed.
  }
  preferences().commit();
}

void Engine::runPhysics() {
  GameTime& time = gameTime();
  const float frameDelta = time.delta;
  for (unstepped_ += frameDelta; unstepped_ + kTimeTolerance >= time.fixedStep;) {
    unstepped_ -= time.fixedStep;
    time.delta = time.fixedStep;
    showBodies(1);
    world().run(Phase::kStep);
    world().wakeNewComponents();
    stepPhysics(time.delta);
  }
  showBodies(clamp01(static_cast<float>(unstepped_ / time.fixedStep)));
  time.delta = frameDelta;
}

}  // namespace wf
