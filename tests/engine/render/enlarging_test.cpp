#include "engine/render/enlarging.h"

#include <gmock/gmock.h>

#include "engine/render/edge_smoothing.h"

namespace wf {
namespace {

std::vector<glm::u8vec4> noise(glm::ivec2 size, std::uint32_t seed) {
  std::vector<glm::u8vec4> pixels(static_cast<std::size_t>(size.x) * size.y);
  for (glm::u8vec4& pixel : pixels) {
    seed = seed * 1664525 + 1013904223;
    pixel = glm::u8vec4(seed >> 24, seed >> 16, seed >> 8, seed);
  }
  return pixels;
}

std::vector<glm::u8vec4> enlarged(Workers& workers, const std::vector<glm::u8vec4>& from,
                                  glm::ivec2 fromSize, glm::ivec2 toSize) {
  std::vector<glm::u8vec4> to(static_cast<std::size_t>(toSize.x) * toSize.y);
  Enlarger(workers).enlarge(from, fromSize, to, toSize);
  return to;
}

TEST(Enlarger, KeepsAPictureOfTheSameSizeAndAPlainOneOfAnySize) {
  Workers workers(3);
  const glm::ivec2 size(7, 5);
  const std::vector<glm::u8vec4> picture = noise(size, 3);
  EXPECT_EQ(enlarged(workers, picture, size, size), picture);

  const glm::u8vec4 kPlain(200, 90, 30, 255);
  for (const auto& [from, to] : {std::pair(glm::ivec2(1, 1), glm::ivec2(5, 3)),
                                 std::pair(glm::ivec2(3, 2), glm::ivec2(4, 3)),
                                 std::pair(glm::ivec2(960, 540), glm::ivec2(1280, 720))}) {
    const std::vector<glm::u8vec4> plain(static_cast<std::size_t>(from.x) * from.y, kPlain);
    EXPECT_THAT(enlarged(workers, plain, from, to), testing::Each(kPlain)) << to.x << "x" << to.y;
  }
}

// From black to white over two pixels, drawn four wide: the outer pixels keep their colour, and
// the two between lie a quarter and three quarters of the way.
TEST(Enlarger, BlendsThePixelsAroundEachNewOneByHowNearTheyLie) {
  Workers workers(3);
  const std::vector<glm::u8vec4> ramp{glm::u8vec4(0, 0, 0, 255), glm::u8vec4(255, 255, 255, 255)};
  const std::vector<glm::u8vec4> wide = enlarged(workers, ramp, {2, 1}, {4, 1});
  std::vector<int> greys;
  for (const glm::u8vec4& pixel : wide) greys.push_back(pixel.g);
  EXPECT_THAT(greys, testing::ElementsAre(0, 63, 191, 255));
  EXPECT_THAT(wide, testing::Each(testing::Field(&glm::u8vec4::a, 255)));

  // The same down the rows as across them.
  const std::vector<glm::u8vec4> tall = enlarged(workers, ramp, {1, 2}, {1, 4});
  for (int i = 0; i < 4; ++i) EXPECT_EQ(tall[i], wide[i]) << i;
}

TEST(Enlarger, EnlargesTheSameInBandsSideBySideAsInOne) {
  const glm::ivec2 from(37, 23), to(50, 31);
  const std::vector<glm::u8vec4> picture = noise(from, 7);
  Workers none(0), five(5);
  EXPECT_EQ(enlarged(five, picture, from, to), enlarged(none, picture, from, to));
}

// Over a plain world, an interface that is clear but for a light with no opacity, which adds, and a
// pixel half opaque at the end of a row, which lets half the world through; the rest is the world.
TEST(Enlarger, LaysAnInterfaceOverTheWorldAndLeavesTheWorldWhereItIsClear) {
  Workers workers(3);
  const glm::ivec2 size(37, 3);
  const glm::u8vec4 world(200, 200, 200, 255);
  std::vector<glm::u8vec4> over(static_cast<std::size_t>(size.x) * size.y, glm::u8vec4(0));
  over[size.x + 20] = glm::u8vec4(40, 30, 0, 0);
  over.back() = glm::u8vec4(50, 0, 50, 128);
  std::vector<glm::u8vec4> to(over.size());
  Enlarger(workers).enlarge(std::vector(over.size(), world), size, to, size, over);
  std::vector<glm::u8vec4> expected(over.size(), world);
  expected[size.x + 20] = glm::u8vec4(240, 230, 200, 255);
  expected.back() = glm::u8vec4(150, 100, 150, 255);
  EXPECT_EQ(to, expected);
}

// An interface over the world: a panel with a soft rim and a hole in it, and a card that lets a
// little through. Whatever the world holds where it is found to be hidden, the screen is the same.
TEST(Enlarger, FindsWhereTheWorldIsWhollyHiddenUnderWhatLiesOverIt) {
  Workers workers(3);
  EdgeSmoother smoother(workers);
  const glm::ivec2 size(320, 192);
  std::vector<glm::u8vec4> over(static_cast<std::size_t>(size.x) * size.y);
  const auto fill = [&](glm::ivec2 low, glm::ivec2 high, std::uint8_t opacity) {
    for (int y = low.y; y < high.y; ++y) {
      std::fill_n(over.begin() + y * size.x + low.x, high.x - low.x, glm::u8vec4(opacity));
    }
  };
  fill({40, 20}, {200, 172}, 128);
  fill({41, 21}, {199, 171}, 255);
  fill({100, 80}, {120, 100}, 0);
  fill({220, 20}, {300, 172}, 254);
  for (const float scale : {0.75f, 0.5f, 0.375f}) {
    const glm::ivec2 small(glm::round(Vec2(size) * scale));
    const std::vector<gl::PixelArea> hidden = hiddenUnder(over, size, small);
    std::vector<glm::u8vec4> world = noise(small, 1), other = world;
    long long count = 0;
    const std::vector<glm::u8vec4> elsewhere = noise(small, 2);
    for (const gl::PixelArea& area : hidden) {
      count += area.count();
      for (int y = area.low.y; y < area.high.y; ++y) {
        for (int x = area.low.x; x < area.high.x; ++x)
          other[y * small.x + x] = elsewhere[y * small.x + x];
      }
    }
    // Most of the panel: all but its rim, its hole and the cells that the blending reaches.
    EXPECT_GT(count, 0.4 * 158 * 150 * scale * scale) << scale;
    const auto screen = [&](std::vector<glm::u8vec4> pixels) {
      smoother.smooth(pixels, small);
      std::vector<glm::u8vec4> to(over.size());
      Enlarger(workers).enlarge(pixels, small, to, size, over);
      return to;
    };
    EXPECT_EQ(screen(world), screen(other)) << scale;
  }
}

}  // namespace
}  // namespace wf
