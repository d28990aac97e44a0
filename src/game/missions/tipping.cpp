/*
 * Runs the tipping as a chain of handlers, in which each tween names the handler that follows it.
 * The last one starts a fade, whose black and clear hooks put the next vehicle in place and then
 * retire this object. Gravel or sand is worked out afresh from the current level at each step, so
 * the level must not change during the chain.
 */
#include "game/missions/tipping.h"

#include "engine/motion/particle_system.h"
#include "engine/physics/rigid_body.h"
#include "engine/tween/tween.h"
#include "game/level/hud.h"
#include "game/missions/cargo_triggers.h"
#include "game/state/game_manager.h"

namespace wf {
namespace {

constexpr float kTippingSpeed = 15;
const ControlBlock kPads{.pads = {4, 5}};

/// The entries of `controls` that the next vehicle brings up.
struct Layout {
  std::vector<int> large, shown;
};
// With the first control set, and with any other.
const Layout kAfterGravel[] = {{{6, 7}, {8, 12}}, {{11}, {10, 12}}};
const Layout kAfterSand[] = {{{6, 7}, {10, 8, 13}}, {{12}, {10, 11, 13}}};

bool tipsGravel() { return cargoOriginal(game().i_CurrentLevel) == 2; }
bool tipsSand() { return cargoOriginal(game().i_CurrentLevel) == 3; }

}  // namespace

Handlers damperdust::handlers() const {
  // These names must match the strings given to `onComplete` below, or the chain stops at the
  // tween that names a missing one.
  static const Handler kTable[] = {{"dust", &damperdust::dust},
                                   {"dust1", &damperdust::dust1},
                                   {"dust2", &damperdust::dust2},
                                   {"dust3", &damperdust::dust3}};
  return kTable;
}

void damperdust::dust() {
  controls[kButton]->setActive(false);
  rotateTo(*controls[kBody],
           {.z = kBodyTipped, .speed = kTippingSpeed, .onComplete = {object(), "dust1"}});
}

void damperdust::dust1() {
  rotateTo(*controls[kTailgate],
           {.z = kTailgateOpen, .speed = kTippingSpeed, .onComplete = {object(), "dust2"}});
}

void damperdust::dust2() {
  // On a level with neither cargo the chain ends here, with the body and tailgate already turned
  // and no fade.
  if (!tipsGravel() && !tipsSand()) return;
  if (tipsGravel()) particles->get<ParticleSystem>().play();
  if (tipsSand()) particles->setActive(true);
  scaleTo(*controls[kLoad], {.y = 0, .speed = kEmptyingSpeed});
  const Growth& pile = tipsGravel() ? kGravelPile : kSandPile;
  // The pile's growth, not the emptying of the load, carries the completion, so the fade waits for
  // the pile.
  scaleTo(controls[kPile]->setActive(true),
          {.y = pile.full, .speed = pile.speed, .onComplete = {object(), "dust3"}});
}

void damperdust::dust3() {
  if (tipsGravel()) particles->get<ParticleSystem>().stop();
  startFadeInPlay();
}

void damperdust::atBlack() {
  if (tipsSand()) game().count = 2;
  if (tipsGravel() || tipsSand()) lifterun();
}

void damperdust::lifterun() {
  // The comparison serves as an index: 0 for the first control set, 1 for any other. After sand,
  // index 1 enlarges entry 12 and shows 10, 11 and 13.
  const Layout& layout = (tipsSand() ? kAfterSand : kAfterGravel)[game().i != kFirstControls];
  setControlsShown(controls, kPads, true);
  for (const int entry : layout.large) controls[entry]->setLocalScale(kLargeScale);
  for (const int entry : layout.shown) controls[entry]->setActive(true);
  dus->setActive(false);
  for (Ref<Object> piece : {cam, stop, stop1, map, car}) piece->setActive(true);
  if (tipsSand()) {
    su1->setActive(true);
  } else {
    car->get<RigidBody>().setKinematic(false);
    object().setLocalPosition({});
  }
}

// The sound comes back on any level, before the cargo test.
void damperdust::atClear(bool) {
  restoreSound();
  if (!tipsGravel() && !tipsSand()) return;
  logDebug("bb");
  setPauseButtonShown(true);
  object().setActive(false);
}

}  // namespace wf
