/*
 * Holds the ground that rays hit against the height that `onGround` works out, and the clips of a
 * figure against the joints it has.
 */
#include "content/art/scenery.h"

#include "content/art/people.h"
#include "content/art/props.h"
#include "engine/physics/physics.h"
#include "support/engine_test.h"

namespace wf::art {
namespace {

using WorldArt = EngineTest;

TEST_F(WorldArt, TheGroundHasNoGapsAndThingsStandOnItsFacetsInEveryRing) {
  Terrain terrain(Land::kFarm, 0);
  terrain.cellsOut = 4;
  terrain.reach = terrain.solidReach = 60;
  Scenery scenery(makeObject("area"), terrain);
  scenery.solidTag = "crate";
  scenery.place(crate(), {70, 0, 70}, 0, 2, Solid::kBox);
  scenery.finish();
  runFrames();

  for (int i = 0; i < 400; ++i) {
    // Turning 137.5 degrees a step while moving out 0.14 spreads the points in a spiral with no
    // bare spokes. The last lies 0.14 * 399 = 55.9 out, within the reach of 60.
    const Vec3 place = headingVector(137.5f * i) * (0.14f * i);
    const auto hit = raycast({place + kUp * 50.f, -kUp}, 100);
    ASSERT_TRUE(hit) << i;
    EXPECT_THAT(hit->point, IsNear(scenery.onGround(place), 0.01f));
  }
  const auto lid = raycast({{70, 50, 70}, -kUp}, 100);
  ASSERT_TRUE(lid);
  // The crate was placed at a scale of 2, so its lid is twice as high.
  EXPECT_THAT(lid->point, IsNear(scenery.onGround({70, 2 * kCrateTop, 70}), 0.02f));
}

TEST_F(WorldArt, EveryClipMovesJointsThatExistAndTheFallsEndOnTheGround) {
  Object& person = makeObject("person");
  Animation& animation = addFigure(person, {});
  for (const Clip& clip : figureClips()) {
    for (const Track& track : clip.tracks)
      EXPECT_TRUE(person.findChild(track.target)) << track.target;
  }
  for (const char* fall : {"Backward", "Death"}) {
    animation.play(fall);
    runSeconds(2);
    // The head must come to rest between 0.05 and 0.35, lying down but not sunk in.
    EXPECT_NEAR(person.findChild("head")->position().y, 0.2f, 0.15f) << fall;
  }
}

}  // namespace
}  // namespace wf::art
