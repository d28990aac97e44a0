#include "content/kit/street_plan.h"

#include "engine/scene/ref.h"

namespace wf {
namespace {

constexpr float kShortestRun = 5;   ///< Between two turns.
constexpr float kTurnCost = 8;      ///< A turn takes as long as this much of straight road.
constexpr float kTurningRoom = 14;  ///< The width in which a vehicle can turn round.
constexpr float kLongestWay = 700;

bool parallel(Vec3 one, Vec3 other) { return std::abs(glm::dot(one, other)) > 0.7f; }

struct Search {
  /// Goes on from the last corner along a street, trying each turning.
  void follow(const Street& street, Vec3 direction, float cost) {
    const Vec3 here = corners.back();
    const Vec3 gap = glm::abs(goal - here);
    if (cost + gap.x + gap.z >= bestCost) return;
    const auto abreastOf = [&](Vec3 place) { return glm::dot(place - here, direction); };
    if (street.holds(goal) && abreastOf(goal) > kShortestRun) {
      bestCost = cost + gap.x + gap.z;
      best = corners;
      // It comes into the last street already on the goal's side of it.
      if (best.size() > 1) best.back() = goal - direction * abreastOf(goal);
      best.push_back(goal);
      return;
    }
    for (const Street& other : plan) {
      const Vec3 junction = street.nearest(other.from);
      const float run = abreastOf(junction);
      if (parallel(other.direction(), direction) || !other.holds(junction) || run < kShortestRun)
        continue;
      corners.push_back(here + direction * run);
      for (const float sign : {1.f, -1.f})
        follow(other, other.direction() * sign, cost + run + kTurnCost);
      corners.pop_back();
    }
  }

  const StreetPlan& plan;
  Vec3 goal;
  std::vector<Vec3> corners, best;
  float bestCost = kLongestWay;
};

}  // namespace

std::vector<Vec3> wayThrough(const StreetPlan& plan, Vec3 from, float heading, Vec3 to) {
  const Vec3 facing = headingVector(heading);
  Search search{plan, to};
  for (const Street& street : plan) {
    if (!street.holds(from) || !parallel(street.direction(), facing)) continue;
    const Vec3 ahead = street.direction() * glm::sign(glm::dot(street.direction(), facing));
    search.corners = {from};
    search.follow(street, ahead, 0);

    const Vec3 turn = from + ahead * (2 * kShortestRun), middle = street.nearest(turn);
    if (street.width < kTurningRoom || glm::distance(turn, middle) < kShortestRun) continue;
    search.corners = {from, turn, 2.f * middle - turn};
    search.follow(street, -ahead, 4 * kTurnCost);
  }
  if (search.best.empty()) throw SceneError("finds no way through the streets");
  return search.best;
}

}  // namespace wf
