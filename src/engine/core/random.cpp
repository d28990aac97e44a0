/*
 * Draws whole numbers and points from the seeded bits by its own arithmetic.
 */
#include "engine/core/random.h"

#include <glm/gtc/noise.hpp>

namespace wf {

int Random::integer(int low, int high) {
  if (high <= low) return low;
  const auto span = static_cast<std::uint64_t>(std::int64_t{high} - low);
  // Scales 32 random bits to the span: for 1 to 4, a draw of 2^31 gives 1 + 1 = 2.
  return static_cast<int>(low + static_cast<std::int64_t>(bits_() * span >> 32));
}

Vec3 Random::inSphere() {
  for (;;) {
    const Vec3 point{between(-1, 1), between(-1, 1), between(-1, 1)};
    // Corners of the cube are thrown away, since pulling them in would crowd the points unevenly.
    if (glm::dot(point, point) <= 1) return point;
  }
}

float perlinNoise(float x, float y) { return clamp01(0.5f + 0.5f * glm::perlin(Vec2(x, y))); }

}  // namespace wf
