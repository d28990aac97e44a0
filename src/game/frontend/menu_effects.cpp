/*
 * Starts tweens and per-frame motions on the objects that carry these components, and keeps one
 * music object across scenes. The sliding flag lives in a shared service, not in the component, so
 * one answer covers every `SlideEffect`.
 */
#include "game/frontend/menu_effects.h"

#include "engine/motion/particle_system.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/world.h"

namespace wf {

void Nudge::onStart() {
  moveTo(object(), {.to = Vec3(Vec2(object().position()) + way_, 0),
                    .time = 0.5f,
                    .ease = Ease::kOutSine,
                    .loop = Loop::kPingPong,
                    .space = Space::kWorld});
}

void TiltedTurn::onStart() {
  // The tilt comes before the tween, which takes it as its starting angle: from upright,
  // `ButtonEffect` rocks between 5 and -5 degrees.
  object().turn({0, 0, 5});
  TweenLoop::onStart();
}

Vec2& bgScrollling::offset() const { return object().get<MeshRenderer>().material().textureOffset; }

void bgScrollling::onStart() {
  savedOffset = offset();
  for (const char* name : {"collision", "partical1"}) {
    ParticleSystem& particles = namedObject(name).get<ParticleSystem>();
    particles.sortingOrder = 50;
    particles.play();
  }
}

void bgScrollling::onFrame() {
  // Only the fraction is kept, so the offset stays from 0 up to 1 however long the game runs: 25 s
  // at speed 0.1 give 2.5, stored as 0.5.
  offset() = {glm::fract(gameTime().now * speed), 0};
  logDebug("X1 :{}", offset().x);
}

void bgScrollling::onDisable() {
  // Nothing is put back if the component is disabled before `onStart` has saved an offset.
  if (savedOffset) offset() = *savedOffset;
}

void restoreStone::onFrame() {
  constexpr float kLowest = -30;
  instancePos = object().position();
  if (instancePos.y >= kLowest) return;
  // The speed gained in the fall is cleared too, or the body would go on falling at that speed
  // from its old place.
  object().setPosition(pos).get<RigidBody>().velocity = {};
}

Handlers SlideEffect::handlers() const {
  static const Handler kTable[] = {{"rotateDone", &SlideEffect::rotateDone}};
  return kTable;
}

Routine SlideEffect::slideEffect(float angle, float time, float speed, std::string axis) {
  // Set before the wait, so the slide already counts as running during the half second in which
  // nothing moves.
  service<Progress>().sliding = true;
  co_await afterSeconds(0.5f);
  Tween turn{.time = time, .speed = speed, .onComplete = {object(), "rotateDone"}};
  turn.*(axis == "x" ? kAxisX : axis == "y" ? kAxisY : kAxisZ) = angle;
  rotateTo(object(), turn);
  co_await afterSeconds(time);
  destroy();
}

void BgSoundController::onWake() {
  if (instance) {
    object().setActive(false).destroy();
    return;
  }
  instance = this;
  object().keepAcrossScenes();
}

}  // namespace wf
