/*
 * Plays short sliding clips on the children of one body and reads the children's local positions
 * after a set time. Keys are offsets from the rest position, so the arm keeps its y of 1 while it
 * slides.
 */
#include "engine/motion/animation.h"

#include "support/engine_test.h"

namespace wf {
namespace {

class Clips : public EngineTest {
 protected:
  static Clip slide(std::string name, Playback playback, std::string target) {
    return {name, playback, {{target, Channel::kMove, {{0, {}}, {1, {3, 0, 0}}}, false}}};
  }

  // The order matters: the initialisers below use body, and members are initialised as declared.
  Object& body = makeObject("body");
  Object& arm = body.addChild("arm", {0, 1, 0});
  Object& leg = body.addChild("leg");
  Animation& animation = body.add<Animation>().add(slide("wave", Playback::kLoop, "arm"));
};

TEST_F(Clips, TheDefaultClipLoopsAtItsSpeedAndFreezesWhenStopped) {
  animation.setSpeed("wave", 2);
  runSeconds(0.6f);
  // 0.6 s at double speed is 1.2 s into a one-second loop, so 0.2 * 3 = 0.6.
  EXPECT_THAT(arm.localPosition(), IsNear({0.6f, 1, 0}));
  animation.play("wave");
  animation.stop("another");
  runSeconds(0.1f);
  animation.stop("wave");
  runSeconds(0.2f);
  EXPECT_THAT(arm.localPosition(), IsNear({1.2f, 1, 0}));
  EXPECT_THROW(animation.play("missing"), SceneError);
}

TEST_F(Clips, ChangingClipFadesBackToRestAndEachPlaybackEndsItsOwnWay) {
  animation.add(slide("fall", Playback::kHold, "leg")).add(slide("kick", Playback::kOnce, "leg"));
  runSeconds(0.5f);
  animation.play("fall");
  runFrames();
  // Wave had reached 1.5 when fall began; one frame later the arm is on its way back, not yet at
  // rest.
  EXPECT_THAT(arm.localPosition().x, testing::AllOf(testing::Gt(0.5f), testing::Lt(1.5f)));
  runSeconds(2);
  EXPECT_FALSE(animation.isPlaying());
  EXPECT_THAT(arm.localPosition(), IsNear({0, 1, 0}));
  EXPECT_THAT(leg.localPosition(), IsNear({3, 0, 0}));
  animation.play("kick");
  runSeconds(2);
  EXPECT_THAT(leg.localPosition(), IsNear({}));
}

}  // namespace
}  // namespace wf
