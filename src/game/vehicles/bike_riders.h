// The riders whom the player races against.
#pragma once

#include "engine/scene/object.h"

namespace wf {

/// Publishes the course to every rider. It has to start before they do.
class AIpts : public Component {
 public:
  struct Published {
    float static_turnPoints_offset = 0;
    float static_time_to_recover_MIN = 0, static_time_to_recover_MAX = 0;
    float staticDistanceFindFromPoint = 0;
    Refs<Object> AI_points;
    int size = 0;

    /// False too where the waypoints are those of a scene that has gone.
    bool exists() const { return size > 0 && AI_points[0]; }
  };
  static Published& course() { return service<Published>(); }

  float turnPoints_offset = 7;  ///< How far to either side of a waypoint a rider may aim.
  float time_to_recover_MIN = 0, time_to_recover_MAX = 0;  ///< Seconds between two aims.
  float distanceFindFromPoint = 0;  ///< A rider nearer than this has passed a waypoint.
  Refs<Object> AI_points_give;      ///< A ring; each faces along the leg that begins at it.

  void onStart() override;
};

/// Counts the waypoints that its rider passes, and straightens the rider out after each.
class CourseRider : public Component {
 public:
  int index = 0;  ///< The waypoint ahead.
  float turnPoints_offset = 7;
  float time_to_recover_MIN = 0, time_to_recover_MAX = 0;
  float distanceFindFromPoint = 25;
  float distance = 0;            ///< To the waypoint ahead, at the last check.
  int count = 0;                 ///< Frames.
  bool check_direction = false;  ///< A waypoint has been passed; the straightening is still due.
  Vec3 vold, vnew;               ///< Where it last was seen to have moved to, and last was seen.

  Handlers handlers() const override;
  void onStart() override;
  void onFrame() override;
  /// Aims at a spot near the waypoint ahead, now and time after time.
  void dont_change_my_rot();

 protected:
  struct Habits {
    float copyDelay;  ///< Seconds before it takes over the course's values.
    int samplePeriod;
    float leastMovement;
    float stuckTurn;
    int straightenPeriod;
    float window;            ///< It straightens once it is less than this many degrees off.
    bool straightensOnLast;  ///< After the last waypoint too.
    bool persists;           ///< `check_direction` holds until the last straightening step.
    bool logsAim;
  };
  explicit CourseRider(const Habits& habits) : habits_(habits) {}

 private:
  void init_values();
  void sampleMovement();
  void checkWaypoint();
  Ref<Object> passedWaypoint() const;
  bool alignWithLeg();
  void straight();
  void straight2();
  void straight3();
  void ignore() {}

  Habits habits_;
};

class bikeAI1 : public CourseRider {
 public:
  bikeAI1();

  /// Whether the waypoint ahead is the last.
  bool getIndex() const { return index + 1 == AIpts::course().size; }
};

/// Less exact than the first version, and it turns aside when it is stuck.
class bikeAIv2 : public CourseRider {
 public:
  bikeAIv2();
};

/// Lets its object's CarDriver and CourseRider ride while there is a course and a race on it.
/// They wait through the briefing, a pause and a time over.
class RivalRider : public Component {
 public:
  void onWake() override { onFrame(); }
  void onFrame() override;
};

}  // namespace wf
