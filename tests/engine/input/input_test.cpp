/*
 * Posts raw finger and key events, steps frames, and reads back the state that a game sees. Events
 * wait until a frame takes them, so each expectation depends on how many frames have run since the
 * post.
 */
#include "engine/input/touch_area.h"
#include "engine/render/camera.h"
#include "support/engine_test.h"

namespace wf {
namespace {

using Inputs = EngineTest;

TEST_F(Inputs, ATapWithinOneFrameIsSpreadOverTwo) {
  input().post(FingerEvent{3, TouchPhase::kBegan, {10, 10}});
  input().post(FingerEvent{3, TouchPhase::kEnded, {12, 10}});
  runFrames();
  EXPECT_EQ(input().touch(3)->phase, TouchPhase::kBegan);
  runFrames();
  EXPECT_EQ(input().touch(3)->phase, TouchPhase::kEnded);
  runFrames();
  EXPECT_EQ(input().touch(3), nullptr);

  input().post(KeyEvent{*keyNamed("space"), true});
  input().post(KeyEvent{*keyNamed("space"), false});
  runFrames();
  EXPECT_TRUE(input().pressed(Key::kSpace));
  runFrames();
  EXPECT_FALSE(input().held(Key::kSpace));
}

TEST_F(Inputs, ASpentPressIsHiddenUntilTheKeyIsLetGo) {
  input().post(KeyEvent{Key::kEscape, true});
  runFrames();
  input().spend(Key::kEscape);
  EXPECT_FALSE(input().held(Key::kEscape) || input().pressed(Key::kEscape));
  // Spending hides the press from held and pressed, while wentDown and down go on telling the raw
  // state of the key.
  EXPECT_TRUE(input().wentDown(Key::kEscape));
  runFrames();
  EXPECT_TRUE(input().down(Key::kEscape));
  EXPECT_FALSE(input().held(Key::kEscape));

  input().post(KeyEvent{Key::kEscape, false});
  input().post(KeyEvent{Key::kEscape, true});
  // One frame takes the release, which ends the spending, and the next takes the new press.
  runFrames(2);
  EXPECT_TRUE(input().held(Key::kEscape)) << "the next press is nobody's yet";
}

TEST_F(Inputs, TheNearestAreaTakesTheFinger) {
  Camera& camera = makeObject("camera", {0, 0, -50}).add<Camera>();
  camera.layer = Layer::kInterface;
  camera.orthographicSize = 3.6f;
  const Ref<TouchArea> cover = makeObject("cover", {1, 1, -1}).add<TouchArea>();
  const Ref<TouchArea> button = makeObject("button", {1, 1, 0}).add<TouchArea>(Vec2(2));
  runFrames();

  // On a screen 720 pixels high a unit is 720 / 7.2 = 100 pixels, so the button's right edge, at x
  // = 2, falls between 830 and 850.
  EXPECT_EQ(TouchArea::at({740, 260}), cover);
  EXPECT_EQ(TouchArea::at({830, 260}), button);
  EXPECT_FALSE(TouchArea::at({850, 260}));
  cover->object().setLocalScale(0);
  EXPECT_EQ(TouchArea::at({740, 260}), button);
}

}  // namespace
}  // namespace wf
