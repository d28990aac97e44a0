/*
 * Stops the vehicle at a drop-off, lets the player's drag run the cargo's moves there, and then
 * gives the vehicle back. The level and `point` pick the table row for the stop and for the drop,
 * so `point` has to stay put until `ending` moves it on. `arrowcount` records the drops done, and
 * the step is worked out from it again after a continue.
 */
#include "game/missions/drop_off.h"

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/physics/physics.h"
#include "engine/scene/world.h"
#include "engine/tween/tween.h"
#include "game/level/game_controller.h"
#include "game/missions/drop_off_table.h"
#include "game/missions/marker_pulses.h"

namespace wf {
namespace {

constexpr int kLiftedStep = 6;  ///< The step of level 12 whose drop has three moves.

const DropOff* presentDropOff() { return dropOffAt(game().i_CurrentLevel, game().point); }

/// The progress code after a level's first drop; each further drop adds one.
int firstCode() { return game().i_CurrentLevel < kFirstCashLevel ? 1 : 3; }

// Gives -1 for a level without drops.
int lastStep() { return static_cast<int>(dropOffsOf(game().i_CurrentLevel).size()) - 1; }

}  // namespace

void levelcompl::onTriggerEnter(Object& other) {
  if (other.tag() == "Point") {
    stopAt(other);
    if (const DropOff* row = presentDropOff()) {
      object().setLocalPosition(row->position()).setLocalEuler({0, row->yaw, 0});
    }
  } else if (other.tag() == "endingpoint") {
    stopAt(other);
    control[kRouteEnd]->setActive(true);
    game().b_IsTimeEnable = false;
    setClockShown(false);
  }
}

void levelcompl::stopAt(Object& trigger) {
  trigger.setActive(false);
  object().get<RigidBody>().setKinematic(true);
  game().pointstop = true;
  setControlsShown(control, {.scaled = {0, 1, 2, 3}, .switched = {4, 5}}, false);
}

Handlers Drag2::handlers() const {
  static const Handler kTable[] = {
      {"tovik1", &Drag2::tovik1}, {"onepoint", &Drag2::onepoint}, {"ending", &Drag2::ending}};
  return kTable;
}

void Drag2::dragTo(Vec3) {
  // The flag is raised last, only when the other checks pass, so a drag that comes too early does
  // not block a later one, and repeated drag calls start a single drop.
  if (!game().pointstop || !presentDropOff() || std::exchange(dropping_, true)) return;
  object().get<BoxCollider>().setEnabled(false);
  object().get<AudioSource>().play();
  startMove(0);
}

void Drag2::tovik1() { startMove(1); }

void Drag2::onepoint() {
  if (game().point == kLiftedStep) startMove(2);
}

// Each move names the handler that follows it. Two moves lead through `tovik1` to `ending`; three
// lead through `tovik1` and `onepoint` to `ending`.
void Drag2::startMove(int index) {
  const DropOff* row = presentDropOff();
  if (!row || index >= std::ssize(row->moves)) return;
  const bool last = index + 1 == std::ssize(row->moves);
  Tween tween{.time = 1,
              .ease = index == 0 ? Ease::kOutBounce : Ease::kInBounce,
              .onComplete = {object(), last         ? "ending"
                                       : index == 0 ? "tovik1"
                                                    : "onepoint"}};
  const auto [axis, target] = row->moves[index];
  *std::array{&tween.x, &tween.y, &tween.z}[axis] = target;
  moveTo(*card, tween);
}

void Drag2::ending() {
  GameManager& state = game();
  logDebug("");
  setControlsShown(controls, {.scaled = {3, 4, 5, 6}, .switched = {0, 2, 8}}, true);
  controls[kVehicle]->get<RigidBody>().setKinematic(false);
  controls[kPassedStop]->setActive(false);
  state.pointstop = dropping_ = false;

  // Read before `point` goes up, since the lookup depends on it.
  const DropOff* row = presentDropOff();
  if (!row) return;
  const int level = state.i_CurrentLevel, step = level == 1 ? 0 : state.point;
  state.arrowcount = firstCode() + step;
  if (step < lastStep()) ++state.point;
  if (level == 4 && step == 2) honey->get<scale>().setEnabled(true);
  controls[row->target]->setActive(true);
  if (level == 12 && step == kLiftedStep) obj[0]->setActive(true);
  destroy();
}

void ProgressReset::onStart() { game().arrowcount = 0; }

void ErrandRound::onStart() {
  game().point = 0;
  keepStep();
}

void ErrandRound::keepStep() {
  // Continue clears the step but not the progress code, which tells how many drops are done.
  levelController().whenContinued(*this, [this] {
    // The reverse of the sum in `ending`: with codes from 1, finishing step 2 stores 3, and 3 - 1
    // + 1 resumes at step 3. A code below the first one gives 0 or less and resumes at 0, while
    // the last step is the ceiling. Taking the maximum last also turns the -1 of a level without
    // drops into 0.
    game().point = std::max(std::min(game().arrowcount - firstCode() + 1, lastStep()), 0);
    keepStep();
  });
}

}  // namespace wf
