/*
 * Steers the rival riders round a ring of waypoints. AIpts publishes the course; a CourseRider
 * copies its settings, reads the waypoints from it, and counts frames to decide when to sample its
 * movement, test the waypoint ahead and straighten out. Aiming runs apart from that, on a timer
 * chain that begins when dont_change_my_rot is called. RivalRider switches driving and course
 * following on and off with the state of the race.
 */
#include "game/vehicles/bike_riders.h"

#include "engine/core/random.h"
#include "engine/motion/car_driver.h"
#include "game/state/game_manager.h"

namespace wf {
namespace {

constexpr int kWaypointPeriod = 5;  ///< Frames.

}  // namespace

void AIpts::onStart() {
  course() = {turnPoints_offset,     time_to_recover_MIN, time_to_recover_MAX,
              distanceFindFromPoint, AI_points_give,      AI_points_give.count()};
}

// Habits not named here are zero or false; with a stuckTurn of 0 it does not turn aside when
// stuck.
bikeAI1::bikeAI1()
    : CourseRider({.copyDelay = 0.1f,
                   .samplePeriod = 150,
                   .leastMovement = 1,
                   .straightenPeriod = 1,
                   .window = 0.5f,
                   .straightensOnLast = true}) {}

bikeAIv2::bikeAIv2()
    : CourseRider({.samplePeriod = 100,
                   .leastMovement = 0.5f,
                   .stuckTurn = -90,
                   .straightenPeriod = kWaypointPeriod,
                   .window = 5,
                   .persists = true,
                   .logsAim = true}) {}

Handlers CourseRider::handlers() const {
  static const Handler kTable[] = {
      {"dont_change_my_rot", &CourseRider::dont_change_my_rot},
      // A scene may bind these; they have no effect.
      {"random_acceleration", &CourseRider::ignore},
      {"init_power_speed", &CourseRider::ignore},
  };
  return kTable;
}

void CourseRider::onStart() {
  // Ten units off, so a rider still at its start counts as moved at the first sample.
  vold = object().position() + kForward * 10.f;
  if (habits_.copyDelay == 0) return init_values();
  callLater(habits_.copyDelay, &CourseRider::init_values);
}

void CourseRider::init_values() {
  const AIpts::Published& course = AIpts::course();
  turnPoints_offset = course.static_turnPoints_offset;
  time_to_recover_MIN = course.static_time_to_recover_MIN;
  time_to_recover_MAX = course.static_time_to_recover_MAX;
  distanceFindFromPoint = course.staticDistanceFindFromPoint;
}

void CourseRider::onFrame() {
  // With no course there is no waypoint to index, and the wrap in checkWaypoint would divide by
  // zero.
  if (!AIpts::course().exists()) return;
  ++count;
  if (count % habits_.samplePeriod == 0) sampleMovement();
  if (count % kWaypointPeriod == 0) checkWaypoint();
  if (!check_direction || count % habits_.straightenPeriod != 0) return;

  const Ref<Object> passed = passedWaypoint();
  if (!passed) return;
  if (std::abs(angleBetween(passed->euler().y, object().euler().y)) >= habits_.window) return;
  alignWithLeg();
  // Three more alignments follow, 0.3, 0.6 and 0.8 seconds from now, as long as there is a passed
  // waypoint to align with.
  callLater(0.3f, &CourseRider::straight);
}

void CourseRider::sampleMovement() {
  vnew = object().position();
  // vold stays put until the threshold is met, so slow creep adds up: at 0.2 a sample, a threshold
  // of 0.5 is met at the third.
  if (glm::distance(vold, vnew) >= habits_.leastMovement) {
    vold = vnew;
  } else if (habits_.stuckTurn != 0) {
    object().setEuler(object().euler() + kUp * habits_.stuckTurn);
  }
}

void CourseRider::checkWaypoint() {
  const AIpts::Published& course = AIpts::course();
  distance = glm::distance(object().position(), course.AI_points[index]->position());
  if (distance >= distanceFindFromPoint) return;
  check_direction = true;
  // The course is a ring: with four waypoints, 3 is followed by 0.
  index = (index + 1) % course.size;
}

Ref<Object> CourseRider::passedWaypoint() const {
  const Refs<Object>& points = AIpts::course().AI_points;
  // At index 0 the waypoint behind is the last of the ring, which only some riders straighten by.
  if (index > 0) return points[index - 1];
  return habits_.straightensOnLast ? points.back() : nullptr;
}

bool CourseRider::alignWithLeg() {
  const Ref<Object> passed = passedWaypoint();
  if (!passed) return false;
  object().setEuler({0, passed->euler().y, 0});
  // Where the flag persists, onFrame may start further chains until straight3 clears it.
  if (!habits_.persists) check_direction = false;
  return true;
}

void CourseRider::straight() {
  if (alignWithLeg()) callLater(0.3f, &CourseRider::straight2);
}

void CourseRider::straight2() {
  if (alignWithLeg()) callLater(0.2f, &CourseRider::straight3);
}

void CourseRider::straight3() {
  if (alignWithLeg()) check_direction = false;
}

void CourseRider::dont_change_my_rot() {
  // Returning here books no further aim, so the chain ends until the handler is called again.
  if (!AIpts::course().exists()) return;
  const Object& target = *AIpts::course().AI_points[index];
  if (habits_.logsAim) logDebug("{}", target.name());
  const auto stray = [this] { return rng().between(-turnPoints_offset, turnPoints_offset); };
  object().lookAt(target.position() + Vec3{stray(), 0, stray()});
  callLater(rng().between(time_to_recover_MIN, time_to_recover_MAX),
            &CourseRider::dont_change_my_rot);
}

void RivalRider::onFrame() {
  const GameManager& state = game();
  // After a win or a loss the riders carry on, unless time is set.
  const bool decided = (state.gamewin || state.gameover) && !state.time;
  const bool rides = AIpts::course().exists() && (state.inPlay() || decided);
  object().get<CarDriver>().setEnabled(rides);
  // Left on, it would take the wait for being stuck.
  object().get<CourseRider>().setEnabled(rides);
  if (!rides) object().get<CarController>().brake = 1;
}

}  // namespace wf
