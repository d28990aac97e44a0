#include "engine/render/edge_smoothing.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "engine/core/wider_vectors.h"

namespace wf {
namespace {

/// The share of red, green and blue in the brightness, in 256ths.
constexpr float kShares[] = {90, 128, 38};
/// The blur for a step of 1 in brightness, and the step at which the blur stops growing.
constexpr float kGain = 14.f / (255 * 256);
constexpr int kSteepest = static_cast<int>(0.6f / kGain);

}  // namespace

EdgeSmoother::EdgeSmoother(Workers& workers) : workers_(workers), bands_(workers.threads() + 1) {}

void EdgeSmoother::smooth(std::span<glm::u8vec4> pixels, glm::ivec2 size) {
  if (size.x <= 0 || size.y <= 0) return;
  const int bands = std::min(static_cast<int>(bands_.size()), size.y);
  for (int band = 0; band < bands; ++band) {
    bands_[band].begin(pixels, size, size.y * band / bands, size.y * (band + 1) / bands);
  }
  workers_.run(bands, [&](int band) { bands_[band].smooth(pixels); });
}

float* EdgeSmoother::Band::plane(int row, Plane which) {
  const int slot = row == end_ ? 3 : row % 3;
  return rows_.data() + (slot * kPlanes + which) * (size_.x + 2) + 1;
}

void EdgeSmoother::Band::begin(std::span<const glm::u8vec4> pixels, glm::ivec2 size, int first,
                               int end) {
  size_ = size, first_ = first, end_ = end;
  rows_.resize(4 * kPlanes * static_cast<std::size_t>(size.x + 2));
  across_.resize(size.x);
  up_.resize(size.x);
  result_.resize(3 * static_cast<std::size_t>(size.x));
  packed_.resize(size.x);
  if (first > 0) load(pixels, first - 1);
  for (int row = first; row < std::min(first + 2, end); ++row) load(pixels, row);
  if (end < size.y) load(pixels, end);
}

WIDER_VECTORS void EdgeSmoother::Band::load(std::span<const glm::u8vec4> pixels, int row) {
  const int width = size_.x;
  const glm::u8vec4* in = pixels.data() + static_cast<std::size_t>(row) * width;
  float* __restrict red = plane(row, kRed);
  float* __restrict green = plane(row, kGreen);
  float* __restrict blue = plane(row, kBlue);
  float* __restrict brightness = plane(row, kBrightness);
  for (int x = 0; x < width; ++x) {
    red[x] = in[x].r, green[x] = in[x].g, blue[x] = in[x].b;
    brightness[x] = kShares[0] * red[x] + kShares[1] * green[x] + kShares[2] * blue[x];
  }
  for (float* it : {red, green, blue, brightness}) it[-1] = it[0], it[width] = it[width - 1];
}

// The loops are kept free of branches and of pointers that might overlap, so that the compiler
// turns each into vector instructions.
WIDER_VECTORS void EdgeSmoother::Band::smooth(std::span<glm::u8vec4> pixels) {
  const int width = size_.x;
  for (int row = first_; row < end_; ++row) {
    // Beyond the top and the bottom lies the row itself.
    const int below = std::max(row - 1, 0), above = std::min(row + 1, size_.y - 1);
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
    if (row + 2 < end_) load(pixels, row + 2);
  }
}

}  // namespace wf
