/*
 * Runs the smoother over small pictures and compares the result with a copy kept from before, as
 * `smooth` changes the pixels in place. Drawn pictures show which pixels must stay and which must
 * blend, tiny ones reach the limits of size, and a noisy one must come out the same for different
 * numbers of workers.
 */
#include "engine/render/edge_smoothing.h"

#include <gmock/gmock.h>

namespace wf {
namespace {

/// A picture drawn in rows of '#' for white and '.' for black, with a little opacity.
struct Picture {
  // The first row sets the width and is read unchecked, so there must be one, and the others must
  // be as long or `grey` looks in the wrong place.
  Picture(std::initializer_list<std::string_view> rows)
      : size(static_cast<int>(rows.begin()->size()), static_cast<int>(rows.size())) {
    for (std::string_view row : rows) {
      for (char it : row) pixels.push_back(it == '#' ? glm::u8vec4(250, 240, 230, 9) : kBlack);
    }
  }
  int grey(int x, int y) const { return pixels[y * size.x + x].g; }

  static constexpr glm::u8vec4 kBlack{10, 20, 30, 9};
  glm::ivec2 size;
  std::vector<glm::u8vec4> pixels;
};

TEST(EdgeSmoother, SoftensStairsButLeavesFlatPartsAndStraightEdgesAsTheyWere) {
  const Picture kept[]{
      {"....", "....", "...."},
      {"..##", "..##", "..##"},
      {"....", "####", "####"},
  };
  Workers workers(3);
  EdgeSmoother smoother(workers);
  for (const Picture& original : kept) {
    Picture picture = original;
    smoother.smooth(picture.pixels, picture.size);
    for (std::size_t i = 0; i < picture.pixels.size(); ++i) {
      EXPECT_EQ(glm::u8vec3(picture.pixels[i]), glm::u8vec3(original.pixels[i])) << i;
      // Opacity goes in as 9 and must come out as 255, so it is checked apart from the colour.
      EXPECT_EQ(picture.pixels[i].a, 255);
    }
  }

  const Picture stairs{
      "............", "..........##", "......######", "..##########", "############",
  };
  Picture picture = stairs;
  smoother.smooth(picture.pixels, picture.size);
  // Each corner of a step takes on some of the other side, and no more than half of it.
  for (const auto& [x, y] : {std::pair(9, 1), std::pair(10, 1), std::pair(5, 2), std::pair(6, 2),
                             std::pair(1, 3), std::pair(2, 3)}) {
    // Green is 240 in white and 20 in black, so 260 less one gives the other. The change must then
    // lie between 10 and half of 220, which is 110.
    const int was = stairs.grey(x, y), now = picture.grey(x, y), other = 260 - was;
    EXPECT_GT(std::abs(now - was), 10) << x << "," << y;
    EXPECT_LT(std::abs(now - was), std::abs(other - was) / 2) << x << "," << y;
  }
  EXPECT_EQ(picture.grey(0, 0), stairs.grey(0, 0));
  EXPECT_EQ(picture.grey(11, 4), stairs.grey(11, 4));
}

// A picture one pixel wide or high has only the pixel itself beyond its sides.
TEST(EdgeSmoother, TakesPicturesDownToOnePixelWideOrHighOrNone) {
  Workers workers(3);
  EdgeSmoother smoother(workers);
  for (const glm::ivec2& size :
       {glm::ivec2(1, 1), glm::ivec2(1, 5), glm::ivec2(6, 1), glm::ivec2(0, 0)}) {
    std::vector<glm::u8vec4> pixels(size.x * size.y);
    for (std::size_t i = 0; i < pixels.size(); ++i)
      pixels[i] = glm::u8vec4(i % 3 ? 240 : 0, 90, 60, 255);
    const std::vector<glm::u8vec4> original = pixels;
    smoother.smooth(pixels, size);
    // For 0x0 there is nothing to compare; the call need only return.
    for (std::size_t i = 0; i < pixels.size(); ++i) {
      EXPECT_EQ(glm::u8vec3(pixels[i]), glm::u8vec3(original[i])) << size.x << "x" << size.y;
    }
  }
}

TEST(EdgeSmoother, SmoothsTheSameInBandsSideBySideAsInOne) {
  const glm::ivec2 size(37, 23);
  std::vector<glm::u8vec4> alone(size.x * size.y);
  std::uint32_t seed = 7;
  for (glm::u8vec4& pixel : alone) {
    // Unsigned overflow wraps, and the fixed start gives the same noise on each run.
    seed = seed * 1664525 + 1013904223;
    pixel = glm::u8vec4(seed >> 24, seed >> 16, seed >> 8, 255);
  }
  std::vector<glm::u8vec4> banded = alone;
  Workers none(0), five(5);
  EdgeSmoother(none).smooth(alone, size);
  EdgeSmoother(five).smooth(banded, size);
  EXPECT_EQ(banded, alone);
}

}  // namespace
}  // namespace wf
