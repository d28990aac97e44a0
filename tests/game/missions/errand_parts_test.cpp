/*
 * Checks the drop-off lookup, the route arrow, the pulsing markers and the draggable papers. Apart
 * from the lookup, which is a plain call, the parts are driven through shared game state or
 * touches: a test writes the level, step or arrow code, runs frames, and then reads a transform or
 * a flag. The frames must come between the write and the read. The drag tests also need an
 * orthographic camera and a collider in place before the first touch, so that a point in pixels
 * lands on the object.
 */
#include "engine/core/display.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "game/missions/drop_off_table.h"
#include "game/missions/errand_pointers.h"
#include "game/missions/marker_pulses.h"
#include "game/missions/pointer_drag.h"
#include "game/state/game_manager.h"
#include "support/engine_test.h"

namespace wf {
namespace {

using ErrandPartsTest = EngineTest;

TEST_F(ErrandPartsTest, OnlyLevelOneHasADropOffForEveryStep) {
  EXPECT_EQ(dropOffAt(1, 7), dropOffAt(1, 0));
  EXPECT_EQ(dropOffAt(12, 9)->x, -355.013f);
  // These pairs have no row, so the lookup gives an empty result that a caller must test before
  // using it.
  for (const auto& [level, step] : {std::pair{2, 2}, {0, 0}, {13, 0}})
    EXPECT_FALSE(dropOffAt(level, step));
}

TEST_F(ErrandPartsTest, TheRouteArrowTurnsToItsRowsTargetOrStaysAsItWas) {
  // Doubles as an offset from the base heading: 10 + kStays is 9 degrees, where no target stands,
  // so an arrow still at 9 was not turned.
  constexpr int kStays = -1;
  auto& arrow = makeObject("Arrow").add<ArrowLookAt>();
  // Each target stands one degree further round than the last, so the arrow's yaw tells which one
  // it chose: 52 degrees means target 42.
  for (int i = 0; i < ArrowLookAt::kTargets; ++i)
    arrow.point.push_back(makeObject("Target", headingVector(10.f + i)));
  // Level, control set, code, expected target. A code means nothing by itself: code 0 gives target
  // 2 on level 4 but target 4 on level 7, and code 1 on level 11 works with control set 1 and not
  // with 2.
  for (const auto [level, controlSet, code, target] : {std::array{1, 1, 5, 0},
                                                       {1, 2, 0, kStays},
                                                       {2, 1, 0, kStays},
                                                       {4, 1, 0, 2},
                                                       {7, 1, 0, 4},
                                                       {7, 1, 1, kStays},
                                                       {11, 1, 1, 0},
                                                       {11, 2, 1, kStays},
                                                       {11, 2, 3, 42},
                                                       {11, 2, 10, 1},
                                                       {12, 2, 11, 58},
                                                       {12, 2, 12, 1}}) {
    game().i_CurrentLevel = level;
    game().i = controlSet;
    game().arrowcount = code;
    // Back to 9 degrees before each row, or a turn left over from the row before could pass for a
    // result.
    arrow.object().setEuler({0, 10 + kStays, 0});
    runFrames();
    EXPECT_NEAR(arrow.object().euler().y, 10 + target, 0.01f)
        << level << " " << controlSet << " " << code;
  }
}

TEST_F(ErrandPartsTest, AMarkerPulsesTowardItsLevelsTargetUnlessTheStepHasOne) {
  // The marker is built as an argument, so it already exists when level and step are written; the
  // frames that follow are its first.
  const auto peak = [&](const MarkerPulse& pulse, int level, int step) {
    game().i_CurrentLevel = level;
    game().point = step;
    runSeconds(0.5f);
    return pulse.object().localScale();
  };
  EXPECT_THAT(peak(makeObject("Marker").add<scale>(), 4, 0), IsNear(Vec3(1)));
  EXPECT_THAT(peak(makeObject("Marker").add<scale>(), 4, 3),
              IsNear(Vec3(0.0195f, 0.0057f, 0.0544f)));
  EXPECT_THAT(peak(makeObject("Marker").add<scale>(), 7, 3), IsNear(Vec3(0.69f, 0.203f, 1.94f)));
  EXPECT_THAT(peak(makeObject("Marker").add<scale1>(), 11, 3), IsNear(Vec3(0.69f, 0.2f, 1.92f)));
  EXPECT_THAT(peak(makeObject("Marker").add<scale9>(), 8, 3), IsNear(Vec3(1)));
}

TEST_F(ErrandPartsTest, ADragStaysInItsRectangleAndOnlyANoteArmsThePayment) {
  // The half height of 3.6 units spans the 360 pixels from centre to edge, so 100 pixels make one
  // unit. The corner touch at x 1270 is 630 pixels from the centre and points at x 318.3, which is
  // outside both rectangles: one drag stops at 316.1, the other at 314.94.
  makeObject("Camera", {312, -100, -200}).add<Camera>().orthographicSize = 3.6f;
  const auto dragToCorner = [&](Draggable& drag) {
    Object& thing = drag.object().setPosition(Vec3(312, -100, -190));
    drag.card = thing.add<BoxCollider>().object();
    // Set again for each drag, so that a false afterwards can only come from the drag just made.
    game().checkcount = true;
    runFrames();
    touch(TouchPhase::kBegan, {640, 360});
    touch(TouchPhase::kHeld, {1270, 710});
    touch(TouchPhase::kEnded, {1270, 710});
    return thing.position();
  };
  EXPECT_THAT(dragToCorner(makeObject("Card").add<Drag>()),
              IsNear(Vec3(316.1f, -101.52f, -191.4f)));
  EXPECT_TRUE(game().checkcount);
  EXPECT_THAT(dragToCorner(makeObject("Note").add<Drag1>()),
              IsNear(Vec3(314.94f, -101.48f, -191.4f)));
  EXPECT_FALSE(game().checkcount);
}

TEST_F(ErrandPartsTest, LettingGoOfADragShowsTheCursor) {
  makeObject("Camera", {312, -100, -200}).add<Camera>().orthographicSize = 3.6f;
  for (Draggable* drag : std::initializer_list<Draggable*>{&makeObject("Card").add<Drag>(),
                                                           &makeObject("Note").add<Drag1>()}) {
    Object& thing = drag->object().setPosition(Vec3(312, -100, -190));
    drag->card = thing.add<BoxCollider>().object();
    runFrames();
    // Hidden after the setup frame, so the check after the move shows that neither press nor move
    // brings the cursor back, and the last one that the release does.
    display().cursorVisible = false;
    touch(TouchPhase::kBegan, {640, 360});
    touch(TouchPhase::kHeld, {700, 400});
    EXPECT_FALSE(display().cursorVisible);
    touch(TouchPhase::kEnded, {700, 400});
    EXPECT_TRUE(display().cursorVisible);
    // Both papers stand at the same spot, so the first must go before the second is touched.
    thing.destroy();
  }
}

}  // namespace
}  // namespace wf
