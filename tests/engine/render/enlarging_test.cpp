#include "engine/render/enlarging.h"

#include <gmock/gmock.h>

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

}  // namespace
}  // namespace wf
