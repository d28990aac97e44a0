/*
 * Describes particle effects as lists of emitters. The small helpers each return one emitter of a
 * common kind, and the public functions combine them. Bursts go through burstOf, which wraps the
 * list in a Template whose instances remove themselves; steady effects go straight to addEmitters
 * and run on a child of the given parent. Both paths end in addEmitters, which puts position and
 * scale on a new child.
 */
#include "content/art/effects.h"

#include "content/art/palette.h"

namespace wf::art {
namespace {

using enum SpeckShape;
constexpr Color kFlame = rgb(0xffc93c), kEmber = rgb(0xff7a1f), kSoot = rgb(0x4b4648);

// A single speck that stays where it is and is gone after a quarter of a second.
Emitter flash(float size, Color color) {
  return {.shape = kGlow,
          .burst = 1,
          .life = {0.25f, 0.25f},
          .speed = {},
          .size = {size, size},
          .endSize = 1.7f,
          .colors = {color}};
}

// Speed is derived from size, so larger puffs also spread further: a size of 0.5 gives speeds from
// 0.5 to 1.5. The negative gravity makes them drift upward while the drag soon slows them.
Emitter puffs(int count, float size, Color color) {
  return {.burst = count,
          .life = {0.5f, 0.9f},
          .speed = {size, 3 * size},
          .size = {0.7f * size, size},
          .endSize = 2.2f,
          .gravity = -0.6f,
          .drag = 3.5f,
          .colors = {color}};
}

/// Solid bits thrown up and out, to fall again.
Emitter debris(SpeckShape shape, int count, Range speed, Range size, std::vector<Color> colors,
               float spread = 115) {
  return {.shape = shape,
          .burst = count,
          .life = {0.7f, 1.3f},
          .speed = speed,
          .size = size,
          .spread = spread,
          .area = Vec3(0.12f),
          .gravity = 9,
          .drag = 0.8f,
          .colors = std::move(colors)};
}

// Less gravity and more drag than debris, so that scraps flutter down rather than drop. Lifetime
// and spread are left to the caller, as confetti needs a long narrow throw and a balloon a short
// one in all directions.
Emitter scraps(int count, Range speed, Range life, std::vector<Color> colors, float spread) {
  return {.shape = kFlake,
          .burst = count,
          .life = life,
          .speed = speed,
          .size = {0.12f, 0.24f},
          .spread = spread,
          .gravity = 4,
          .drag = 2.6f,
          .colors = std::move(colors)};
}

// The slowest glint has a third of the given speed, so a burst of them fills its middle as well as
// its edge.
Emitter glints(int count, float speed) {
  return {.shape = kGlow,
          .burst = count,
          .life = {0.3f, 0.7f},
          .speed = {speed / 3, speed},
          .size = {0.12f, 0.24f},
          .endSize = 0.4f,
          .gravity = 7,
          .drag = 1.5f,
          .colors = {kFlame, kLamplight}};
}

// The scale sits on the new child, so the parent and its other children keep their size. The
// result is the component, from which a caller can reach the child through object().
ParticleSystem& addEmitters(Object& parent, std::string_view name, Vec3 position, float scale,
                            std::vector<Emitter> emitters) {
  return parent.addChild(name, position)
      .setLocalScale(scale)
      .add<ParticleSystem>(std::move(emitters));
}

// Has a rate but no burst, so it goes on for as long as its system does. About rate times the mean
// life of 3.1 seconds are in the air: some 19 puffs at a rate of 6.
Emitter plume(float rate, Color color) {
  return {.rate = rate,
          .life = {2.6f, 3.6f},
          .speed = {0.9f, 1.3f},
          .size = {0.4f, 0.55f},
          .endSize = 3.4f,
          .direction = {0.22f, 1, 0},
          .spread = 10,
          .colors = {color}};
}

}  // namespace

// Meant for emitters that fire once: the instance goes after the longest life, counted from its
// creation, and would cut off one that keeps emitting. The lambda holds its own copy of the list,
// so the template can be used many times and doesn't depend on the caller's data.
Template burstOf(std::string name, std::vector<Emitter> emitters, float scale) {
  float longest = 0;
  // The upper end of the range counts, since any speck may draw it. In an explosion that is the
  // smoke's 1.7 seconds.
  for (const Emitter& emitter : emitters) longest = std::max(longest, emitter.life.high);
  return {std::move(name), [=](Object& instance) {
            // Upright, however the thing that caused it was turned.
            addEmitters(instance, "Particles", {}, scale, emitters).object().setRotation({});
            // Removes the whole instance, not only the child with the particles, so nothing that
            // must last longer should be put on it.
            instance.destroy(longest);
          }};
}

Template explosion(float scale) {
  const Emitter fireball{.shape = kFireball,
                         .burst = 14,
                         .life = {0.35f, 0.65f},
                         .speed = {2, 6.5f},
                         .size = {0.6f, 1.1f},
                         .endSize = 1.5f,
                         .gravity = -3,
                         .drag = 5,
                         .colors = {kFlame, kEmber, rgb(0xffee9c)},
                         .endTint = rgb(0xf06030)};
  // The smoke outlives the fireball by about a second, so it is what remains in view once the
  // flames have gone.
  const Emitter smoke{.shape = kBall,
                      .burst = 13,
                      .life = {1, 1.7f},
                      .speed = {2, 5},
                      .size = {0.25f, 0.45f},
                      .endSize = 3,
                      .spread = 80,
                      .gravity = -3.5f,
                      .drag = 2.4f,
                      .colors = {rgb(0x6b6466), rgb(0x958c8a)}};
  return burstOf("Explosion",
                 {flash(3.2f, rgb(0xff9a5c)), fireball, smoke, glints(22, 13),
                  debris(kChunk, 12, {5, 9}, {0.12f, 0.28f}, {kSoot})},
                 scale);
}

Template dustCloud(Color color, float scale) {
  // The puffs are see-through and the grit is solid and darker, which keeps it visible in front of
  // them. The last argument narrows its throw from the default 115 to 50.
  return burstOf("Dust",
                 {puffs(8, 0.55f, withAlpha(color, 0.65f)),
                  debris(kChunk, 6, {2, 3.5f}, {0.05f, 0.1f}, {shade(color, 0.8f)}, 50)},
                 scale);
}

Template splash(float scale) {
  return burstOf("Splash",
                 {puffs(5, 0.6f, withAlpha(kWhite, 0.6f)),
                  debris(kBall, 22, {2.5f, 6}, {0.08f, 0.22f}, {kWhite, rgb(0xa9e2f7)}, 32)},
                 scale);
}

Template confetti(float scale) {
  return burstOf("Confetti", {scraps(90, {4, 13}, {1.8f, 3}, {kDyes.begin(), kDyes.end()}, 45)},
                 scale);
}

Template sparks(float scale) {
  return burstOf("Sparks", {flash(1, kLamplight), glints(14, 7)}, scale);
}

Template fruitBurst(Color peel, Color flesh, float scale) {
  // Flesh colours three of the four emitters and peel only the chunks. The drops use a spread of
  // 150, wider than the chunks' default, so juice flies nearly every way.
  return burstOf("FruitBurst",
                 {flash(0.9f, withAlpha(kWhite, 0.6f)), puffs(5, 0.4f, withAlpha(flesh, 0.55f)),
                  debris(kChunk, 14, {1.8f, 4.2f}, {0.16f, 0.34f}, {peel, flesh}),
                  debris(kBall, 26, {2, 5.5f}, {0.04f, 0.1f}, {flesh, shade(flesh, 1.2f)}, 150)},
                 scale);
}

Template balloonBurst(Color color, float scale) {
  return burstOf("BalloonBurst",
                 {puffs(4, 0.45f, withAlpha(kWhite, 0.5f)),
                  scraps(18, {3, 6.5f}, {0.7f, 1.2f}, {color, shade(color, 0.8f)}, 180)},
                 scale);
}

// Four layers on one system: flames, a faint glow, a few embers and thin smoke. Since they share
// the child, scale changes them together.
ParticleSystem& addFire(Object& parent, Vec3 position, float scale) {
  const Emitter flames{.shape = kFireball,
                       .rate = 22,
                       .life = {0.5f, 0.8f},
                       .speed = {0.5f, 0.9f},
                       .size = {0.28f, 0.46f},
                       .endSize = 0.35f,
                       .spread = 14,
                       .area = {0.22f, 0.05f, 0.22f},
                       .gravity = -2,
                       .colors = {kFlame, rgb(0xffe680)},
                       .endTint = rgb(0xff4a20)};
  // Large specks at low opacity. About three are alive at a time, and their overlap makes a soft
  // halo that wavers.
  const Emitter glow{.shape = kGlow,
                     .rate = 4,
                     .life = {0.7f, 0.9f},
                     .speed = {0.4f, 0.6f},
                     .size = {1.3f, 1.7f},
                     .spread = 10,
                     .colors = {rgb(0xff5a28, 0.16f)}};
  const Emitter embers{.shape = kGlow,
                       .rate = 4,
                       .life = {0.8f, 1.4f},
                       .speed = {1.2f, 2},
                       .size = {0.06f, 0.1f},
                       .spread = 22,
                       .colors = {kFlame}};
  return addEmitters(parent, "Fire", position, scale,
                     {flames, glow, embers, plume(3, withAlpha(kSoot, 0.13f))});
}

ParticleSystem& addSmoke(Object& parent, Vec3 position, float scale, Color color) {
  return addEmitters(parent, "Smoke", position, scale, {plume(6, color)});
}

ParticleSystem& addSnowfall(Object& parent, Vec3 position) {
  // The burst puts 120 flakes in the air at the start, so the snow doesn't begin with an empty
  // sky. After that the rate takes over: 50 a second with a mean life of 7 seconds keeps about 350
  // falling.
  const Emitter flakes{.burst = 120,
                       .rate = 50,
                       .life = {6, 8},
                       .speed = {0.9f, 1.4f},
                       .size = {0.07f, 0.13f},
                       .direction = {0.25f, -1, 0},
                       .spread = 18,
                       .area = {16, 4, 16}};
  // The emitter hangs above the given point, so a caller passes the place where the snow should
  // land.
  return addEmitters(parent, "Snowfall", position + kUp * 6.f, 1, {flakes});
}

}  // namespace wf::art
