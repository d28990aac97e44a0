#pragma once

#include <cstdint>
#include <random>

#include "engine/core/maths.h"
#include "engine/core/service.h"

namespace wf {

/// A seeded random source that gives the same numbers with every standard library.
class Random {
 public:
  explicit Random(std::uint32_t seed = 1) : bits_(seed) {}

  /// Uniform from 0 to 1.
  float value() { return static_cast<float>(bits_() >> 8) / 0xffffff; }
  float between(float low, float high) { return low + (high - low) * value(); }
  /// A whole number from `low` up to, but not including, `high`.
  int integer(int low, int high);
  bool chance(float probability) { return value() < probability; }
  /// A point inside the unit sphere.
  Vec3 inSphere();

 private:
  std::mt19937 bits_;
};

/// The source of every chance in play. Scenery that must always look the same seeds its own.
inline Random& rng() { return service<Random>(); }

/// Smooth noise from 0 to 1, with features about one unit across.
float perlinNoise(float x, float y);

}  // namespace wf
