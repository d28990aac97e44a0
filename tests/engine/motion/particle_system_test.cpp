/*
 * Counts and places particles after set times, for a burst that removes its object and for a
 * steady emitter that is stopped.
 */
#include "engine/motion/particle_system.h"

#include "engine/core/random.h"
#include "support/engine_test.h"

namespace wf {
namespace {

using Particles = EngineTest;

TEST_F(Particles, ABurstFliesAlongItsObjectThenTakesItAwayAndLeavesTheGamesChancesAlone) {
  // A copy of the game's generator: if the particles drew from the original, the two would differ
  // at the end.
  Random untouched = rng();
  // Turned so that the object's up points along +x, the way the specks are expected to fly.
  const Ref<Object> blast = makeObject("blast").setLocalEuler({0, 0, -90});
  auto& system = blast->add<ParticleSystem>(std::vector<Emitter>{{.burst = 9, .spread = 0}});
  system.destroysObject = true;
  runSeconds(0.5f);
  std::vector<Speck> specks;
  system.appendSpecks(specks);
  ASSERT_EQ(specks.size(), 9u);
  EXPECT_THAT(specks[0].position, IsNear({0.5f, 0, 0}));
  runSeconds(0.6f);
  EXPECT_FALSE(blast);
  EXPECT_EQ(rng().value(), untouched.value());
}

TEST_F(Particles, ASteadyEmitterSurvivesBlinkingAndDrainsOnceStopped) {
  Object& chimney = makeObject("chimney");
  auto& system = chimney.add<ParticleSystem>(std::vector<Emitter>{{.rate = 60}});
  for (int frame = 0; frame < 60; ++frame) {
    // Switching off and on between frames must neither lose the living particles nor start the
    // emitter afresh.
    chimney.setActive(false).setActive(true);
    runFrames();
  }
  EXPECT_NEAR(system.particleCount(), 60, 4);
  system.stop();
  runSeconds(0.5f);
  EXPECT_TRUE(system.isPlaying());
  runSeconds(0.6f);
  EXPECT_FALSE(system.isPlaying());
}

}  // namespace
}  // namespace wf
