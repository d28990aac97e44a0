// The screens that every player meets, reached by touch as a player reaches them and held for 20 s
// at 1280x720, beside the levels that bench/run measures in the same way.
#include <benchmark/benchmark.h>

#include "content/sets/mission_set.h"
#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "frame_meter.h"
#include "game/level/level_table.h"

namespace wf {
namespace {

constexpr float kHoldSeconds = 20;
/// Long enough for whatever slides in to come to rest.
constexpr float kSettleSeconds = 2;

void settle(Driver& driver) { driver.wait(kSettleSeconds); }

/// Answers the privacy notice and then the question about ads, as a first run asks them.
void answerPrompts(Driver& driver) {
  driver.pressWhenReady("Accept");
  settle(driver);
  driver.pressWhenReady("Accept");
  settle(driver);
}

void toModes(Driver& driver) {
  answerPrompts(driver);
  driver.pressWhenReady("PlayBtnUp");
  settle(driver);
}

void toLands(Driver& driver) {
  toModes(driver);
  driver.pressWhenReady("modes", kLevelMode);
  driver.pressWhenReady("sele1");
  settle(driver);
}

void toLevels(Driver& driver) {
  toLands(driver);
  driver.pressWhenReady("environmentselection", 1);
  driver.pressWhenReady("sele2");
  settle(driver);
}

void toShowroom(Driver& driver) {
  answerPrompts(driver);
  driver.pressWhenReady("openSets");
  const MissionSet* parking = findMissionSet("parking");
  driver.pressWhenReady("chooseSet", static_cast<int>(parking - missionSets().data()));
  driver.pressWhenReady("select", 1);
  driver.pressWhenReady("Play");
  settle(driver);
}

/// The last level's briefing, with the state that the level carousel would have left.
void toBriefing(Driver& driver) {
  answerPrompts(driver);
  driver.enter({.level = kLastTimedLevel});
  settle(driver);
}

void toPause(Driver& driver) {
  toBriefing(driver);
  driver.pressWhenReady("okbtn");
  driver.pressWhenReady("PauseBtnUp");
  driver.pressWhenReady("closeAd");
  settle(driver);
}

/// The menu under the ad that comes up on the way home from a level.
void toMenuUnderAd(Driver& driver) {
  toPause(driver);
  driver.press("MenuBtnUp");
  driver.waitUntil([] { return world().sceneIndex() == kMenuScene; });
  settle(driver);
}

/// The last level won; its bot closes the ad that comes with the dialog.
void toLevelComplete(Driver& driver) {
  toBriefing(driver);
  driver.autoplay();
  if (!game().gamewin) throw DriveError("the bot lost");
  settle(driver);
}

struct Route {
  std::string_view screen;
  void (*reach)(Driver& driver);
};

constexpr Route kRoutes[] = {
    {"privacy", [](Driver&) {}}, {"menu", answerPrompts},
    {"menu_ad", toMenuUnderAd},  {"modes", toModes},
    {"lands", toLands},          {"levels", toLevels},
    {"showroom", toShowroom},    {"briefing", toBriefing},
    {"pause", toPause},          {"complete", toLevelComplete},
};

void Screen(benchmark::State& state, const Route& route) {
  Driver driver;
  try {
    route.reach(driver);
  } catch (const DriveError& error) {
    return state.SkipWithError(error.what());
  }
  // Once, for the pictures that are painted when they are first drawn.
  driver.host().draw();
  const FrameMeter meter(driver);
  for (auto _ : state) driver.wait(kHoldSeconds);
  meter.report(state);
  if (service<Log>().errors > 0) state.SkipWithError("the game logged an error");
}

const bool kRegistered = [] {
  for (const Route& route : kRoutes) {
    const std::string name = fmt::format("Screen/{}", route.screen);
    benchmark::RegisterBenchmark(name.c_str(), Screen, route)
        ->Iterations(1)
        ->Unit(benchmark::kSecond);
  }
  return true;
}();

}  // namespace
}  // namespace wf
