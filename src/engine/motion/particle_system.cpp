/*
 * Throws particles from a list of emitters, moves them in world space and turns them into specks
 * to draw. play() and stop() only set flags, which the next onAnimate acts on. That emits first
 * and advances afterwards, so new particles already move in their first frame, and those whose
 * life is over are gone before it ends.
 */
#include "engine/motion/particle_system.h"

#include "engine/core/random.h"

namespace wf {
namespace {

/// Looks have a random source of their own, so that they never change the course of a game.
struct ParticleRandom : Random {};

constexpr float kFastestSpin = 540;
constexpr float kFadeIn = 0.08f;  // Fractions of a life.
constexpr float kFadeOut = 0.45f;
constexpr float kShrinkOut = 0.3f;

}  // namespace

void ParticleSystem::onEnable() {
  Swarm::onEnable();
  // A blink within one frame keeps the trail; after a longer absence it would hang in the air.
  if (gameTime().frame > lastFrame_ + 1) particles_.clear();
  if (playsAutomatically) play();
}

void ParticleSystem::emit(std::size_t index) {
  Random& random = service<ParticleRandom>();
  const Emitter& emitter = emitters[index];
  const auto pick = [&](Range range) { return random.between(range.low, range.high); };

  // Picking the cosine evenly spreads the directions evenly over the sphere; picking the angle
  // would crowd them around the axis. A spread of 60 picks from 0.5 to 1, and 180 from -1 to 1.
  const float along = random.between(std::cos(glm::radians(emitter.spread)), 1);
  const Vec3 across = headingVector(random.between(0, 360)) * std::sqrt(1 - along * along);
  const Vec3 direction =
      object().rotation() * lookRotation(emitter.direction) * Vec3(across.x, across.z, along);
  const float scale = std::abs(object().scale().y);
  // A particle knows its emitter by index, so that emitter must stay in the list while the
  // particle flies: at() throws if it is missing.
  particles_.push_back({index, object().toWorld(random.inSphere() * emitter.area),
                        direction * pick(emitter.speed) * scale, random.inSphere() * kFastestSpin,
                        emitter.colors.at(random.integer(0, std::ssize(emitter.colors))),
                        pick(emitter.size) * scale, pick(emitter.life)});
}

void ParticleSystem::advance(float seconds) {
  const float scale = std::abs(object().scale().y);
  for (Particle& particle : particles_) {
    const Emitter& emitter = emitters.at(particle.emitter);
    particle.velocity.y -= emitter.gravity * scale * seconds;
    particle.velocity *= 1 - smoothing(emitter.drag, seconds);
    particle.position += particle.velocity * seconds;
    particle.age += seconds;
  }
  // Those that remain have an age below their life, so appendSpecks never divides by zero.
  std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });
}

void ParticleSystem::onAnimate() {
  const bool wasPlaying = isPlaying();
  const float seconds = gameTime().delta;
  lastFrame_ = gameTime().frame;

  bool steady = false;
  for (std::size_t i = 0; emitting_ && i < emitters.size(); ++i) {
    steady = steady || emitters[i].rate > 0;
    const auto dueBy = [&](double time) { return static_cast<int>(emitters[i].rate * time); };
    // Subtracting whole counts carries the fractions over: at a rate of 10, a frame from 0.08 to
    // 0.12 seconds goes from 0 due to 1, and throws one.
    const int count = (burstDue_ ? emitters[i].burst : 0) + dueBy(clock_ + seconds) - dueBy(clock_);
    for (int n = 0; n < count; ++n) emit(i);
  }
  clock_ += seconds;
  // With bursts alone, emitting ends after this one frame, and play() can throw them again.
  emitting_ = steady;
  burstDue_ = false;
  advance(seconds);
  if (destroysObject && wasPlaying && !isPlaying()) object().destroy();
}

void ParticleSystem::appendSpecks(std::vector<Speck>& specks) const {
  for (const Particle& particle : particles_) {
    const Emitter& emitter = emitters.at(particle.emitter);
    const float spent = particle.age / particle.life;
    // The added second of spin gives particles different attitudes from the start. The size
    // changes fastest at first: halfway through life, 0.75 of the change is done.
    Speck speck{particle.position, fromEuler(particle.spin * (particle.age + 1)),
                particle.size * glm::mix(1.f, emitter.endSize, spent * (2 - spent)),
                particle.color * glm::mix(kWhite, emitter.endTint, spent), emitter.shape};
    // Puffs and glows fade in until 0.08 of their life and out from 0.55. Other shapes shrink from
    // 0.7 on, and are down to half at 0.85.
    if (emitter.shape == SpeckShape::kPuff || emitter.shape == SpeckShape::kGlow) {
      speck.color.a *= clamp01(spent / kFadeIn) * clamp01((1 - spent) / kFadeOut);
    } else {
      speck.size *= clamp01((1 - spent) / kShrinkOut);
    }
    specks.push_back(speck);
  }
}

}  // namespace wf
