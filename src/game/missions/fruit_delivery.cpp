/*
 * Runs a delivery as a chain of halts. A "Point" trigger freezes bike and cart and shows the
 * stop's scene; after 4.5 seconds, `wait1` swaps the route markers and releases them, or `wait`
 * finishes the level. `arrowcount` in the game manager is the shared position in the level's
 * stops, so it must move on once per stop.
 */
#include "game/missions/fruit_delivery.h"

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/world.h"
#include "game/level/hud.h"
#include "game/level/outcome.h"
#include "game/state/game_manager.h"

namespace wf {
namespace {

// clang-format off
const DeliveryStop kStops[] = {
    {2, 0},
    {3, 1},
    {4, 2},
    {5, 3, {4}, {6}}, {5, 5},
    {6, 7, {9}, {8}}, {6, 10},
    {7, 11, {12, 13}}, {7, 14, {15, 16}}, {7, 17, {18, 19}}, {7, 20},
    {8, 41, {42}}, {8, 43, {44}, {23}}, {8, 45, {46}, {25}}, {8, 47},
    {9, 21, {22}, {23}}, {9, 24, {26}, {25}}, {9, 27, {29}, {28}}, {9, 30},
    {10, 31, {32, 33}}, {10, 34, {35}, {23}}, {10, 36, {37}, {25}}, {10, 38, {39}, {28}}, {10, 40},
};
// clang-format on

const DeliveryStop* presentStop() {
  const std::span<const DeliveryStop> stops = deliveryStopsOf(game().i_CurrentLevel);
  // Levels with a single stop ignore the count. Elsewhere it is the index, and a count past the
  // end gives null.
  const int done = stops.size() == 1 ? 0 : game().arrowcount;
  return done >= 0 && done < std::ssize(stops) ? &stops[done] : nullptr;
}

}  // namespace

std::span<const DeliveryStop> deliveryStopsOf(int level) {
  // The binary search needs kStops to stay sorted by level.
  return std::ranges::equal_range(kStops, level, {}, &DeliveryStop::level);
}

void collectfruits::onTriggerEnter(Object& other) {
  if (other.tag() != "Point") return;
  // The trigger goes first, so that it cannot halt the bike a second time.
  other.setActive(false).destroy();
  whenInPlay(*this, [this] { halt(); });
}

void collectfruits::halt() {
  setHalted(true);
  const DeliveryStop* stop = presentStop();
  if (!stop) return;
  const bool last = stop->shown.empty();
  game().b_IsTimeEnable = false;
  if (last) game().gamewin = true;
  points[stop->scene]->setActive(true);
  callLater(kStopSeconds, last ? &collectfruits::wait : &collectfruits::wait1);
}

void collectfruits::wait() { finishLevel(); }

void collectfruits::wait1() {
  if (const DeliveryStop* stop = presentStop()) {
    points[stop->scene]->setActive(false);
    setControlsShown(points, {.switched = stop->hidden}, false);
    setControlsShown(points, {.switched = stop->shown}, true);
    // Counted last, because the lines above still need the stop being left. On level 5, 0 becomes
    // 1, and the next stop is scene 5, which shows nothing afterwards and so wins.
    ++game().arrowcount;
  }
  setHalted(false);
  game().b_IsTimeEnable = true;
}

void collectfruits::setHalted(bool halted) {
  setAudioPaused(halted);
  object().get<RigidBody>().setKinematic(halted);
  cart->get<RigidBody>().setKinematic(halted);
  setControlsShown(controls, {.scaled = {2, 3}, .pads = {0, 1}, .switched = {4, 6, 5}}, !halted);
  setHudShown(!halted);
}

}  // namespace wf
