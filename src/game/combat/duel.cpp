/*
 * Runs the ramming duel from one table of levels. `enemyhealth` empties a rival's bar ram by ram,
 * counts kills in the game state and sends "Down" once all are beaten. `moveup` and `DuelReferee`
 * both answer that call: one starts the closing camera move, the other records the win and
 * suspends play. When the move ends, "stop3" reaches both and the level finishes. The intro works
 * the same way through "stop2", which frees the cars and hands over the controls.
 */
#include "game/combat/duel.h"

#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/tween/tween.h"
#include "game/level/hud.h"
#include "game/level/outcome.h"
#include "game/state/game_manager.h"

namespace wf {
namespace {

// Each `first` is the sum of the rivals in the rows before it, so a change in one row shifts all
// later ones; the last gives 19 + 5 = 24. Either damage takes four rams to empty a full bar, since
// three of 0.333 leave 0.001.
constexpr std::array kDuels{Duel{1, 1, 0, 0.25f},    Duel{2, 2, 1, 0.25f},   Duel{4, 2, 3, 0.25f},
                            Duel{5, 3, 5, 0.25f},    Duel{7, 3, 8, 0.25f},   Duel{8, 4, 11, 0.25f},
                            Duel{10, 4, 15, 0.333f}, Duel{12, 5, 19, 0.333f}};
constexpr std::array<std::string_view, kMostRivals> kTags{"enemy1", "enemy2", "enemy3", "enemy4",
                                                          "enemy5"};
constexpr float kTowAwaySeconds = 3, kGlideSeconds = 5;

float burnsBelow(const Duel& duel, int rival) {
  // At a damage of 0.25 the third ram leaves 0.25. That is below 0.3 and lights the fire, but not
  // below 0.25, so the first two rivals of level 4 burn only from the fourth ram.
  return duel.level >= 4 && rival < 2 ? 0.25f : 0.3f;
}

}  // namespace

const Duel* duelOf(int level) {
  const auto duel = std::ranges::find(kDuels, level, &Duel::level);
  return duel == kDuels.end() ? nullptr : &*duel;
}

void enemyhealth::onFrame() {
  const Duel* duel = duelOf(game().i_CurrentLevel);
  for (int rival = 0; duel && rival < duel->rivals; ++rival) {
    if (std::exchange(ok[rival], false)) fire[duel->barOf(rival)]->setActive(true);
  }
}

void enemyhealth::onTriggerEnter(Object& other) {
  const Duel* duel = duelOf(game().i_CurrentLevel);
  if (!duel) return;
  // An unknown tag gives 5, which is never below the number of rivals, so it is ignored.
  const auto rival = static_cast<int>(std::ranges::find(kTags, other.tag()) - kTags.begin());
  if (rival < duel->rivals) ram(*duel, rival);
  if (game().enemy != duel->rivals) return;
  if (duel->rivals == 2) logDebug("ok");
  winpoint->send("Down");
}

void enemyhealth::ram(const Duel& duel, int rival) {
  Image& bar = *barfilling[duel.barOf(rival)];
  bar.setFill(bar.fill() - duel.damage);
  if (bar.fill() < burnsBelow(duel, rival)) ok[rival] = true;
  if (bar.fill() > 0) return;
  // The rival of level 1 has no entry in `cars`: `carOf` gives -1. It therefore wins the duel
  // directly, without the kill count or the towing.
  if (duel.level == 1) {
    winpoint->send("Down");
  } else if (!std::exchange(check[rival], true)) {
    static constexpr std::array kTowAways{&enemyhealth::wait, &enemyhealth::wait1,
                                          &enemyhealth::wait2, &enemyhealth::wait3,
                                          &enemyhealth::wait4};
    // The beaten car stays in place for three seconds and can be rammed again; `check` keeps it
    // from counting twice.
    cars[duel.carOf(rival)]->get<RigidBody>().setKinematic(true);
    ++game().enemy;
    if (duel.level >= 5) logDebug("{}", game().enemy);
    callLater(kTowAwaySeconds, kTowAways[rival]);
  }
}

void enemyhealth::towAway(int rival) {
  // The level is looked up afresh when the delay ends, so the rival is tested against it again.
  const Duel* duel = duelOf(game().i_CurrentLevel);
  if (duel && rival < duel->rivals && duel->carOf(rival) >= 0) {
    cars[duel->carOf(rival)]->setActive(false);
  }
}

void Shunt::onTriggerEnter(Object& other) {
  constexpr float kAway = 6, kHop = 2.5f;
  if (std::ranges::count(kTags, other.tag()) == 0) return;
  RigidBody& rival = other.get<RigidBody>();
  // Multiplying by the mass gives light and heavy cars the same change of speed.
  rival.addImpulse((directionOf(flat(object().forward())) * kAway + kUp * kHop) * rival.mass);
}

Handlers moveup::handlers() const {
  // These names are the contract with `glide` and with `enemyhealth`, which send them as text.
  static const Handler kTable[] = {
      {"stop2", &moveup::stop2}, {"Down", &moveup::Down}, {"stop3", &moveup::stop3}};
  return kTable;
}

void moveup::glide(float height, std::string then) {
  // The closing call goes to the object, not to this component, so `DuelReferee` beside it hears
  // it too.
  moveTo(*win, {.y = height,
                .time = kGlideSeconds,
                .ease = Ease::kInCubic,
                .onComplete = {object(), std::move(then)}});
}

void moveup::stop2() {
  camer->setActive(false);
  setPauseButtonShown(true);
  car[0]->get<RigidBody>().setKinematic(false);
  const Duel* duel = duelOf(game().i_CurrentLevel);
  for (int rival = 0; duel && rival < duel->rivals; ++rival) {
    // `car` starts with the player's, so rivals sit one place later: rival 1 of level 4 is entry 3
    // + 1 + 1 = 5.
    car[duel->heldOf(rival)]->get<RigidBody>().setKinematic(false);
  }
}

void moveup::Down() {
  if (game().i_CurrentLevel == 1) {
    arrow->setActive(true);
    // Level 1's rival is never towed away, so it is taken out here.
    car[1]->setActive(false).get<RigidBody>().setKinematic(true);
  }
  setPauseButtonShown(false);
  camer->setActive(true);
  glide(kWinHeight, "stop3");
}

void moveup::stop3() { camer->setActive(false).get<Camera>().depth = -2; }

Handlers DuelReferee::handlers() const {
  static const Handler kTable[] = {{"stop2", &DuelReferee::begin},
                                   {"Down", &DuelReferee::declareWinner},
                                   {"stop3", &DuelReferee::announce}};
  return kTable;
}

// Both directions get the same arguments, so what was suspended is what comes back.
void DuelReferee::setPlaying(bool playing) {
  (playing ? resumePlay : suspendPlay)({controls}, {.scaled = {0}});
}

void DuelReferee::declareWinner() {
  // The win is recorded now, but `finishLevel` waits for "stop3", after the five-second camera
  // move.
  game().gamewin = true;
  setPlaying(false);
}

void DuelReferee::announce() { finishLevel(); }

}  // namespace wf
