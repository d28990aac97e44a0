/*
 * Runs the first-run locking of the level slots and checks that it never undoes what play has
 * opened. Both tests read the stored flags back through locked(), so whole lists of level numbers
 * are compared, and playOn() opens levels before the reading that lockOnce has to leave as it was.
 */
#include "game/state/progress.h"

#include <numeric>

#include "engine/services/preferences.h"
#include "game/state/game_manager.h"
#include "support/engine_test.h"

namespace wf {
namespace {

class LockInAppsTest : public EngineTest {
 protected:
  static std::vector<int> locked() {
    std::vector<int> levels;
    for (int level = 1; level <= kLevelSlots; ++level) {
      if (isLevelLocked(level)) levels.push_back(level);
    }
    return levels;
  }
  /// Opens levels 2 and 3, as play does.
  static void playOn() {
    for (int level : {2, 3}) BoolPrefs::SetBool(AppConstants::CHECK_LEVEL_LOCKED(level), false);
  }
};

TEST_F(LockInAppsTest, LockEveryLevelButTheFirstOnTheFirstRunAlone) {
  LockInApps::lockOnce();
  std::vector<int> allButTheFirst(kLevelSlots - 1);
  std::iota(allButTheFirst.begin(), allButTheFirst.end(), 2);
  EXPECT_EQ(locked(), allButTheFirst);

  playOn();
  const std::vector<int> played = locked();
  LockInApps::lockOnce();
  EXPECT_EQ(locked(), played);
}

TEST_F(LockInAppsTest, LeaveTheLocksOfAStoreThatLostOnlyTheMarkOfItsFirstRun) {
  for (int level = 1; level <= kLevelSlots; ++level) {
    BoolPrefs::SetBool(AppConstants::CHECK_LEVEL_LOCKED(level), level > 1);
  }
  playOn();
  const std::vector<int> played = locked();
  // Without the mark, lockOnce has only the lock flags to tell this store from a new one, which is
  // the case under test.
  ASSERT_FALSE(preferences().has(AppConstants::IS_FIRST_TIME));
  LockInApps::lockOnce();
  EXPECT_EQ(locked(), played);
  EXPECT_TRUE(BoolPrefs::GetBool(AppConstants::IS_FIRST_TIME));
}

}  // namespace
}  // namespace wf
