/*
 * Lets the player page through five vehicles and opens the locked ones in a fixed order. Each page
 * turn goes through turnTo, which keeps `i` and game().carsno equal and shows either the lock or
 * the play button. Which vehicles are open is kept in the preferences and read afresh each time.
 * adButton1 just probes the network, while adbutton does the opening.
 */
#include "game/frontend/unlock_screen.h"

#include "engine/audio/audio_source.h"
#include "engine/scene/world.h"
#include "engine/services/preferences.h"
#include "engine/services/web_probe.h"
#include "game/frontend/screen_steps.h"
#include "game/state/settings.h"

namespace wf {
namespace {

/// From vehicle 1; vehicle 0 is always open.
constexpr std::array kKeys{select::CAR2_UNLOCKED, select::CAR3_UNLOCKED, select::CAR4_UNLOCKED,
                           select::CAR5_UNLOCKED};
constexpr float kMessageSeconds = 3;

// The first key belongs to vehicle 1, so vehicle 0 must be answered first: it would index -1.
bool isOpen(int vehicle) { return vehicle == 0 || preferences().getInt(kKeys[vehicle - 1]) != 0; }

// The lowest vehicle still locked. With 1 and 2 open it gives 3; with all open it gives kVehicles,
// which `i` never equals, so nothing more can be opened.
int nextToOpen() {
  int vehicle = 1;
  while (vehicle < select::kVehicles && isOpen(vehicle)) ++vehicle;
  return vehicle;
}

}  // namespace

Ref<Object>& select::view(int vehicle) {
  return *std::array{&car, &car1, &car2, &car3, &car4}.at(vehicle);
}

Handlers select::handlers() const {
  static const Handler kTable[] = {
      {"next", &select::next},           {"back", &select::back},
      {"backxxx", &select::back},        {"nextlevel", &select::nextlevel},
      {"backlevel", &select::backlevel}, {"adButton1", &select::adButton1},
      {"adbutton", &select::adbutton},   {"giveReward", &select::adbutton},
      {"here", &select::here},           {"wait", &select::wait},
      {"wait1", &select::wait1},
  };
  return kTable;
}

void select::onStart() {
  setAudioPaused(false);
  // Clears the keys on the first visit alone; later visits find 100 here and keep what was opened.
  if (preferences().getInt(ONCE) == 0) {
    preferences().setInt(ONCE, 100);
    for (const std::string_view key : kKeys) preferences().setInt(key, 0);
  }
  turnTo(0);
}

void select::onFrame() { holdLandscape(); }

void select::turnTo(int vehicle) {
  adimage->setActive(false);
  // Stepping past either end changes nothing, except that the no-connection message goes.
  if (vehicle < 0 || vehicle >= kVehicles) return;
  view(i)->setActive(false);
  game().carsno = i = vehicle;
  view(i)->setActive(true);
  isOpen(i) ? unlock_show() : lock_show();
  back1->setActive(i > 0);
  next1->setActive(i < kVehicles - 1);
}

void select::showLocked(bool locked) {
  setShown({lock_main, adbutt}, locked);
  select1->setActive(!locked);
}

void select::nextlevel() {
  if (!std::exchange(btnpressis, true)) loadScene(kGameplayScene);
}

void select::backlevel() { loadScene(kMenuScene); }

void select::adButton1() {
  if (i == nextToOpen()) run(HasConnection());
}

Routine select::HasConnection() {
  const ProbeRequest request = webProbe().send(settings::kProbeAddress);
  while (!request.done()) co_await nextFrame();
  // A reply without a single byte counts as no connection.
  const bool answered = request.bytesReceived() > 0;
  logDebug("{}", answered ? "done" : "no connection");
  if (!answered) adNotReady();
}

void select::adNotReady() {
  adimage->setActive(true);
  selecterroris->setActive(false);
  callLater(kMessageSeconds, &select::wait);
}

void select::adbutton() {
  adimage->setActive(false);
  if (i == nextToOpen()) {
    // nextToOpen() is at least 1, so this index cannot fall below 0.
    preferences().setInt(kKeys[i - 1], 1);
    play_ad();
  } else if (i > 1) {
    error_msg();
  }
}

void select::error_msg() {
  selecterroris->setActive(true);
  callLater(kMessageSeconds, &select::wait1);
}

void select::here() {
  preferences().setInt("Day", 1);
  preferences().setInt("DayBool", 1);
  adbutt->setActive(false);
}

}  // namespace wf
