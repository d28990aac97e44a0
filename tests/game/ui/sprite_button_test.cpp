/*
 * Feeds finger and key events to a scaled button and reads back the messages that it sends to a
 * Receiver, which appends each call to one string. The string therefore shows the order, the
 * number and the argument of the calls together. The helpers run a few frames after posting, so
 * each expectation sees a button that has already reacted.
 */
#include "game/ui/sprite_button.h"

#include "engine/input/key_binding.h"
#include "engine/input/touch_area.h"
#include "support/interface_test.h"

namespace wf {
namespace {

using enum TouchPhase;

struct Receiver : Component {
  std::string calls;

  void down() { calls += "down "; }
  void up(int item) { calls += fmt::format("up{} ", item); }
  Handlers handlers() const override {
    static const Handler kTable[] = {{"down", &Receiver::down}, {"up", &Receiver::up}};
    return kTable;
  }
};

class SpriteButtonTest : public InterfaceTest {
 protected:
  static constexpr Vec2 kOutside{100, 100};

  SpriteButtonTest() {
    // The scale of 2 shows that growth is relative: a pressed button reaches 2 * 1.1 = 2.2, not
    // 1.1.
    object.setLocalScale(2).add<Sprite>();
    button.targetObject = receiver.object();
    button.ActionDown = "down";
    button.ActionUp = "up";
    button.itemNumber = 7;
    runFrames();
  }

  void finger(TouchPhase phase, Vec2 pixel = kMiddle, int id = 0) {
    touch(phase, pixel, id);
    runFrames(4);
  }
  void tap() {
    // No frames are run after this event, unlike in finger(), so the beginning and the end of the
    // touch follow each other at once.
    input().post(FingerEvent{0, kBegan, kMiddle});
    finger(kEnded);
  }

  Receiver& receiver = makeObject("Receiver").add<Receiver>();
  Object& object = makeObject("Button");
  SpriteButton& button = object.add<SpriteButton>();
};

TEST_F(SpriteButtonTest, AQuickTapCountsInAStoppedGameButNotTwiceInARow) {
  gameTime().scale = 0;
  tap();
  tap();
  EXPECT_EQ(receiver.calls, "down up7 ");
  // The game's scale is still 0, so the pause between taps has to be timed on a clock that ignores
  // it.
  runSeconds(0.3f);
  tap();
  EXPECT_EQ(receiver.calls, "down up7 down up7 ");
}

TEST_F(SpriteButtonTest, AReleaseCountsOnlyWhereTheFingerWasLastSeenOnTheButton) {
  finger(kBegan);
  EXPECT_THAT(object.localScale(), IsNear(Vec3(2.2f)));
  finger(kHeld, kOutside);
  EXPECT_THAT(object.localScale(), IsNear(Vec3(2)));
  finger(kEnded, kMiddle);
  EXPECT_EQ(receiver.calls, "down ");

  finger(kBegan);
  finger(kHeld, kOutside);
  finger(kHeld);
  // The last held position was on the button, so the release counts although it is reported
  // outside.
  finger(kEnded, kOutside);
  EXPECT_EQ(receiver.calls, "down down up7 ");
}

TEST_F(SpriteButtonTest, SwitchedOffItFinishesItsPressAndIgnoresOtherFingers) {
  finger(kBegan);
  finger(kBegan, kMiddle, 1);
  finger(kEnded, kMiddle, 1);
  button.setEnabled(false);
  finger(kEnded);
  runSeconds(0.4f);
  tap();
  EXPECT_EQ(receiver.calls, "down up7 ");
}

TEST_F(SpriteButtonTest, HidingItUnderAFingerNeitherGrowsItNorIsUndone) {
  finger(kBegan);
  object.setActive(false);
  finger(kEnded);
  object.setActive(true);
  EXPECT_EQ(object.localScale(), Vec3(2));
  EXPECT_FALSE(button.held());

  finger(kBegan);
  // A scale set during the press wins: the release must not bring back the 2 from before it.
  object.setLocalScale(0);
  finger(kEnded);
  EXPECT_EQ(object.localScale(), Vec3(0));
}

TEST_F(SpriteButtonTest, KeysHoldItAndACoverStopsKeysAndFingersAlike) {
  object.add<KeyBinding>(std::vector{Key::kSpace});
  Object& cover = makeObject("Cover", {0, 0, -1});
  cover.add<TouchArea>();
  input().post(KeyEvent{Key::kSpace, true});
  tap();
  EXPECT_EQ(receiver.calls, "");

  cover.setActive(false);
  // The key has been down since before the cover went, so the button takes up a held key without a
  // new event.
  runFrames(5);
  EXPECT_TRUE(button.held());
  input().post(KeyEvent{Key::kSpace, false});
  runFrames(5);
  EXPECT_EQ(receiver.calls, "down up7 ");
}

TEST_F(SpriteButtonTest, AMissingHandlerIsOneErrorAndThePressGoesOn) {
  button.ActionDown = "absent";
  tap();
  expectedErrors = 1;
  EXPECT_EQ(receiver.calls, "up7 ");
}

}  // namespace
}  // namespace wf
