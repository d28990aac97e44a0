// Particle effects. A burst's particle system is on its first child, plays at once, and takes the
// whole instance away when it is over.
#pragma once

#include "engine/motion/particle_system.h"
#include "engine/scene/world.h"

namespace wf::art {

// Bursts. At scale 1 an explosion is about 4 across and the others about 2.
Template explosion(float scale = 1);
Template dustCloud(Color color = rgb(0xd9c39c), float scale = 1);
Template splash(float scale = 1);
Template confetti(float scale = 1);
Template sparks(float scale = 1);
/// Chunks of peel and flesh in a spray of juice.
Template fruitBurst(Color peel, Color flesh, float scale = 1);
/// Scraps of rubber and a puff of air.
Template balloonBurst(Color color, float scale = 1);
/// A burst of one's own.
Template burstOf(std::string name, std::vector<Emitter> emitters, float scale = 1);

// Steady effects, each on a new child of `parent`.
/// Flames about 1 high, with embers and a little smoke.
ParticleSystem& addFire(Object& parent, Vec3 position, float scale = 1);
/// A plume about 4 high.
ParticleSystem& addSmoke(Object& parent, Vec3 position, float scale = 1,
                         Color color = rgb(0xf0eef0, 0.45f));
/// Snowflakes that come down from about 6 above `position`, over a circle of radius 16.
ParticleSystem& addSnowfall(Object& parent, Vec3 position);

}  // namespace wf::art
