/*
 * Tries camera behaviours on one eye object that starts at (1, 2, 3), so that a behaviour that
 * forgets the starting place shows up in the result. Input arrives as touches or posted mouse and
 * key events, and the checks read the eye's transform after the frames that handle them.
 */
#include "engine/render/camera.h"
#include "game/scenery/camera_controls.h"
#include "game/scenery/camera_shake.h"
#include "game/state/game_manager.h"
#include "support/engine_test.h"

namespace wf {
namespace {

class SceneryCameras : public EngineTest {
 protected:
  Object& eye = makeObject("Eye", {1, 2, 3}).add<Camera>().object();
};

TEST_F(SceneryCameras, AShakeDriftsSmoothlyWithinItsRadiiAndKeepsItsDepth) {
  eye.add<CameraShake>();
  runFrames();
  float travelled = 0;
  for (int frame = 0; frame < 300; ++frame) {
    const Vec3 before = eye.position();
    runFrames();
    travelled += glm::distance(before, eye.position());
    // The bounds work together: at most 0.5 a frame rules out jumps, 5 from the start limits the
    // radius, and the total distance checked after the loop rules out an eye that stands still.
    ASSERT_THAT(eye.position(), IsNear(before, 0.5f));
    ASSERT_THAT(eye.position(), IsNear(Vec3(1, 2, 3), 5));
    ASSERT_EQ(eye.position().z, 3);
  }
  EXPECT_GT(travelled, 3);
}

TEST_F(SceneryCameras, AShotWobblesTheViewForAQuarterSecond) {
  eye.add<cameffect>();
  game().shootcheck = true;
  runFrames(6);
  // The sine of 4 is about -0.757 degrees, which may read back as 359.243, hence the comparison by
  // angle difference.
  EXPECT_NEAR(angleBetween(0, eye.localEuler().z), std::sin(20 * 0.2f), 1e-3f);
  runFrames(4);
  EXPECT_FALSE(game().shootcheck);
  EXPECT_EQ(eye.localEuler(), Vec3());
}

TEST_F(SceneryCameras, TheFirstFingerTurnsTheLookWithinItsLimits) {
  eye.add<mouslook>();
  touch(TouchPhase::kBegan, {500, 300});
  touch(TouchPhase::kHeld, {540, 200});
  // A second finger moves much further than the first; the expected yaw of 40 matches the first
  // finger's 40 pixels alone.
  touch(TouchPhase::kBegan, {100, 100}, 1);
  touch(TouchPhase::kHeld, {200, 600}, 1);
  EXPECT_THAT(eye.forward(), IsNear(fromEuler({-25, 40, 0}) * kForward));
}

TEST_F(SceneryCameras, AHeldMouseButtonSetsARateUntilItIsReleased) {
  eye.add<movingcamer>();
  for (Key button : {Key::kMouseRight, Key::kMouseMiddle}) {
    input().post(MouseEvent{{640, 360}});
    input().post(KeyEvent{button, true});
    runFrames();
    input().post(MouseEvent{{960, 180}});
    runFrames(3);
    input().post(KeyEvent{button, false});
    // Frames after the release too: a rate that outlived its button would carry the eye past (4,
    // 5, 6).
    runFrames(3);
  }
  EXPECT_THAT(eye.position(), IsNear({4, 5, 6}));

  touch(TouchPhase::kBegan, {640, 360}, kMouseFinger);
  touch(TouchPhase::kHeld, {960, 180}, kMouseFinger);
  runFrames(9);
  touch(TouchPhase::kEnded, {960, 180}, kMouseFinger);
  EXPECT_THAT(eye.euler(), IsNear(Vec3(350, 10, 0), 0.01f));
}

TEST_F(SceneryCameras, TheSwitchBeginsWithItsFirstCamera) {
  auto& toggle = makeObject("Switch").add<cameractive>();
  toggle.cam = eye;
  toggle.cam1 = makeObject("Other");
  toggle.check = true;
  runFrames();
  // The first message shows the first camera rather than moving on to the second; later ones
  // alternate.
  for (bool first : {true, false, true}) {
    toggle.object().send("camer");
    EXPECT_EQ(toggle.cam->active(), first);
    EXPECT_NE(toggle.cam1->active(), first);
  }
}

}  // namespace
}  // namespace wf
