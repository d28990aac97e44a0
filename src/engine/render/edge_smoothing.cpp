#include "engine/render/edge_smoothing.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace wf {
namespace {

/// The share of red, green and blue in the brightness, in 256ths.
constexpr float kShares[] = {90, 128, 38};
/// The blur for a step of 1 in brightness, and the step at which the blur stops growing.
constexpr float kGain = 14.f / (255 * 256);
constexpr int kSteepest = static_cast<int>(0.6f / kGain);

}  // namespace

// The wider vector instructions, where the processor has them, halve the time.
#if defined(__x86_64__)
#define WIDER_VECTORS [[gnu::target_clones("avx2", "default")]]
#else
#define WIDER_VECTORS
#endif

float* EdgeSmoother::plane(int row, Plane which) {
  return rows_.data() + ((row % 3) * kPlanes + which) * (width_ + 2) + 1;
}

WIDER_VECTORS void EdgeSmoother::load(std::span<const glm::u8vec4> pixels, int row) {
  const glm::u8vec4* in = pixels.data() + static_cast<std::size_t>(row) * width_;
  float* __restrict red = plane(row, kRed);
  float* __restrict green = plane(row, kGreen);
  float* __restrict blue = plane(row, kBlue);
  float* __restrict brightness = plane(row, kBrightness);
  const int width = width_;
  for (int x = 0; x < width; ++x) {
    red[x] = in[x].r, green[x] = in[x].g, blue[x] = in[x].b;
    brightness[x] = kShares[0] * red[x] + kShares[1] * green[x] + kShares[2] * blue[x];
  }
  for (float* it : {red, green, blue, brightness}) it[-1] = it[0], it[width] = it[width - 1];
}

// The loops are kept free of branches and of pointers that might overlap, so that the compiler
// turns each into vector instructions.
WIDER_VECTORS void EdgeSmoother::smooth(std::span<glm::u8vec4> pixels, glm::ivec2 size) {
  if (size.x <= 0 || size.y <= 0) return;
  const int width = width_ = size.x;
  rows_.resize(3 * kPlanes * static_cast<std::size_t>(width + 2));
  across_.resize(width);
  up_.resize(width);
  result_.resize(3 * static_cast<std::size_t>(width));
  packed_.resize(width);
  load(pixels, 0);
  if (size.y > 1) load(pixels, 1);

  for (int row = 0; row < size.y; ++row) {
    // Beyond the top and the bottom lies the row itself.
    const int below = std::max(row - 1, 0), above = std::min(row + 1, size.y - 1);
    const float* __restrict brightness = plane(row, kBrightness);
    const float* __restrict brightnessAbove = plane(above, kBrightness);
    const float* __restrict brightnessBelow = plane(below, kBrightness);
    float* __restrict across = across_.data();
    float* __restrict up = up_.data();
    for (int x = 0; x < width; ++x) {
      const int stepAcross = static_cast<int>(brightness[x + 1] - brightness[x - 1]);
      const int stepUp = static_cast<int>(brightnessAbove[x] - brightnessBelow[x]);
      const int steepest = std::min(std::max(std::abs(stepAcross), std::abs(stepUp)), kSteepest);
      const float half = 0.5f * kGain * static_cast<float>(steepest);
      const float squareAcross = static_cast<float>(stepAcross) * static_cast<float>(stepAcross);
      const float squareUp = static_cast<float>(stepUp) * static_cast<float>(stepUp);
      // Where the brightness steps from side to side, the edge runs up: it is blurred upward.
      up[x] = half * squareAcross / (squareAcross + squareUp + 1e-6f);
      across[x] = half - up[x];
    }
    for (const Plane channel : {kRed, kGreen, kBlue}) {
      const float* __restrict here = plane(row, channel);
      const float* __restrict hereAbove = plane(above, channel);
      const float* __restrict hereBelow = plane(below, channel);
      float* __restrict result = result_.data() + channel * width;
      for (int x = 0; x < width; ++x) {
        result[x] = here[x] + across[x] * (here[x - 1] + here[x + 1] - 2 * here[x]) +
                    up[x] * (hereBelow[x] + hereAbove[x] - 2 * here[x]) + 0.5f;
      }
    }
    const float* __restrict red = result_.data();
    const float* __restrict green = red + width;
    const float* __restrict blue = green + width;
    std::uint32_t* __restrict packed = packed_.data();
    for (int x = 0; x < width; ++x) {
      const auto channel = [&](const float* it, int byte) {
        return static_cast<std::uint32_t>(static_cast<int>(it[x])) << (8 * byte);
      };
      packed[x] = channel(red, 0) | channel(green, 1) | channel(blue, 2) | 0xff000000u;
    }
    static_assert(std::endian::native == std::endian::little, "pixels are packed red first");
    std::memcpy(static_cast<void*>(pixels.data() + static_cast<std::size_t>(row) * width), packed,
                width * sizeof(std::uint32_t));
    // The row two ahead is read now that it lies beyond what has been written over.
    if (row + 2 < size.y) load(pixels, row + 2);
  }
}

}  // namespace wf
