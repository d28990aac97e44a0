// What ends the levels that are won by getting somewhere.
#pragma once

#include <string>

#include "engine/motion/polyline.h"
#include "game/missions/race_course.h"

namespace wf {

/// Base of the goals below: it takes play out of the player's hands and announces the outcome.
class CourseGoal : public Component {
 protected:
  /// The first of these decides; the component is switched off by it.
  void win();
  void lose();

 private:
  void decide(bool& flag, std::function<void()> announce);
};

/// Wins once every ring has been passed.
class RingGoal : public CourseGoal {
 public:
  int rings = 0;

  void onFrame() override;
};

/// Rides on the launch that takes over from a ship, and wins once it has called at every marker.
class LastLeg : public CourseGoal {
 public:
  Ref<Object> ship;  ///< The launch sets out from where this was.
  Refs<Object> markers;
  float reach = 10;

  void onWake() override;
  void onFrame() override;
};

/// Keeps the order of a race, and ends it with the first across the line after the last lap.
class RaceJudge : public CourseGoal {
 public:
  struct Entrant {
    Ref<Object> bicycle;
    std::string name;
    float progress = 0;  ///< Along the track from the line; below zero on the grid.
    float pace = 0;      ///< A rival's usual speed.
  };

  Polyline track;  ///< Closed; it begins on the line.
  int laps = 1;
  int rings = 0;            ///< The player has to pass them all.
  Array<Entrant> entrants;  ///< The player first.
  Ref<collider_to_create_finish_line> line;

  int place() const;  ///< The player's, from 1.
  int lap() const;    ///< Likewise.
  void onFrame() override;

 private:
  void follow(Entrant& entrant) const;
  void publishOrder(bool won) const;
};

}  // namespace wf
