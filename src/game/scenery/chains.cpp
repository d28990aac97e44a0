/*
 * Sets the legs of the looping scenery and keeps the loops going. Each request looks up the
 * current level and names the opposite handler as the tween's completion, so a loop runs on until
 * a completion isn't delivered.
 */
#include "game/scenery/chains.h"

#include "game/state/game_manager.h"

namespace wf {
namespace {

Legs popUp(float top, float rest, float bottom, float speed = 3) {
  return {pass(kAxisY, top, speed, rest), pass(kAxisY, bottom, speed)};
}

}  // namespace

// On level 3 only the bottom differs, -1.45 for -1.4.
jack::jack() : TweenChain(moveTo, popUp(-0.5f, 0.5f, -1.4f), {{3, popUp(-0.5f, 0.5f, -1.45f)}}) {}

jack1::jack1()
    : TweenChain(moveTo, popUp(-0.5f, 0.3f, -1.25f),
                 {{6, popUp(-0.2f, 0.2f, -1.3f)}, {7, popUp(0.7f, 0.2f, -0.2f)}}) {}

loopro::loopro() : TweenChain(moveTo, popUp(12.75f, 2, 9.12f, 2)) {}

looproat1::looproat1() : TweenChain(rotateTo, {pass(kAxisX, 0, 10, 2), pass(kAxisX, -45, 10, 2)}) {}

looproat::looproat() : TweenChain(rotateTo, {pass(kAxisX, -20, 55, 0.5f), pass(kAxisX, -70, 55)}) {}

void looproat::onStart() { rotateTo(object(), spin(kAxisX, 1080, 30)); }

Handlers TweenChain::handlers() const {
  static const Handler kHandlers[] = {
      {"startMoving", &TweenChain::startMoving},
      {"moveDown", &TweenChain::moveDown},
  };
  return kHandlers;
}

void TweenChain::request(Tween Legs::*leg, const char* next) {
  const auto special = byLevel_.find(game().i_CurrentLevel);
  // A copy is taken, so the stored legs keep no completion of their own.
  Tween tween = (special == byLevel_.end() ? legs_ : special->second).*leg;
  tween.onComplete = {object(), next};
  kind_(object(), tween);
}

void FinishMove::slide(float x, void (FinishMove::*next)()) {
  // The move and the delayed call share this time, so each slide is due to end as the next begins.
  constexpr float kLegSeconds = 2;
  moveTo(object(), {.x = x, .time = kLegSeconds});
  callLater(kLegSeconds, next);
}

}  // namespace wf
