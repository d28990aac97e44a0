/*
 * Sends a ring the same trigger twice and checks the shared count, the arrow that is shown and the
 * way the guide's pointer turns. The ring and the pointer meet only through the game state and the
 * arrow list, so a frame runs before the checks.
 */
#include "game/missions/race_course.h"

#include "engine/audio/audio_source.h"
#include "game/state/game_manager.h"
#include "support/engine_test.h"

namespace wf {
namespace {

using RaceCourseTest = EngineTest;

TEST_F(RaceCourseTest, ARingCountsOnceAndTheArrowsFollowTheCountAsFarAsTheyGo) {
  struct Case {
    const char* tag;
    bool passed;
    int before, after, arrowShown, pointedAt;
  };
  Object& guide = makeObject("Guide");
  guide.add<AudioSource>();
  auto& pointer = guide.add<arrrows>();
  pointer.indicat = {makeObject("Pointer")};
  for (int arrow = 0; arrow <= rings_collect::kLastArrow; ++arrow) {
    // Arrow i stands at heading 10 * i, so a yaw of 160 means arrow 16.
    pointer.arrows.push_back(makeObject("Arrow", headingVector(10.f * arrow)));
  }
  // The limits differ: from 25 the count still rises to 26, while the shown arrow stays at 25 and
  // the pointer at 16.
  for (const Case& row : {Case{"", false, 3, 3, 3, 3},
                          {"point", true, 3, 3, 3, 3},
                          {"point", false, 15, 16, 16, 16},
                          {"point", false, 24, 25, 25, 16},
                          {"point", false, 25, 26, 25, 16}}) {
    SCOPED_TRACE(row.before);
    game().rings_collected = row.before;
    for (int arrow = 0; Ref<Object> it : pointer.arrows) it->setActive(arrow++ == row.before);
    auto& ring = makeObject("Ring").setTag(row.tag).add<rings_collect>();
    ring.arrows = pointer.arrows;
    ring.sound = guide;
    if (row.passed) ring.pass();
    ring.onTriggerEnter(guide);
    // The second entry must add nothing: 15 becomes 16, not 17.
    ring.onTriggerEnter(guide);
    runFrames();
    EXPECT_EQ(game().rings_collected, row.after);
    EXPECT_EQ(findAllNamed("Arrow"), Refs<Object>{pointer.arrows[row.arrowShown]});
    EXPECT_NEAR(pointer.indicat[0]->euler().y, 10 * row.pointedAt, 0.01f);
  }
}

}  // namespace
}  // namespace wf
