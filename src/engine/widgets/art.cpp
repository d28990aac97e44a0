#include "engine/widgets/art.h"

#include "engine/core/display.h"
#include "engine/widgets/painter.h"

namespace wf {

namespace {

constexpr int kSmallScreenLines = 800;
constexpr float kSmallestPixels = 200;  ///< Small pictures are often drawn above their own size.
/// How far a texel may stray from a fade, in levels of 255, for the fade to stand in for it.
constexpr float kFadeTolerance = 2;

/// The middle of the picture from `start` in, as a fade, if every texel of it lies close to one.
std::optional<Art::Fade> fadeOf(const Texture& picture, Vec2 start) {
  const glm::ivec2 size(picture.width, picture.height);
  // A texel more all round, for the filter blends those in at the middle's edges.
  const glm::ivec2 low = glm::max(glm::ivec2(start * Vec2(size)) - 1, 0), high = size - low;
  if (glm::any(glm::lessThan(high - low, glm::ivec2(2)))) return {};
  const auto texel = [&](int x, int y) { return glm::vec4(picture.pixels[y * size.x + x]); };
  const glm::vec4 first = texel(size.x / 2, low.y), last = texel(size.x / 2, high.y - 1);
  // Rows count down from the top, and a row's texels lie at its middle.
  const auto fadeAt = [&](float row) {
    return glm::mix(first, last, (row - low.y) / static_cast<float>(high.y - 1 - low.y));
  };
  for (int y = low.y; y < high.y; ++y) {
    const glm::vec4 fade = fadeAt(static_cast<float>(y));
    for (int x = low.x; x < high.x; ++x) {
      const glm::vec4 found = texel(x, y);
      if (found.a == 0 ||
          glm::any(glm::greaterThan(glm::abs(found - fade), glm::vec4(kFadeTolerance)))) {
        return {};
      }
    }
  }
  const float rows = static_cast<float>(size.y);
  return Art::Fade{fadeAt(rows - 0.5f) / 255.f, fadeAt(-0.5f) / 255.f};
}

/// The middle column of the picture, from `start` in at either side, as stops between which it
/// fades, if each of its rows is of one colour; else nothing.
std::vector<Art::Stop> columnOf(const Texture& picture, float start) {
  const glm::ivec2 size(picture.width, picture.height);
  const int low = std::max(static_cast<int>(start * static_cast<float>(size.x)) - 1, 0);
  const int high = size.x - low;
  if (high - low < 2) return {};
  const auto texel = [&](int x, int y) { return glm::vec4(picture.pixels[y * size.x + x]); };
  const auto close = [](glm::vec4 a, glm::vec4 b) {
    return glm::all(glm::lessThanEqual(glm::abs(a - b), glm::vec4(kFadeTolerance)));
  };
  // Rows count down from the top.
  std::vector<glm::vec4> rows(size.y);
  for (int y = 0; y < size.y; ++y) {
    rows[y] = texel(size.x / 2, y);
    for (int x = low; x < high; ++x) {
      if (!close(texel(x, y), rows[y])) return {};
    }
  }
  // Keeps the fewest rows between which every other lies close to a straight fade.
  const auto straight = [&](int from, int to) {
    for (int y = from + 1; y < to; ++y) {
      const float along = static_cast<float>(y - from) / static_cast<float>(to - from);
      if (!close(rows[y], glm::mix(rows[from], rows[to], along))) return false;
    }
    return true;
  };
  const auto stop = [&](float v, int row) { return Art::Stop{v, rows[row] / 255.f}; };
  const auto centre = [&](int row) { return 1 - (static_cast<float>(row) + 0.5f) / size.y; };
  std::vector<Art::Stop> stops{stop(0, size.y - 1), stop(centre(size.y - 1), size.y - 1)};
  for (int from = size.y - 1; from > 0;) {
    int to = from - 1;
    while (to > 0 && straight(to - 1, from)) --to;
    stops.push_back(stop(centre(to), to));
    from = to;
  }
  stops.push_back(stop(1, 0));
  return stops;
}

}  // namespace

Color Art::Fade::at(float v) const {
  const Color premultiplied = glm::clamp(glm::mix(bottom, top, v), 0.f, 1.f);
  if (premultiplied.a <= 0) return {};
  return {glm::min(Vec3(premultiplied) / premultiplied.a, 1.f), premultiplied.a};
}

TexturePtr Art::texture() const {
  const float least = kSmallestPixels / std::max(size.x, size.y);
  const float density = display().size.y > kSmallScreenLines
                            ? pixelsPerUnit
                            : std::clamp(least, pixelsPerUnit / 2, pixelsPerUnit);
  TexturePtr picture = painted.lock();
  if (!picture || paintedDensity < density) {
    Painter painter(size + 2 * margin, density);
    paint(painter);
    painted = picture = painter.finish();
    paintedDensity = density;
    plainMiddle.reset();
    if (border.x > 0 && border.y > 0) plainMiddle = fadeOf(*picture, middleStart());
    plainColumn = border.x > 0 ? columnOf(*picture, middleStart().x) : std::vector<Stop>{};
  }
  return picture;
}

}  // namespace wf
