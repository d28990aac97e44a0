/*
 * Lets the monkey loose from the menu and in every mission set, on level 2 and on the set's last
 * level.
 */
#include "drive/monkey.h"

#include "content/sets/mission_set.h"
#include "support/play_test.h"

namespace wf {
namespace {

constexpr float kSpell = 240;

class Monkey : public PlayTest, public testing::WithParamInterface<std::string_view> {};

TEST_P(Monkey, MeetsNoErrorAndNoDeadEnd) {
  const MissionSet* set = findMissionSet(GetParam());
  // A place that matches no set, such as "menu", gets one run from the plain launch, twice as
  // long.
  if (!set) return releaseMonkey(launch(), 2 * kSpell, 1);
  for (const int level : {2, set->levels}) {
    releaseMonkey(launch({.set = std::string(set->name), .level = level}), kSpell, level);
  }
}

// The views do not own the names, which must outlive the tests.
std::vector<std::string_view> startingPlaces() {
  std::vector<std::string_view> places{"menu"};
  for (const MissionSet& set : missionSets()) places.push_back(set.name);
  return places;
}

INSTANTIATE_TEST_SUITE_P(All, Monkey, testing::ValuesIn(startingPlaces()),
                         [](const auto& place) { return std::string(place.param); });

}  // namespace
}  // namespace wf
