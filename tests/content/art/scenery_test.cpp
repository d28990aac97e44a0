#include "content/art/scenery.h"

#include "content/art/nature.h"
#include "content/art/people.h"
#include "content/art/props.h"
#include "content/kit/streets.h"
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
    const Vec3 place = headingVector(137.5f * i) * (0.14f * i);
    const auto hit = raycast({place + kUp * 50.f, -kUp}, 100);
    ASSERT_TRUE(hit) << i;
    EXPECT_THAT(hit->point, IsNear(scenery.onGround(place), 0.01f));
  }
  const auto lid = raycast({{70, 50, 70}, -kUp}, 100);
  ASSERT_TRUE(lid);
  EXPECT_THAT(lid->point, IsNear(scenery.onGround({70, 2 * kCrateTop, 70}), 0.02f));
}

TEST_F(WorldArt, ATreesCrownAndAShopsAwningStopNothingButTheLookOfACamera) {
  Scenery scenery(makeObject("area"));
  scenery.place(broadleafTree(), {}, 0, 1, Solid::kTrunk);
  scenery.finish();
  addTerrace(makeObject("street"), {30, 0, 0}, {70, 0, 0}, 1);
  runFrames();

  struct Probe {
    const char* what;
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
  EXPECT_TRUE(raycast({{-5, 0.5f, 0}, kRight}, 10)) << "the trunk";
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
    EXPECT_NEAR(person.findChild("head")->position().y, 0.2f, 0.15f) << fall;
  }
}

}  // namespace
}  // namespace wf::art
