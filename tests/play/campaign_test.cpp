// The whole archery game as a new player meets it, with progress on disk.
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <thread>

#include "content/kit/ads.h"
#include "engine/core/random.h"
#include "engine/services/preferences.h"
#include "game/level/level_table.h"
#include "game/level/outcome.h"
#include "game/state/progress.h"
#include "support/play_test.h"

namespace wf {
namespace {

// Keeps the saved progress in a folder of its own, so that a test can launch again, or start
// another process, on the same data.
class Campaign : public PlayTest {
 protected:
  void TearDown() override {
    // The base class shuts down first, so the game is finished with the folder before it is
    // deleted.
    PlayTest::TearDown();
    std::filesystem::remove_all(folder);
  }

  void tap(std::string_view handler, std::optional<int> item = {}) {
    driver->pressWhenReady(handler, item);
  }
  void openEnvironments() {
    tap("PlayBtnUp");
    tap("modes", kLevelMode);
    tap("sele1");
  }

  /// Buys the desert and wins a level, and is killed within a few frames of one or the other.
  [[noreturn]] void playUntilKilled(Random random) {
    const auto armKill = [&] {
      const std::chrono::microseconds fuse(random.integer(0, 2500));
      // The thread is detached because nobody will join it: SIGKILL ends the whole process, not
      // just this thread.
      std::thread([fuse] { std::this_thread::sleep_for(fuse), raise(SIGKILL); }).detach();
    };
    launch({.data = folder});
    loadScene(kSelectionScene);
    tap("modes", kLevelMode);
    tap("sele1");
    tap("offer", 2);
    driver->wait(2);
    // In about six of ten runs the fuse is lit before the purchase, so death can fall before,
    // during or after it. The other runs get as far as the win.
    if (random.chance(0.6f)) armKill();
    driver->press("unloc");
    driver->enter({.level = 1});
    armKill();
    finishLevel(Finish::kSetting);
    // Keeps the game running until the fuse burns down, as this function must not return.
    for (;;) driver->frame();
  }

  // The path is fixed when the fixture is built, before a fork, so parent and child share it. A
  // killed child never reaches TearDown, which leaves the store for the parent to read.
  const std::filesystem::path folder =
      testing::TempDir() + fmt::format("windfall-campaign-{}", getpid());
};

TEST_F(Campaign, IsWonLevelByLevelAndFoundAgainAfterARestart) {
  launch({.data = folder});
  tap("Accept");
  tap("Accept");
  int earned = 0;
  for (int level = 1; level <= kLastTimedLevel; ++level) {
    SCOPED_TRACE(level);
    if (world().sceneIndex() == kMenuScene) {
      openEnvironments();
      tap("environmentselection", environmentOf(level));
      tap("sele2");
    }
    // The next level must still be locked before this one is won. The last level has no successor
    // to ask about.
    EXPECT_TRUE(level == kLastTimedLevel || isLevelLocked(level + 1));
    tap("select", level);
    tap("Play");
    tap("okbtn");
    ASSERT_EQ(game().i_CurrentLevel, level);
    EXPECT_FALSE(bannerShowing());
    // Adds up what the fruit is worth, for example 3 * 20 + 2 * 30 = 120. The balance may be
    // higher, so it is compared with at least.
    earned += 20 * game().totalwatermelon + 30 * game().totalpineapple;

    expectBotWins();
    EXPECT_TRUE(bannerShowing());
    if (level == 3) tap("No");
    tap(findButton("NextLevelBtnUp") ? "NextLevelBtnUp" : "MenuBtnUp");
    // The next round reads the scene index at once, so the gameplay scene must be left first.
    ASSERT_TRUE(driver->waitUntil([] { return world().sceneIndex() != kGameplayScene; }));
  }
  const int balance = coins();
  EXPECT_GE(balance, earned);

  launch({.data = folder});
  EXPECT_EQ(coins(), balance);
  openEnvironments();
  tap("environmentselection", 3);
  tap("sele2");
  // The list opens at level 17 and moves one level a press.
  for (int level = 17; level < kLastTimedLevel; ++level) tap("next1");
  tap("select", kLastTimedLevel);
}

class Kills : public Campaign, public testing::WithParamInterface<int> {};

TEST_P(Kills, NeverLeaveAnUnreadableStoreOrHalfAPurchase) {
  constexpr int kKills = 25, kPurse = 1500;
  for (int round = 0; round < kKills; ++round) {
    {
      // The inner block closes this store before the fork. Both values are reset, or a desert
      // bought in one round would carry over to the next.
      Preferences store;
      store.open(folder);
      store.setInt(kCoinsKey, kPurse);
      store.setInt("environment1", 0);
    }
    const pid_t player = fork();
    // The seeds run from 0 to 7 * 25 + 24 = 199 without a repeat.
    if (player == 0) playUntilKilled(Random(GetParam() * kKills + round));
    int status = 0;
    waitpid(player, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

    Preferences store;
    store.open(folder);
    // Unbought is 1500 + 0 and bought is 500 + 1000. Half a purchase would give 500 or 2500.
    EXPECT_EQ(store.getInt(kCoinsKey) + 1000 * store.getInt("environment1"), kPurse);
    EXPECT_EQ(service<Log>().warnings, 0);
  }
}
INSTANTIATE_TEST_SUITE_P(TwoHundred, Kills, testing::Range(0, 8));

}  // namespace
}  // namespace wf
