#pragma once

#include "content/kit/driving_rig.h"

namespace wf {

struct RingPlace {
  Vec3 position;  ///< On the ground, or in the air, where a vehicle passes.
  float heading = 0;
};

struct RingCourse {
  Course course;                 ///< The way through all the rings.
  std::vector<RingPlace> rings;  ///< Sixteen at most.
  float radius = 5;
};

/// Lays out rings that light up one after the other, and gives the player the pointer that leads
/// to them and their counter. Returns what is shown, and pointed at, after the last ring.
Object& addRingCourse(Object& parent, const DrivingRig& rig, Object& player,
                      const RingCourse& plan);

ArtPtr ringIcon();

}  // namespace wf
