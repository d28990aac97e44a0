/*
 * Lets simulated seconds pass over bare objects: a stone is put back where it began, and a slide
 * turns its object, raises its done flag and removes itself.
 */
#include "game/frontend/menu_effects.h"

#include "engine/physics/rigid_body.h"
#include "support/engine_test.h"

namespace wf {
namespace {

using MenuEffectsTest = EngineTest;

TEST_F(MenuEffectsTest, AFallenStoneStartsAgainFromRest) {
  Object& stone = makeObject("Stone", {1, 2, 3});
  auto& body = stone.add<RigidBody>();
  stone.add<restoreStone>();
  runSeconds(2.5f);
  EXPECT_LT(stone.position().y, -25);
  runSeconds(0.2f);
  EXPECT_THAT(stone.position(), IsNear(Vec3(1, 2, 3), 0.3f));
  // The 2.5 second fall leaves a speed far beyond -2, so putting back the position alone would
  // fail here.
  EXPECT_GT(body.velocity.y, -2);
}

TEST_F(MenuEffectsTest, ASlideTurnsItsObjectReportsItsEndAndGoes) {
  Object& door = makeObject("Door");
  auto& slide = door.add<SlideEffect>();
  slide.run(slide.slideEffect(90, 1, 0, "y"));
  runSeconds(1);
  EXPECT_FALSE(SlideEffect::isSlideEffectDone());
  runSeconds(1);
  EXPECT_TRUE(SlideEffect::isSlideEffectDone());
  EXPECT_THAT(door.localEuler(), IsNear({0, 90, 0}));
  EXPECT_FALSE(door.tryGet<SlideEffect>());
}

}  // namespace
}  // namespace wf
