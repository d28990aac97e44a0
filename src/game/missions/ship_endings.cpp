/*
 * Brings a voyage to its end in one of two ways. For the cut-scene, fad() starts a fade, atBlack()
 * removes the old ship, atClear() starts the animation, and ending() waits until the game is in
 * play before handing over the launch. For an arrival, echeckingdistanc runs a fade of its own,
 * has controlshide hide the panels at black and then announces the win. Rendezvous and the
 * explosion of level 2 are the two triggers here for the cut-scene.
 */
#include "game/missions/ship_endings.h"

#include "engine/physics/rigid_body.h"
#include "engine/scene/world.h"
#include "game/level/game_controller.h"
#include "game/level/outcome.h"
#include "game/missions/ship_battle.h"
#include "game/vehicles/ship_controls.h"

namespace wf {
namespace {

constexpr float kCutSceneSeconds = 4;

/// The entries of `arr` that a level's cut-scene leaves behind.
struct Markers {
  // Both ends are included: {2, 1, 2} shows `arr[1]` and `arr[2]`.
  int level, first, last;
};
constexpr std::array kMarkers{Markers{kAmbushLevel, 1, 2}, Markers{11, 3, 5}};

// Pairs of level and radius: on level 6 the ship has arrived at a distance of 45 or less.
constexpr std::array<std::pair<int, float>, 3> kArrivalRadii{{{1, 30}, {6, 45}, {9, 55}}};

constexpr FadeStyle withSound(FadeStyle style) {
  style.pausesAudio = false;
  return style;
}

}  // namespace

controlshide& controlshide::ofLevel() { return namedObject("GamePlay").get<controlshide>(); }

Handlers controlshide::handlers() const {
  using Self = controlshide;
  static const Handler kTable[] = {{"fad", &Self::fad},
                                   {"animation", &Self::animation},
                                   {"ending", &Self::ending},
                                   {"unhidecontrol", &Self::unhidecontrol}};
  return kTable;
}

void controlshide::onFrame() {
  if (!fir) return;
  const int level = game().i_CurrentLevel;
  if (level == 1) fies[0]->setActive(true);
  // `fir` stays set, so `check` is what keeps the explosion and the fade from starting again every
  // frame.
  if (level != kAmbushLevel || std::exchange(check, true)) return;
  fies[1]->setActive(true);
  callLater(1, &controlshide::fad);
}

void controlshide::hideHudAndFreeze() {
  setHudShown(false);
  // A kinematic body no longer answers to forces, so the ship stays put behind the fade.
  // unhidecontrol() does not undo this.
  ship->get<RigidBody>().setKinematic(true);
  cam2->setActive(false);
  map->setActive(false);
  if (isSeaBattle(game().i_CurrentLevel)) playerbar->setActive(false);
}

void controlshide::shipcontrols() {
  hideHudAndFreeze();
  topobtn->setActive(false);
  // The button for the ship itself goes on level 1 only. toopcontrol() mirrors this: there the
  // ship's button always goes, and the cannon's on level 1 only.
  if (game().i_CurrentLevel == 1) shipbtn->setActive(false);
  setShipPanelShown(controls, false);
}

void controlshide::toopcontrol() {
  hideHudAndFreeze();
  if (game().i_CurrentLevel == 1) topobtn->setActive(false);
  shipbtn->setActive(false);
  toopcontrols->setActive(false);
}

void controlshide::unhidecontrol() {
  cam1->setActive(true);
  // This view comes back only while `cars` is 0, that is, before the hand-over.
  cam2->setActive(game().cars == 0);
  setHudShown(true);
  setShipPanelShown(controls, true);
  map->setActive(true);
}

void controlshide::wait() { finishLevel(); }

void controlshide::fad() {
  // This one goes at once, while atBlack() removes the rest when the screen hides the change.
  ships[0]->setActive(false);
  startFade();
}

void controlshide::atBlack() {
  came->setActive(false);
  ship->setActive(false);
}

void controlshide::atClear(bool firstFade) {
  if (firstFade) logDebug("bbb");
  animation();
}

void controlshide::animation() {
  ani->setActive(true);
  callLater(kCutSceneSeconds, &controlshide::ending);
}

void controlshide::ending() {
  ani->setActive(false);
  // The clock has run on, and the controls must not come back behind a dialog.
  whenInPlay(*this, [this] { handOver(); });
}

void controlshide::handOver() {
  // `cars` has to be set before unhidecontrol(), which would otherwise switch `cam2` on again.
  game().cars = 1;
  game().i = kFirstControls;
  unhidecontrol();
  boatship->setActive(true);
  const auto markers = std::ranges::find(kMarkers, game().i_CurrentLevel, &Markers::level);
  if (markers == kMarkers.end()) return;
  for (int entry = markers->first; entry <= markers->last; ++entry) arr[entry]->setActive(true);
  restoreSound();
}

// Unlike the fade to the cut-scene, this one is told not to pause the audio.
echeckingdistanc::echeckingdistanc() : FadingMission(withSound(kSlowFade)) {}

std::optional<float> echeckingdistanc::radiusOf(int level) {
  const auto row = std::ranges::find(kArrivalRadii, level, &std::pair<int, float>::first);
  return row == kArrivalRadii.end() ? std::nullopt : std::optional(row->second);
}

void echeckingdistanc::onFrame() {
  // Measured on each frame, even on a level that has no arrival.
  zDist = glm::distance(player->position(), object().position());
  const std::optional<float> radius = radiusOf(game().i_CurrentLevel);
  // The flag is exchanged last, so it is set only by a real arrival, and later frames then stop
  // here.
  if (!radius || zDist > *radius || std::exchange(check, true)) return;
  // Both bodies are frozen so that neither drifts on during the fade.
  for (Ref<Object> vessel : {player, ship[0]}) vessel->get<RigidBody>().setKinematic(true);
  winWithBonus();
  startFade();
}

void echeckingdistanc::atBlack() { controlshide::ofLevel().shipcontrols(); }

void echeckingdistanc::atClear(bool firstFade) {
  if (firstFade) logDebug("bbb");
  callLater(0.5f, &echeckingdistanc::wait);
}

void echeckingdistanc::wait() { finishLevel(); }

void Rendezvous::onFrame() {
  controlshide& director = controlshide::ofLevel();
  if (!game().inPlay() || glm::distance(director.ship->position(), object().position()) > reach) {
    return;
  }
  // Switching itself off keeps the next frames, with the ship still in reach, from starting the
  // fade again.
  setEnabled(false);
  // The panels are hidden and the ship frozen before the fade begins.
  director.shipcontrols();
  director.fad();
}

}  // namespace wf
