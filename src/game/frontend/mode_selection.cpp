/*
 * Leads the player from mode to environment to level by switching one panel off and the next one
 * on. `modes` and `environmentselection` write their choices into the shared game state, and
 * `sele2` reads them to open the level carousel or to go straight to gameplay. `offer` remembers
 * in `i` what is for sale, and `unloc` charges for it, unlocks it and selects it. On entry, flags
 * in the game state can skip ahead to a later panel.
 */
#include "game/frontend/mode_selection.h"

#include "engine/scene/world.h"
#include "engine/services/preferences.h"
#include "game/frontend/level_carousel.h"
#include "game/level/level_table.h"
#include "game/state/progress.h"

namespace wf {
namespace {

constexpr float kLoadingSeconds = 7;
// Buttons are numbered from 1, so 0 matches none of them and `highlight` sets them all back to
// scale 1.
constexpr int kNoChoice = 0;

/// Enlarges the button of that number, from 1, and sets the others back.
void highlight(std::span<const std::string_view> buttons, int chosen) {
  for (int number = 1; std::string_view name : buttons) {
    scaleFlat(namedObject(name), number++ == chosen ? 1.05f : 1);
  }
}

bool isOpen(int environment) { return BoolPrefs::GetBool(environmentKey(environment)); }

bool exists(int environment) { return environment >= 1 && environment <= kEnvironments; }

}  // namespace

Handlers modeselection::handlers() const {
  using Self = modeselection;
  static const Handler kTable[] = {
      {"modes", &Self::modes},         {"sele1", &Self::sele1},
      {"baccars", &Self::baccars},     {"environmentselection", &Self::environmentselection},
      {"bacms", &Self::bacms},         {"sele2", &Self::sele2},
      {"NextSence", &Self::NextSence}, {"offer", &Self::offer},
      {"decline", &Self::decline},     {"unloc", &Self::unloc},
      {"wait", &Self::wait},
  };
  return kTable;
}

void modeselection::onStart() {
  // Environment 1 has no lock to lift, so the loop starts at 2.
  for (int environment = kFirstForSale; environment <= kEnvironments; ++environment) {
    if (isOpen(environment)) open(environment);
  }
  GameManager& state = game();
  // The exchange clears the flag as it reads it, so the return to the environments happens once.
  if (std::exchange(state.backlevel, false)) switchPanel(kModePanel, kEnvironmentPanel);
  if (!state.nextlevel) return;
  switchPanel(kModePanel, kLevelPanel);
  // Pages are counted from 0 and environments from 1. With a number out of range the level panel
  // opens without switching on a page.
  if (exists(state.environment)) environmentlevels[state.environment - 1]->setActive(true);
}

void modeselection::modes(int chosen) {
  if (chosen < kLevelMode || chosen > kBalloonMode) return;
  game().mode = chosen;
  highlight(kModeButtons, chosen);
  msele->setActive(true);
}

void modeselection::sele1() {
  highlight(kModeButtons, kNoChoice);
  switchPanel(kModePanel, kEnvironmentPanel);
}

void modeselection::baccars() { loadScene(kMenuScene); }

void modeselection::bacms() { switchPanel(kEnvironmentPanel, kModePanel); }

void modeselection::environmentselection(int e) {
  // A number outside the range selects the last environment, so 0 and 7 both give 3.
  game().environment = exists(e) ? e : kEnvironments;
  if (e == 1) unlock->setActive(false);
  msele1->setActive(true);
  highlight(kEnvironmentButtons, game().environment);
}

void modeselection::sele2() {
  GameManager& state = game();
  highlight(kEnvironmentButtons, kNoChoice);
  // Any mode other than these two goes to the carousel, which is enabled before its panel is
  // shown.
  if (state.mode != kChallengeMode && state.mode != kBalloonMode) {
    mode[kLevelPanel]->get<levelselection>().setEnabled(true);
    switchPanel(kEnvironmentPanel, kLevelPanel);
  } else if (exists(state.environment)) {
    // These modes have one level for each environment, placed after the timed ones: environment 2
    // plays `kLastTimedLevel` + 2.
    state.i_CurrentLevel = kLastTimedLevel + state.environment;
    NextSence();
  }
}

void modeselection::NextSence() {
  mode[kEnvironmentPanel]->setActive(false);
  loadig->setActive(true);
  run(waitForLoading(kGameplayScene, kLoadingSeconds));
  isok = true;
}

void modeselection::offer(int environment) {
  i = environment;
  // The first text belongs to environment 2, so the count starts there; just the text of the
  // environment on offer is left on.
  for (int number = kFirstForSale; Ref<Object> text : offers) text->setActive(number++ == i);
  unlock->setActive(true);
}

void modeselection::unloc() {
  // This must be settled before the price is looked up, because `i` is 0 until something is
  // offered and would index outside `kPrices`. An environment already owned is refused as well.
  // For environment 3 the price is entry 1, 3000.
  const bool forSale = i >= kFirstForSale && i <= kEnvironments && !isOpen(i);
  if (!forSale || coins() < kPrices[i - kFirstForSale]) {
    notenough->setActive(true);
    callLater(1, &modeselection::wait);
    return;
  }
  // One frame's writes are stored together, so the coins cannot go without the unlock.
  addCoins(-kPrices[i - kFirstForSale]);
  preferences().setInt(environmentKey(i), 1);
  setShown({unlock, notenough}, false);
  msele->setActive(true);
  open(i);
  // The purchase also selects the environment, so the player can go on without tapping its button.
  environmentselection(i);
}

void modeselection::switchPanel(Panel from, Panel to) {
  mode[from]->setActive(false);
  mode[to]->setActive(true);
}

// Takes an environment from 2 up, since entry 0 of both lists belongs to environment 2.
void modeselection::open(int environment) {
  loc[environment - kFirstForSale]->setActive(false);
  setPressable({envir[environment - kFirstForSale]}, true);
}

}  // namespace wf
