// The progress that several screens share: coins, level locks and open environments.
#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace wf {

/// Flags in the preferences, stored as 1 and 0. Only 1 reads true.
struct BoolPrefs {
  static void SetBool(std::string_view name, bool value);
  static bool GetBool(std::string_view name, bool defaultValue = false);
};

/// The names of the lock keys.
struct AppConstants {
  static constexpr std::string_view IS_FIRST_TIME = "first_time_lock_items";
  /// CHECK_LEVEL_1_LOCKED to CHECK_LEVEL_30_LOCKED: "LEVEL_1_LOCKED" and so on, under the prefix of
  /// the set being played.
  static std::string CHECK_LEVEL_LOCKED(int level);
};

/// Keeps the locks of the other mission sets apart from archery's, whose prefix is empty.
void setProgressPrefix(std::string prefix);

bool isLevelLocked(int level);
/// The key that is 1 once environment 2 or 3 is open.
std::string environmentKey(int environment);

inline constexpr std::string_view kCoinsKey = "Dollars";
int coins();
/// Adds to the balance or takes from it. It stops at the ends of the integers.
void addCoins(int amount);

/// Locks every level but the first, on the first run only: in a store that holds no lock.
class LockInApps : public Component {
 public:
  static void lockOnce();

  void onStart() override { lockOnce(); }
};

}  // namespace wf
