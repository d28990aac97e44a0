/*
 * Feeds the endless modes with targets. `addenemy` draws a kind and a side, spawns from the
 * template at that place, and books its own next call. Balloon groups are removed at the ceiling
 * by `arrowmove`, while `Archerycotrols` only starts the archer's clip.
 */
#include "game/archery/spawner.h"

#include "engine/core/random.h"
#include "engine/physics/rigid_body.h"
#include "engine/tween/tween.h"
#include "game/level/level_table.h"

namespace wf {
namespace {

constexpr float kFirstSpawn = 5, kThrowInterval = 4, kBalloonInterval = 7;
constexpr float kSidePush = 10000, kUpPush = 15000;  ///< Per second of the frame.
constexpr float kCeiling = 1720;

bool spawnsTargets() { return game().mode == kChallengeMode || game().mode == kBalloonMode; }

}  // namespace

void addenemy::onStart() {
  logDebug("11");
  if (!spawnsTargets() || !endlessLevel(game().environment)) return;
  logDebug("1");
  callLater(kFirstSpawn, &addenemy::addobj);
}

void addenemy::addobj() {
  no1 = rng().integer(0, 2);
  no = rng().integer(0, kKinds);
  // Leaving both modes ends the chain, as no further call is booked. An environment without an
  // endless level only skips the spawn.
  if (!spawnsTargets()) return;

  const bool throwing = game().mode == kChallengeMode;
  if (endlessLevel(game().environment)) {
    // Environments count from 1: environment 2 with side 1 gives entry 3, its left point.
    const Object& from = *position[2 * (game().environment - 1) + no1];
    if (throwing) {
      throwTarget(from);
    } else {
      pro[kKinds + no] = spawn(projet[kKinds + no], from.position(), from.rotation());
    }
  }
  callLater(throwing ? kThrowInterval : kBalloonInterval, &addenemy::addobj);
}

void addenemy::throwTarget(const Object& from) {
  // The slot is about to be overwritten, so the previous target of this kind gets its removal time
  // now.
  if (pro[no]) pro[no]->destroy(no == 2 && no1 == 1 ? 5 : 3);
  pro[no] = spawn(projet[no], from.position(), from.rotation());
  RigidBody& body = pro[no]->child(0).get<RigidBody>();
  // A target from the right point is pushed left, and one from the left is pushed right.
  body.addForce((no1 == 0 ? -kRight : kRight) * gameTime().delta * kSidePush);
  body.addForce(kUp * gameTime().delta * kUpPush);
}

Handlers arrowmove::handlers() const {
  static const Handler kTable[] = {{"ok", &arrowmove::ok}};
  return kTable;
}

void arrowmove::onStart() {
  moveTo(object(),
         {.y = kCeiling, .speed = 1, .loop = Loop::kRepeat, .onComplete = {object(), "ok"}});
}

void arrowmove::ok() { object().destroy(); }

void Archerycotrols::onStart() { callLater(5, &Archerycotrols::wait); }

void Archerycotrols::wait() {
  ani->setSpeed("Archery", 1);
  Player->get<Animation>().play("Archery");
}

}  // namespace wf
