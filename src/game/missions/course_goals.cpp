#include "game/missions/course_goals.h"

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/motion/car_driver.h"
#include "game/frontend/name_entry.h"
#include "game/level/game_controller.h"
#include "game/level/outcome.h"

namespace wf {
namespace {

constexpr float kMomentToLook = 1.5f;
constexpr float kLongestSetback = 45, kLongestStride = 15;  ///< In one frame.
constexpr float kHomeStraight = 40;
/// A rival this far ahead of the player eases off by kGive of the pace; one behind presses on.
constexpr float kOutOfTouch = 25, kGive = 0.06f;

}  // namespace

void CourseGoal::win() {
  decide(game().gamewin, [] { finishLevel(); });
}

void CourseGoal::lose() {
  decide(game().gameover, [] { failLevel(Failure::kLevelOver); });
}

void CourseGoal::decide(bool& flag, std::function<void()> announce) {
  setEnabled(false);
  flag = true;
  suspendPlay(levelController().controls, kMainControls);
  callLater(kMomentToLook, std::move(announce));
}

void RingGoal::onFrame() {
  if (game().inPlay() && game().rings_collected >= rings) win();
}

void LastLeg::onWake() {
  object().setPosition(ship->position()).setEuler({0, ship->euler().y, 0});
  // A hit has counted as the win so far, but there is still time to run out of.
  game().gamewin = false;
}

void LastLeg::onFrame() {
  if (!game().inPlay()) return;
  for (Ref<Object> marker : markers) {
    if (!marker->active() || glm::distance(marker->position(), object().position()) > reach)
      continue;
    marker->setActive(false);
    object().get<AudioSource>().play();
  }
  if (std::ranges::none_of(markers, &Object::active)) win();
}

int RaceJudge::place() const {
  return 1 + std::ranges::count_if(
                 entrants, [&](const Entrant& it) { return it.progress > entrants[0].progress; });
}

int RaceJudge::lap() const {
  return std::clamp(1 + static_cast<int>(entrants[0].progress / track.length()), 1, laps);
}

void RaceJudge::onFrame() {
  for (Entrant& entrant : entrants) follow(entrant);
  if (!game().inPlay() || (line->second && line->rank == 0)) return;
  // In a dead heat the player has the benefit of the doubt.
  const bool won = !line->second;
  publishOrder(won);
  won ? win() : lose();
}

void RaceJudge::follow(Entrant& entrant) const {
  using Line = collider_to_create_finish_line;
  Object& bicycle = *entrant.bicycle;
  entrant.progress = track.nearest(bicycle.position(), entrant.progress - kLongestSetback,
                                   entrant.progress + kLongestStride);
  // The line knows its arrivals by their tags, so nobody has one before the last lap is ending.
  if (&entrant == &entrants[0]) {
    if (game().rings_collected >= rings) bicycle.setTag(Line::kPlayerTag);
    return;
  }
  if (entrant.progress > laps * track.length() - kHomeStraight) bicycle.setTag(Line::kRivalTag);
  const float lead = glm::clamp((entrant.progress - entrants[0].progress) / kOutOfTouch, -1.f, 1.f);
  bicycle.get<CarDriver>().course.speed = entrant.pace * (1 - kGive * lead);
}

void RaceJudge::publishOrder(bool won) const {
  Array<Entrant> order = entrants;
  if (won) order[0].progress = std::numeric_limits<float>::max();
  std::ranges::stable_sort(order, std::greater(), &Entrant::progress);
  for (int row = 0; row < Ranking_list::kRows; ++row) {
    Ranking_list::shared().NAMES_[row] = row < order.count() ? order[row].name : "";
  }
}

}  // namespace wf
