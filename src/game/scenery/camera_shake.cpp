/*
 * Unsettles a camera in two ways: a steady drift of position from layered noise, and a brief
 * wobble of rotation that runs while the shared `shootcheck` flag is set.
 */
#include "game/scenery/camera_shake.h"

#include "engine/core/random.h"
#include "game/state/game_manager.h"

namespace wf {

Noise::Noise(float speed) : seed{rng().value(), rng().value()}, speed(speed) {}

float Noise::sample() {
  seed += speed * gameTime().delta;
  // Stretches a noise value from 0 to 1 over -1 to 1: 0.75 becomes 0.5.
  return 2 * perlinNoise(seed.x, seed.y) - 1;
}

void CameraShake::onStart() {
  myTransform = object();
  initPos = myTransform->position();
  noiseBigX.emplace(bigSpeed);
  noiseBigY.emplace(bigSpeed);
  noiseSmallX.emplace(smallSpeed);
  noiseSmallY.emplace(smallSpeed);
}

void CameraShake::onFrame() {
  const auto offset = [this](Noise& big, Noise& small) {
    return big.sample() * bigRadius + small.sample() * smallRadius;
  };
  // Each offset is measured from the start position, so the drift never accumulates.
  object().setPosition(initPos +
                       Vec3{offset(*noiseBigX, *noiseSmallX), offset(*noiseBigY, *noiseSmallY), 0});
}

void cameffect::onLateFrame() {
  Vec3 wobble;
  if (game().shootcheck) {
    wobble = Vec3(std::sin(30 * gameTime().now), 0, std::sin(20 * gameTime().now));
    callLater(0.25f, &cameffect::wait);
  }
  object().setLocalEuler(wobble);
}

void cameffect::wait() { game().shootcheck = false; }

}  // namespace wf
