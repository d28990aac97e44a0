/*
 * Measures each frame how far the chosen vehicle is from the bay and how far it is turned from the
 * bay's line, and fills a bar while both are small enough. A full bar freezes the vehicle, hides
 * the controls and, half a second later, finishes the level. `unhide` is the way back: it moves
 * `count` on, switches camera and marker to the next bay and releases the vehicle. The other
 * handlers reach the same finish by way of a prop or at once.
 */
#include "game/missions/parking_bay.h"

#include "engine/motion/animation.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/world.h"
#include "game/level/game_controller.h"
#include "game/level/outcome.h"
#include "game/ui/sprite_button.h"

namespace wf {
namespace {

constexpr float kInBay = 1.75f, kAway = 5, kLinedUp = 7;
constexpr float kBonusSeconds = 5;
constexpr Color kLinedUpGreen = rgb(0x00ff00);

const ControlBlock kHiddenAtWin{.scaled = {0, 1, 2, 3, 4, 5, 6, 7}};
const ControlBlock kBackForNextBay{.scaled = {0, 1, 2, 3}};

/// The step to a level's next bay. Its camera takes over from the one before it in `camers`.
struct NextBay {
  int level;
  // A row with a count has to stand before its level's row without one, which would otherwise
  // match first.
  std::optional<int> fromCount;  ///< None for any.
  int count;
  int view;                 ///< Entry of `camers` and of `points`.
  std::optional<int> prop;  ///< The entry of `anim` that goes.
};
constexpr std::array kNextBays{
    NextBay{4, {}, 2, 1}, NextBay{5, {}, 2, 3},     NextBay{6, {}, 2, 5, 7}, NextBay{7, 1, 2, 3},
    NextBay{7, {}, 3, 4}, NextBay{8, 1, 2, 3, 5},   NextBay{8, {}, 3, 4, 6}, NextBay{9, 1, 2, 3},
    NextBay{9, {}, 3, 4}, NextBay{10, {}, 2, 1, 1},
};

bool interrupted() { return game().gameover || game().time || game().pause; }

}  // namespace

Handlers checkDistance::handlers() const {
  using Self = checkDistance;
  static const Handler kTable[] = {
      {"hide", &Self::hide},           {"wait", &Self::wait},   {"unhide", &Self::unhide},
      {"wait1", &Self::wait1},         {"wait2", &Self::wait2}, {"complete", &Self::complete},
      {"free", &Self::free},           {"free1", &Self::free1}, {"free2", &Self::free2},
      {"showChart", &Self::showChart},
  };
  return kTable;
}

void checkDistance::onStart() {
  // Replaces the member's initial 1.25, so a value set before the start has no effect.
  speed = 0.5f;
  parkingmt[0]->tint = kWhite;
}

void checkDistance::onFrame() {
  // Behind a dialog the bar holds, or the win would open on top of it.
  if (parked || interrupted()) return;
  const int chosen = game().carsno;
  // With no valid choice of vehicle there is nothing to measure, and the bar stays as it is.
  if (chosen < 0 || chosen >= players.count()) return;
  zDist = glm::distance(players[chosen]->position(), object().position());
  y_euler = angleBetween(object().euler().y, players[chosen]->euler().y);

  if (zDist >= kAway) reset();
  // Between 1.75 and 5 units the bar neither fills nor empties, so rolling out a little costs no
  // progress. From 5 units on, the call above has already emptied it.
  if (game().i_CurrentLevel < 1 || zDist > kInBay) return;
  // Inside the bay, a turn of more than 7 degrees loses all progress.
  if (std::abs(y_euler) > kLinedUp) return reset();
  fillBar();
}

void checkDistance::reset() {
  game().gamewin = false;
  bar->setActive(false);
  parkingmt[0]->tint = kWhite;
  increse = 0;
}

void checkDistance::fillBar() {
  bar->setActive(true);
  parkingmt[0]->tint = kLinedUpGreen;
  // The first 0.5 fills at double rate: 0.5 / 1 s, then 1.5 / 0.5 s, which makes 3.5 s in all.
  increse += gameTime().delta * speed * (increse < 0.5f ? 2 : 1);
  // Progress runs to 2 but the clip's width to 1, and the last frame may overshoot, hence the
  // limit.
  filling->get<Sprite>().clip = {0, 0, std::min(increse / 2, 1.f), 1};
  if (increse >= 2) win();
}

void checkDistance::win() {
  // Stops `onFrame` from measuring again, as a later `reset` would take `gamewin` back.
  parked = true;
  camers[0]->setActive(true);
  game().gamewin = true;
  players[game().carsno]->get<RigidBody>().setKinematic(true);
  hide();
}

void checkDistance::hide() {
  bar->setActive(false);
  setControlsShown(controls, kHiddenAtWin, false);
  setAudioPaused(true);
  refers->setActive(false);
  cambtn->setActive(false);
  setHudShown(false);
  // Added ahead of the delayed `wait`, so that the time is there when the level finishes.
  game().timer += kBonusSeconds;
  callLater(0.5f, &checkDistance::wait);
}

void checkDistance::wait() { finishLevel(); }

void checkDistance::unhide() {
  GameManager& state = game();
  const auto next = std::ranges::find_if(kNextBays, [&](const NextBay& row) {
    // An empty `fromCount` is compared as the count itself and so fits any. On level 7, count 1
    // leads to count 2 with view 3, and the next call leads to count 3 with view 4.
    return row.level == state.i_CurrentLevel && row.fromCount.value_or(state.count) == state.count;
  });
  if (next != kNextBays.end()) {
    state.count = next->count;
    camers[next->view]->setActive(true);
    // Each `view` in the table is at least 1, so there is an entry before it to switch off.
    camers[next->view - 1]->setActive(false);
    points[next->view]->setActive(true);
    if (next->prop) anim[*next->prop]->setActive(false);
  }
  map->setActive(true);
  setControlsShown(controls, kBackForNextBay, true);
  setHudShown(true);
  Object& refresh = namedObject("refresh");
  refresh.get<Renderer>().setEnabled(true);
  refresh.get<SpriteButton>().setEnabled(true);
  player->get<RigidBody>().setKinematic(false);
}

void checkDistance::wait1() {
  // The scene may call this at any moment, so a level that is lost, out of time or paused must not
  // be won here.
  if (interrupted()) return;
  game().gamewin = true;
  levelController().ShowLevelCompleteDialog();
}

void checkDistance::complete() { finishLevel(Finish::kSetting); }

void checkDistance::free() {
  anim[0]->setActive(true);
  endAfter(3, 2.5f);
}

void checkDistance::playProp(float bonus, float delay) {
  anim[0]->get<Animation>().play();
  endAfter(bonus, delay);
}

void checkDistance::endAfter(float bonus, float delay) {
  // The bonus counts at once, while the delay leaves the prop time to be seen before the win.
  game().f_Seconds += bonus;
  callLater(delay, &checkDistance::wait);
}

}  // namespace wf
