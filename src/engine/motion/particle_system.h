#pragma once

#include <vector>

#include "engine/render/renderer.h"

namespace wf {

/// A value picked anew for each particle.
struct Range {
  float low = 0, high = 0;
};

/// One kind of particle and how it is thrown. Lengths grow with the scale of the object.
struct Emitter {
  SpeckShape shape = SpeckShape::kPuff;
  int burst = 0;   ///< Thrown at once when the system plays.
  float rate = 0;  ///< Thrown in each second for as long as it plays.

  Range life{1, 1};
  Range speed{1, 1};
  Range size{0.2f, 0.2f};
  float endSize = 1;  ///< The size at the end of life, as a multiple of the first.

  Vec3 direction = kUp;  ///< In the object's own axes.
  float spread = 180;    ///< Degrees from `direction`; 180 is all round.
  Vec3 area;             ///< The half extents of the ellipsoid in which particles begin.
  float gravity = 0;     ///< Downward acceleration; below zero they rise.
  float drag = 0;        ///< The rate at which they lose speed.

  std::vector<Color> colors{kWhite};  ///< One is picked for each particle.
  Color endTint = kWhite;             ///< What has come to multiply it by the end of life.
};

/// Throws particles from its object. They fly on in the world, and fade or shrink away at the end.
class ParticleSystem : public Swarm {
 public:
  explicit ParticleSystem(std::vector<Emitter> emitters = {}) : emitters(std::move(emitters)) {}

  std::vector<Emitter> emitters;
  bool playsAutomatically = true;  ///< Plays whenever its object becomes active.
  bool destroysObject = false;     ///< Its object goes once the last particle has.

  /// Throws the bursts and starts the steady emitters. Nothing happens while it is emitting.
  void play() { burstDue_ = burstDue_ || !std::exchange(emitting_, true); }
  /// Throws no more; what is in the air flies on.
  void stop() { emitting_ = burstDue_ = false; }
  bool isPlaying() const { return emitting_ || !particles_.empty(); }
  int particleCount() const { return static_cast<int>(particles_.size()); }

  void onEnable() override;
  void onAnimate() override;
  void appendSpecks(std::vector<Speck>& specks) const override;

 private:
  struct Particle {
    std::size_t emitter;
    Vec3 position, velocity, spin;
    Color color;
    float size, life, age = 0;
  };

  void emit(std::size_t emitter);
  void advance(float seconds);

  std::vector<Particle> particles_;
  double clock_ = 0;    ///< Paces the steady emitters.
  long lastFrame_ = 0;  ///< When the particles last moved.
  bool emitting_ = false;
  bool burstDue_ = false;
};

}  // namespace wf
