/*
 * Drops rays and spheres through a tree's crown and a shop's awning: ordinary casts must pass, and
 * a cast with `sight` must hit.
 */
#include "content/kit/streets.h"

#include "content/art/nature.h"
#include "content/art/scenery.h"
#include "engine/physics/physics.h"
#include "support/engine_test.h"

namespace wf {
namespace {

using StreetsAndScenery = EngineTest;

TEST_F(StreetsAndScenery, ATreesCrownAndAShopsAwningStopNothingButTheLookOfACamera) {
  art::Scenery scenery(makeObject("area"));
  scenery.place(art::broadleafTree(), {}, 0, 1, art::Solid::kTrunk);
  scenery.finish();
  addTerrace(makeObject("street"), {30, 0, 0}, {70, 0, 0}, 1);
  runFrames();

  struct Probe {
    const char* what;
    // The crown's probe comes down beside the trunk, which stands at the origin, and so misses it.
    Vec3 above;
  };
  for (const auto& [what, above] :
       {Probe{"crown", {1.2f, 20, 0.8f}}, Probe{"awning", {50, 20, -0.6f}}}) {
    const Ray down{above, -kUp};
    EXPECT_FALSE(raycast(down)) << what;
    EXPECT_FALSE(spherecast(down, 0.3f)) << what;
    const auto seen = spherecast(down, 0.3f, 50, {.sight = true});
    ASSERT_TRUE(seen) << what;
    EXPECT_GT(seen->point.y, 3) << what;  // Over the roof of a car, or of a truck.
  }
  // Shows that the tree does have something solid, so the misses above mean more than an absence
  // of colliders.
  EXPECT_TRUE(raycast({{-5, 0.5f, 0}, kRight}, 10)) << "the trunk";
}

}  // namespace
}  // namespace wf
