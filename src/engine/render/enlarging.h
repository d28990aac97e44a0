// Enlarging a picture drawn smaller than the screen, on the processor.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/maths.h"
#include "engine/core/workers.h"
#include "engine/render/gl/pixel_areas.h"

namespace wf {

/// Enlarges pictures by blending the four nearest pixels of the smaller one, as a texture's
/// linear filter would. Bands of rows are enlarged side by side.
class Enlarger {
 public:
  explicit Enlarger(Workers& workers) : workers_(workers) {}

  /// Fills `to`, of `toSize`, from `from`, of `fromSize`; either may be the larger. Neither may be
  /// empty. Unless it is empty, `over`, of `toSize` and premultiplied, is laid over what comes out
  /// as the device blends a picture over another.
  void enlarge(std::span<const glm::u8vec4> from, glm::ivec2 fromSize, std::span<glm::u8vec4> to,
               glm::ivec2 toSize, std::span<const glm::u8vec4> over = {});

 private:
  /// Where each row or column of the larger picture falls in the smaller one: the nearest line
  /// before it, the one after, and the weight of that one in 256ths.
  struct Taps {
    void fit(int from, int to);
    std::vector<int> before, after;
    std::vector<std::uint32_t> weight;
  };

  Workers& workers_;
  glm::ivec2 fromSize_{}, toSize_{};
  Taps columns_, rows_;
  /// For each band, a row of the smaller picture blended between the two rows around it.
  std::vector<std::vector<std::uint32_t>> between_;
};

/// The rectangles of a picture of `fromSize` in which nothing that it holds shows once it has been
/// smoothed along its edges and enlarged to `size` under `over`: every pixel that they can reach
/// is one that `over`, of `size`, covers wholly.
std::vector<gl::PixelArea> hiddenUnder(std::span<const glm::u8vec4> over, glm::ivec2 size,
                                       glm::ivec2 fromSize);

}  // namespace wf
