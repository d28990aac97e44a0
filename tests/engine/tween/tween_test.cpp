/*
 * Drives tweens on one object frame by frame and compares its place, turn and size, and the number
 * of completions heard, with values worked out by hand. Requests name axes and a time or speed,
 * and the frames run after them do the moving. Thirty frames make a second.
 */
#include "engine/tween/tween.h"

#include "support/engine_test.h"

namespace wf {
namespace {

class Arrivals : public Component {
 public:
  int count = 0;

  Handlers handlers() const override {
    static const Handler kTable[] = {{"arrived", &Arrivals::arrived}};
    return kTable;
  }
  void arrived() { ++count; }
};

class Tweens : public EngineTest {
 protected:
  Object& box = makeObject("box");
  Arrivals& arrivals = box.add<Arrivals>();
  const Completion arrived{box, "arrived"};
};

TEST_F(Tweens, MoveNamedAxesBySpeedAndEndExactlyOnTarget) {
  box.setLocalPosition({0.1f, 5, 0});
  // The way is 3 along x and 4 along z, so 5 units at speed 5 take 30 frames. The y axis is
  // unnamed and keeps the push it gets midway.
  moveTo(box, {.x = 3.1f, .z = 4, .speed = 5, .ease = Ease::kOutElastic, .onComplete = arrived});
  runFrames(29);
  EXPECT_EQ(arrivals.count, 0);
  box.translate({0, 1, 0});
  runFrames(5);
  EXPECT_EQ(box.localPosition(), Vec3(3.1f, 6, 4));
  EXPECT_EQ(arrivals.count, 1);
}

TEST_F(Tweens, WorldSpaceSeesThroughTheParent) {
  box.setParent(makeObject("shelf", {10, 0, 0}).setLocalEuler({0, 90, 0}));
  moveTo(box, {.to = Vec3(1, 2, 3), .space = Space::kWorld});
  EXPECT_THAT(box.position(), IsNear({1, 2, 3})) << "no time means at once";
}

TEST_F(Tweens, RotationsComeOneTurnNearerOnce) {
  struct Case {
    float from, target, seconds;
  };
  // At 90 degrees a second, 270 is reached backwards through 90 in 1 s, while 1080 loses one turn
  // and its remaining 720 take 8 s.
  for (const auto [from, target, seconds] : {Case{0, 270, 1}, {-90, 0, 1}, {0, 1080, 8}}) {
    box.setLocalEuler({from, 0, 0});
    arrivals.count = 0;
    rotateTo(box, {.x = target, .speed = 90, .onComplete = arrived});
    runSeconds(seconds - kFrame);
    EXPECT_EQ(arrivals.count, 0) << target;
    runFrames();
    EXPECT_EQ(arrivals.count, 1) << target;
    EXPECT_NEAR(box.localEuler().x, wrapAngle(target), 1e-3);
  }
}

TEST_F(Tweens, LoopsWaitBeforeEveryPass) {
  moveTo(box, {.y = 2, .time = 1, .delay = 1, .loop = Loop::kPingPong, .onComplete = arrived});
  scaleTo(box, {.x = 5, .time = 2, .loop = Loop::kRepeat});
  // A pass waits 1 s and moves for 1 s, so passes end at 2 s and 4 s. At 4.5 s the scale is a
  // quarter into its third pass: 1 + 4 / 4 = 2.
  for (const float height : {0, 0, 1, 2, 2, 2, 1, 0, 0}) {
    runSeconds(0.5f);
    EXPECT_NEAR(box.localPosition().y, height, 1e-3);
  }
  EXPECT_EQ(arrivals.count, 2);
  EXPECT_NEAR(box.localScale().x, 2, 1e-3);
}

TEST_F(Tweens, RepeatsAreDroppedAndOthersTakeOverAfterTheirDelay) {
  for (int frame = 0; frame < 30; ++frame) {
    // If the same request started afresh each frame, x would lag behind the 1 unit due after a
    // second.
    moveTo(box, {.x = 10, .time = 10, .onComplete = arrived});
    runFrames();
  }
  EXPECT_NEAR(box.localPosition().x, 1, 1e-3);

  // The x tween runs on through this delay, as far as 2, and is then replaced before it can
  // complete.
  moveTo(box, {.y = 1, .time = 1, .delay = 1});
  runSeconds(12);
  EXPECT_THAT(box.localPosition(), IsNear({2, 1, 0}));
  EXPECT_EQ(arrivals.count, 0);

  moveTo(box, {.x = 9, .delay = 1});
  moveTo(box, {.x = 0});
  runSeconds(2);
  EXPECT_EQ(box.localPosition().x, 0) << "the later request holds";
}

TEST_F(Tweens, HoldWhilePausedOrInactive) {
  moveTo(box, {.x = 10, .speed = 1});
  const auto afterASecond = [&] { return runSeconds(1), std::lround(box.localPosition().x); };
  pauseTweens(box);
  EXPECT_EQ(afterASecond(), 0);
  resumeTweens(box);
  EXPECT_EQ(afterASecond(), 1);
  box.setActive(false);
  EXPECT_EQ(afterASecond(), 1);
  box.setActive(true);
  // The second already run is kept, not the share of the way: 2 s of 5 put x at 4.
  setTweenDuration(box, 5);
  EXPECT_EQ(afterASecond(), 4);
  stopTweens(box);
  EXPECT_EQ(afterASecond(), 4);
}

TEST_F(Tweens, ANewDurationHoldsForATweenStillInItsDelay) {
  moveTo(box, {.x = 10, .speed = 1, .delay = 1, .loop = Loop::kRepeat, .onComplete = arrived});
  // These 2 s replace the 10 s that the speed gave: after the delay, 1 s of 2 reaches 5, and the
  // pass ends at 3 s.
  setTweenDuration(box, 2);
  runSeconds(2);
  EXPECT_NEAR(box.localPosition().x, 5, 1e-3);
  runSeconds(2);
  EXPECT_EQ(arrivals.count, 1);
  EXPECT_NEAR(box.localPosition().x, 0, 1e-3) << "the next pass keeps the new length too";
}

TEST(Eases, FollowPennersCurves) {
  EXPECT_NEAR(eased(Ease::kOutBack, 0.5f), 1.0877f, 1e-3);
  EXPECT_NEAR(eased(Ease::kOutElastic, 0.15f), 1.3536f, 1e-3);
  EXPECT_NEAR(eased(Ease::kOutBounce, 0.5f), 0.7656f, 1e-3);
  EXPECT_NEAR(eased(Ease::kInOutBounce, 0.95f), 0.9941f, 1e-3);
}

}  // namespace
}  // namespace wf
