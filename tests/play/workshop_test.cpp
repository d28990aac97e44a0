/*
 * Runs each workshop level for a minute, presses the buttons then on screen except those that
 * change or leave the exhibit, and steps on, expecting no warning in the log.
 */
#include "content/sets/workshop/workshop.h"

#include "support/play_test.h"

namespace wf {
namespace {

using Workshop = LevelTest;

TEST_P(Workshop, RunsAMinuteTakesEveryButtonAndLeadsOn) {
  launch({.set = "workshop", .level = GetParam()}).wait(60);
  for (const VisibleButton& button : visibleButtons()) {
    if (!button.handler.ends_with("Exhibit") && button.handler != "leaveWorkshop")
      driver->pressWhenReady(button.handler);
  }
  driver->pressWhenReady("stepExhibit", 1);
  // The last exhibit leads back to the first: of 12, level 3 gives 3 % 12 + 1 = 4, and level 12
  // gives 0 + 1 = 1.
  EXPECT_EQ(game().i_CurrentLevel, GetParam() % workshop::exhibitCount() + 1);
  EXPECT_EQ(gameTime().scale, 1);
  EXPECT_EQ(service<Log>().warnings, 0);
}

INSTANTIATE_TEST_SUITE_P(All, Workshop, levelsUpTo(workshop::exhibitCount()));

}  // namespace
}  // namespace wf
