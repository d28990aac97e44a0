// What lies along a ring course or a race track. None of it ends the level.
#pragma once

#include <deque>

#include "engine/scene/object.h"

namespace wf {

/// A ring tagged "point": it counts the first thing that enters it and moves the arrows on.
class rings_collect : public Component {
 public:
  static constexpr int kLastArrow = 25;

  Refs<Object> arrows;  ///< Entry n is shown after n rings.
  Ref<Object> sound;
  bool once = false;  ///< It has been counted.

  Handlers handlers() const override;
  void onTriggerEnter(Object& other) override;
  void pass() { once = true; }

 private:
  void ignore() {}
};

/// Turns a pointer toward the next ring.
class arrrows : public Component {
 public:
  static constexpr int kLastTarget = 16;

  Refs<Object> arrows;   ///< Entry n is aimed at after n rings.
  Refs<Object> indicat;  ///< The pointers for `indicate` 1 and 2.

  void onFrame() override;
};

/// The finish line. A rival's arrival places the effect "FXinish", and the player's shows it.
class collider_to_create_finish_line : public Component {
 public:
  static constexpr std::string_view kRivalTag = "collider_bike", kPlayerTag = "myCar";

  bool second = true;  ///< The player has not arrived yet.
  bool once = true;    ///< No rival has.
  int rank = 0;        ///< Arrivals of rivals.

  void onTriggerEnter(Object& other) override;
  void fx1();
};

/// Rides on the player's vehicle and takes the time pickups, each of which is back after 20 s.
class timerincrease : public Component {
 public:
  int a = 0;            ///< Picks the bonus of this level.
  int i = 0;            ///< The pickup taken last, from 1.
  Refs<Object> timers;  ///< "t1", "t2" and a third.
  Ref<Object> sound;

  float bonus() const;
  void onStart() override;
  void onTriggerEnter(Object& other) override;

 private:
  void wait();  ///< Brings back the pickup that has been gone longest.

  std::deque<int> gone_;
};

/// Puts a vehicle back after its object has struck something tagged "drmp".
class resetpos : public Component {
 public:
  // In the space of the vehicle's parent, which the scene stands so that this lies on the course.
  static constexpr Vec3 kPosition{-733.1417f, -56.12883f, -386.946f};
  static constexpr Vec3 kEuler{-90, -90, -90};

  Ref<Object> cars;
  bool check = false;  ///< A reset is due.

  void onCollisionBegin(const Contact& contact) override;
  void onFrame() override;
};

}  // namespace wf
