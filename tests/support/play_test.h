#pragma once

#include <gmock/gmock.h>

#include <optional>

#include "drive/driver.h"
#include "engine/scene/world.h"

namespace wf {

/// The real game under the driver. An error in the log fails the test unless it was expected.
class PlayTest : public testing::Test {
 protected:
  void TearDown() override { quit(); }

  /// Starts the game, ending any earlier run first.
  Driver& launch(const DriveOptions& options = {}) {
    quit();
    return driver.emplace(options);
  }
  /// Starts a level and confirms its briefing.
  Driver& play(std::string set, int level, int vehicle = 0) {
    launch({.set = std::move(set), .level = level, .vehicle = vehicle}).pressWhenReady("okbtn");
    return *driver;
  }
  void quit() {
    if (!driver) return;
    EXPECT_EQ(service<Log>().errors, std::exchange(expectedErrors, 0)) << service<Log>().lastError;
    driver.reset();
  }

  /// Waits for the level to end, and names the dialogs that are on screen then.
  std::vector<std::string> outcome(float seconds = 30) {
    driver->waitUntil(outcomeHasArrived, seconds);
    return dialogsOnScreen();
  }
  /// Lets the set's bot play the level out, and expects it to win.
  void expectBotWins() {
    driver->autoplay();
    EXPECT_THAT(dialogsOnScreen(), testing::ElementsAre(testing::EndsWith("CompleteDialog")))
        << "level " << game().i_CurrentLevel << " with " << game().timer << " s left";
  }

  std::optional<Driver> driver;
  int expectedErrors = 0;
};

/// A test that runs once for each level: INSTANTIATE_TEST_SUITE_P(All, Suite, levelsUpTo(12)).
class LevelTest : public PlayTest, public testing::WithParamInterface<int> {};

inline auto levelsUpTo(int last) { return testing::Range(1, last + 1); }

}  // namespace wf
