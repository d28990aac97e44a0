/*
 * Hands out ammunition and health and shows what is left. weaponcollect runs on timers: active()
 * draws a kind and a place, offer() shows the pickup, disable() hides it, and after a gap active()
 * draws again. The counts live in the shared game state, where remainshoot watches the bullets and
 * raises the game over when they run out.
 */
#include "game/combat/pickups.h"

#include "engine/audio/audio_source.h"
#include "engine/core/random.h"
#include "game/combat/endings.h"

namespace wf {
namespace {

constexpr float kFirstPickup = 15, kShownFor = 30, kGapBetween = 25, kRescueShownFor = 15;
constexpr float kLowHealth = 0.25f;
constexpr int kFewBullets = 3;

/// A pickup holds twice as many bullets.
int missilesPerPickup() {
  constexpr std::array kByStage{2, 3, 3, 3, 3, 4, 4, 4};
  const int level = game().i_CurrentLevel;
  // Level 10 is stage 1, which gives 3 missiles or 6 bullets; beyond the arena's levels it is 5 or
  // 10.
  return level > kLastArenaLevel ? 5 : kByStage[arenaStage(level)];
}

}  // namespace

void weaponcollect::onStart() { callLater(kFirstPickup, &weaponcollect::active); }

void weaponcollect::onFrame() {
  GameManager& state = game();
  shoottext->setText(std::to_string(state.shoot));
  missiletext->setText(std::to_string(state.missile));
  // `check` limits this extra offer to one until active() clears it.
  if (filling->fill() < kLowHealth && !std::exchange(check, true)) offer(kHealth, kRescueShownFor);
  // The latch hides the button once; collecting bullets releases it for the next time they run
  // out.
  if (state.shoot <= 0 && !std::exchange(check4, true)) {
    state.fireempty = false;
    shootbtn->setActive(false);
  }
  if (state.missile <= 0 && !std::exchange(check5, true)) {
    state.missempty = false;
    missilebtn->setActive(false);
  }
}

void weaponcollect::onTriggerEnter(Object& other) {
  if (object().tag() != "Collect") return;
  GameManager& state = game();
  if (other.tag() == "collectbullet" && !std::exchange(check1, true)) {
    check4 = false;
    state.fireempty = true;
    shootbtn->setActive(true);
    state.shoot += 2 * missilesPerPickup();
  } else if (other.tag() == "collectmissile" && !std::exchange(check2, true)) {
    check5 = false;
    state.missempty = true;
    missilebtn->setActive(true);
    state.missile += missilesPerPickup();
  } else if (other.tag() == "Playerhealth" && !std::exchange(check3, true)) {
    filling->setFill(1);
  } else {
    // Leaves before the sound and the timer when nothing was taken.
    return;
  }
  object().get<AudioSource>().play();
  other.setActive(false);
  callLater(kGapBetween, &weaponcollect::active);
}

void weaponcollect::active() {
  check = check1 = check2 = check3 = false;
  // The upper bound is excluded, hence the + 1 to let health be drawn.
  no = rng().integer(kMissiles, kHealth + 1);
  offer(no, kShownFor);
}

void weaponcollect::disable() {
  drawn(no).setActive(false);
  callLater(kGapBetween, &weaponcollect::active);
}

Object& weaponcollect::drawn(int kind) const {
  return *(kind == kHealth ? health[heal] : kind == kBullets ? fire[fir] : missile[mis]);
}

void weaponcollect::offer(int kind, float seconds) {
  (kind == kHealth ? heal : kind == kBullets ? fir : mis) = rng().integer(0, kPlaces);
  // drawn() reads the place stored just above, so the draw has to come first.
  drawn(kind).setActive(true).get<AudioSource>().play();
  callLater(seconds, &weaponcollect::disable);
}

void remainshoot::onFrame() {
  const int left = game().shoot;
  // The sign is written apart so that the digits keep their padding: 5 gives "05" and -3 gives
  // "-03".
  shoot->setText(fmt::format("{}{:02}", left < 0 ? "-" : "", std::abs(left)));
  if (left != 0) shoot->color = left > kFewBullets ? kWhite : rgb(0xff0000);
  // Compares with the previous frame, so the game over is raised on running out and not again
  // until bullets have been above zero.
  const bool wasEmpty = std::exchange(empty_, left <= 0);
  if (empty_ && !wasEmpty) raiseGameOver();
}

}  // namespace wf
