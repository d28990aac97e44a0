#pragma once

#include "drive/hands.h"
#include "game/vehicles/route.h"

namespace wf {

/// Drives the player's vehicle with fingers 10 to 13 on the driving rig. A set's own bot calls one
/// of the steps in each frame, and works its other buttons beside it.
class Chauffeur {
 public:
  explicit Chauffeur(Hands& hands) : hands_(hands) {}

  /// One frame along the scene's present Route and then after its quarry. True once there is
  /// nothing left to drive to; it then waits on the brake, and sets out again for a new route.
  bool followRoute();
  /// One frame toward a point, which may move.
  void chase(Vec3 target, float speed = 30);
  /// One frame on the brake.
  void halt() { work({}); }

  /// Drives one course to its end.
  Routine drive(Course course);

 private:
  void takeUp(Route& route, const CarController& car);
  void finishLeg(const CarController& car);
  void work(Pilot::Advice advice);
  void steer(float wanted);

  Hands& hands_;
  Pilot pilot_;
  Ref<Route> route_;
  std::vector<Course> legs_;  ///< Those still to be driven.
  int shuffles_ = 0;          ///< Tries at straightening up in a bay.
  float steeringOwed_ = 0;
};

/// The whole bot of a set in which driving is all there is to do.
Routine playDriving(Hands& hands);

}  // namespace wf
