/*
 * Steps a fading over renderers that share one material and checks that only those in the way
 * change. A faded renderer holds other materials meanwhile, and has the shared one back once it is
 * whole, or when the fading is cleared or destroyed.
 */
#include "engine/render/fading.h"

#include "support/engine_test.h"

namespace wf {
namespace {

class Fadings : public EngineTest {
 protected:
  MeshRenderer& renderer() {
    MeshRenderer& it = makeObject("model").add<MeshRenderer>();
    it.materials = {shared, shared};
    return it;
  }
  static float opacity(const MeshRenderer& renderer) { return renderer.materials[1]->opacity(); }

  // Declared ahead of the renderers, as their initialisers call `renderer()`, which reads it.
  const MaterialPtr shared = makeMaterial({.tint = withAlpha(kWhite, 0.8f)});
  MeshRenderer& faded = renderer();
  MeshRenderer& sharing = renderer();  ///< Holds the same material, and is not in the way.
};

TEST_F(Fadings, FadeOnlyWhatIsInTheWayAndGiveItsOwnMaterialsBackWhenWhole) {
  Fading fading;
  const Refs<MeshRenderer> inTheWay{faded};
  struct Step {
    const char* what;
    bool blocks;
    float seconds, opacity;
  };
  const Step kSteps[] = {
      {"in the way: faded at once", true, 0, 0.8f * Fading::kFadedTo},
      {"out of it: coming back", false, 0.1f, 0.8f * (Fading::kFadedTo + 0.2f)},
      {"in it again", true, 0.1f, 0.8f * Fading::kFadedTo},
  };
  for (const Step& step : kSteps) {
    SCOPED_TRACE(step.what);
    fading.step(step.blocks ? inTheWay : Refs<MeshRenderer>{}, step.seconds);
    EXPECT_NEAR(opacity(faded), step.opacity, 1e-5f);
    EXPECT_TRUE(faded.material().blends());
    EXPECT_NE(faded.materials[0], shared);
    EXPECT_EQ(sharing.materials, Array<MaterialPtr>({shared, shared}));
    EXPECT_EQ(shared->opacity(), 0.8f);
  }
  // Coming back gains 0.2 in 0.1 s, so 0.3 s adds 0.6 to `kFadedTo`, which must stay short of 1,
  // and 0.1 s more makes that 0.8, which must reach it.
  fading.step({}, 0.3f);
  EXPECT_FALSE(fading.empty());
  fading.step({}, 0.1f);
  EXPECT_TRUE(fading.empty());
  EXPECT_EQ(faded.materials, Array<MaterialPtr>({shared, shared}));
  EXPECT_EQ(shared->faded, 1);
}

TEST_F(Fadings, GiveEverythingBackAtOnceWhenClearedOrGone) {
  const Refs<MeshRenderer> inTheWay{faded, sharing};
  Fading fading;
  fading.step(inTheWay, 0);
  fading.clear();
  EXPECT_TRUE(fading.empty());
  {
    Fading gone;
    gone.step(inTheWay, 0);
    // This renderer goes while `gone` still has it faded; the end of the scope must then restore
    // the other.
    faded.object().destroy();
    runFrames();
  }
  EXPECT_EQ(sharing.materials, Array<MaterialPtr>({shared, shared}));
  EXPECT_EQ(shared->faded, 1);
}

}  // namespace
}  // namespace wf
