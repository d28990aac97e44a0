#pragma once

#include <optional>

#include "engine/motion/car_controller.h"
#include "engine/motion/polyline.h"

namespace wf {

/// A stretch to be driven in one gear.
struct Course {
  Polyline line;
  float speed = 14;  ///< At most; bends are taken slower.
  bool reverse = false;
  bool stop = false;  ///< The car comes to rest with its middle on the last point.
};

/// Judges how to steer and how fast to go, and backs out when the car is stuck. It only advises.
class Pilot {
 public:
  struct Advice {
    float steering = 0;  ///< As CarController takes it.
    float speed = 0;     ///< Below zero is backward.
  };

  /// It joins the line where it passes nearest.
  Advice follow(const CarController& car, const Course& course, float seconds);
  Advice chase(const CarController& car, Vec3 target, float speed, float seconds);
  /// Whether the end of the course that it follows has been reached.
  bool arrived() const { return arrived_; }

 private:
  Advice unstuck(const CarController& car, Advice advice, float seconds);

  std::optional<float> progress_;
  bool arrived_ = false;
  float stalled_ = 0;  ///< Seconds for which it has tried to move and failed.
  float backing_ = 0;  ///< Seconds of backing out still to go.
};

}  // namespace wf
