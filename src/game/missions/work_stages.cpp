/*
 * Counts the stages of three machines from their contacts with triggers and bodies. The excavator
 * and the lifter act while they stay in a trigger and the shared `up` or `down` flag is set, and
 * the excavator completes each half of a load through a delayed call. The excavator and the roller
 * end alike: bonus and hidden controls first, the finished level a moment later.
 */
#include "game/missions/work_stages.h"

#include "engine/motion/particle_system.h"
#include "engine/tween/tween.h"
#include "game/level/hud.h"
#include "game/level/outcome.h"
#include "game/missions/cargo_triggers.h"
#include "game/state/game_manager.h"
#include "game/vehicles/machine_joints.h"

namespace wf {
namespace {

constexpr int kMostLoads = 5;
constexpr float kBucketSeconds = 1.5f;
/// The pile's height scale after loads 2, 3 and 4, unless they are the last.
constexpr float kPileHeights[] = {0.001f, 0.0012f, 0.0013f};

bool bucketUsed() { return game().dig >= 1 && game().dig <= kMostLoads; }

}  // namespace

void digobj::onTriggerStay(Object& other) {
  GameManager& state = game();
  if (other.tag() == "Dig" && state.down) {
    for (int spot = 1; spot <= kMostLoads; ++spot) {
      // Spot 3, for example, answers to the name "13complete".
      if (other.name() != spotName(spot)) continue;
      if (spot == 2) logDebug("oo1");
      state.dig = spot;
      callLater(kBucketSeconds, &digobj::wait);
    }
  } else if (other.tag() == "Enter" && state.up && bucketUsed() && state.dig != dumped) {
    // Noting the load here lets each one be tipped once, until another spot changes `dig`.
    dumped = state.dig;
    part->get<ParticleSystem>().play();
    state.up = false;
    callLater(kBucketSeconds, &digobj::wait1);
  }
}

void digobj::wait() {
  // `dig` is read again after the delay, and this test keeps the indexes below within their lists.
  if (!bucketUsed()) return;
  const int dig = game().dig;
  obje[kBucketLoad]->setActive(true);
  if (dig == 1) {
    obje[kFirstHole]->setActive(true);
    obje[kFirstSpoil]->setActive(true);
    if (stops[kFirstDump]) stops[kFirstDump]->setActive(true);
    stops[kFirstSpot]->setActive(false);
    return;
  }
  if (dig == 2) logDebug("oo");
  // Load 2 opens entry 4 and load 5 entry 7, the last of `obje`.
  obje[kSecondHole + dig - 2]->setActive(true);
  stops[kSecondSpot + dig - 2]->setActive(false);
}

void digobj::wait1() {
  part->get<ParticleSystem>().stop();
  obje[kBucketLoad]->setActive(false);
  if (!bucketUsed()) return;
  const int dig = game().dig;
  // Level 1 ends at load 3, the others at 5. Load 5 counts as last in any case, which also keeps
  // `dig - 2` inside kPileHeights: load 4 reads its final entry.
  const bool last = dig == kMostLoads || dig == loadsOf(game().i_CurrentLevel);
  if (dig == 1) {
    obje[kPile]->setActive(true);
    if (stops[kFirstDump]) stops[kFirstDump]->destroy();
  } else {
    scaleTo(
        *obje[kPile],
        {.y = last ? kFullPile : kPileHeights[dig - 2], .time = 0.5f, .ease = Ease::kOutElastic});
  }
  if (last) {
    winWithBonus();
    hide();
    callLater(1, &digobj::win);
  } else {
    // This is the next load's spot, one further than the index in `wait`: load 1 shows entry 2,
    // load 4 entry 5.
    stops[kSecondSpot + dig - 1]->setActive(true);
  }
}

void digobj::hide() {
  setControlsShown(controls, {.switched = {0, 1}}, false);
  setHudShown(false);
}

void digobj::win() { finishLevel(); }

void load::onTriggerStay(Object& other) {
  static constexpr struct {
    Place hidden, shown;
    const char* line;
  } kSteps[kStages] = {{kFirstWaiting, kOnFork, "okk11"},
                       {kOnFork, kSetDown, "okk1"},
                       {kSecondWaiting, kOnFork, "okk"}};
  // Unhide clears both flags, so at most one stage runs in a call, and the next needs a new press.
  for (int stage = 0; stage < kStages; ++stage) {
    const bool lowered = other.tag() == kTags[stage] && game().down;
    if (!lowered && (!game().up || check[stage])) continue;
    loads[kSteps[stage].hidden]->setActive(false);
    loads[kSteps[stage].shown]->setActive(true);
    check[stage] = true;
    logDebug("{}", kSteps[stage].line);
    Unhide();
  }
}

void load::Unhide() {
  logDebug("ndjdnv");
  object().get<GameWin>().unhide1();
  liftercontroller::moveFork(*up1, liftercontroller::kLowered);
  game().up = game().down = false;
}

void roller::onCollisionBegin(const Contact& contact) {
  if (contact.other.tag() != "roller") return;
  contact.other.destroy();
  // Testing for equality makes the win fire once: a 21st contact counts on to 21 and returns.
  if (++i != kGoal) return;
  hide();
  winWithBonus();
  callLater(0.5f, &roller::wait);
}

void roller::hide() {
  setControlsShown(controls, GameWin::kAllControls, false);
  map->setActive(false);
  setHudShown(false);
}

void roller::wait() { finishLevel(); }

}  // namespace wf
