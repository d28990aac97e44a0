/*
 * Keeps level locks, environment keys and coins in the preferences, with flags stored as integers.
 * Lock and environment keys carry a shared prefix that is read at each call, so changing it
 * switches to another set of entries at once. lockOnce() writes the initial locks and leaves
 * existing progress alone.
 */
#include "game/state/progress.h"

#include <algorithm>
#include <limits>
#include <ranges>

#include "engine/services/preferences.h"
#include "game/state/game_manager.h"

namespace wf {
namespace {

// Gives the prefix a type of its own, since service() is asked for an object by type.
struct ProgressPrefix {
  std::string text;
};

}  // namespace

void BoolPrefs::SetBool(std::string_view name, bool value) { preferences().setInt(name, value); }

bool BoolPrefs::GetBool(std::string_view name, bool defaultValue) {
  // Only a stored 1 reads as true; the default counts only when the key is absent.
  return preferences().has(name) ? preferences().getInt(name) == 1 : defaultValue;
}

std::string AppConstants::CHECK_LEVEL_LOCKED(int level) {
  return fmt::format("{}LEVEL_{}_LOCKED", service<ProgressPrefix>().text, level);
}

void setProgressPrefix(std::string prefix) { service<ProgressPrefix>().text = std::move(prefix); }

bool isLevelLocked(int level) {
  return BoolPrefs::GetBool(AppConstants::CHECK_LEVEL_LOCKED(level));
}

std::string environmentKey(int environment) {
  // Environments count from 1 but their keys from 0, so environment 3 has a key ending in
  // "environment2".
  return fmt::format("{}environment{}", service<ProgressPrefix>().text, environment - 1);
}

int coins() { return preferences().getInt(kCoinsKey); }

void addCoins(int amount) {
  using Limits = std::numeric_limits<int>;
  // Adds in 64 bits, where two ints cannot overflow: 2147483647 plus 1 is then clamped back to
  // 2147483647.
  const std::int64_t sum = std::int64_t{coins()} + amount;
  preferences().setInt(
      kCoinsKey, static_cast<int>(std::clamp<std::int64_t>(sum, Limits::min(), Limits::max())));
}

void LockInApps::lockOnce() {
  // Contrary to its name, this flag is true once the first run is over.
  if (BoolPrefs::GetBool(AppConstants::IS_FIRST_TIME)) return;
  BoolPrefs::SetBool(AppConstants::IS_FIRST_TIME, true);
  // A store that lost the mark above in a repair but kept a lock has had its first run.
  const auto levels = std::views::iota(1, kLevelSlots + 1);
  if (std::ranges::any_of(levels, [](int level) {
        return preferences().has(AppConstants::CHECK_LEVEL_LOCKED(level));
      })) {
    return;
  }
  for (int level = 1; level <= kLevelSlots; ++level) {
    // Stores 0 for level 1, which starts open, and 1 for levels 2 to 30.
    BoolPrefs::SetBool(AppConstants::CHECK_LEVEL_LOCKED(level), level > 1);
  }
}

}  // namespace wf
