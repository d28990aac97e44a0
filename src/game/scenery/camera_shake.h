#pragma once

#include <optional>

#include "engine/scene/object.h"

namespace wf {

/// A value from -1 to 1 that wanders smoothly.
class Noise {
 public:
  explicit Noise(float speed);

  /// Moves on by this frame's time.
  float sample();

 private:
  Vec2 seed;  ///< Where it has got to in the plane of the noise.
  float speed;
};

/// Keeps its object drifting about its start: a slow wide sway with a quick tremor on top.
class CameraShake : public Component {
 public:
  float bigRadius = 3;
  float bigSpeed = 0.5f;
  float smallRadius = 0.5f;
  float smallSpeed = 2;

  void onStart() override;
  void onFrame() override;

 private:
  Ref<Object> myTransform;
  Vec3 initPos;
  std::optional<Noise> noiseBigX, noiseBigY, noiseSmallX, noiseSmallY;
};

/// Holds its object's local rotation at zero, but for a short wobble when the game asks for one.
class cameffect : public Component {
 public:
  void onLateFrame() override;
  void wait();  ///< Ends the wobble.
};

}  // namespace wf
