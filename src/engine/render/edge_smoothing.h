// Smoothing for the stairs along the edges of a picture drawn without multisampling.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/maths.h"
#include "engine/core/workers.h"

namespace wf {

/// Finds which way an edge runs from the brightness of the pixels beside, above and below each
/// pixel, and blurs the pixel with the pair that lies along the edge, or with both pairs where it
/// runs aslant. The steeper the step in brightness, the stronger the blur.
///
/// It works on pixels read back from a software rasteriser, for which one more pass over every
/// pixel costs several times what this does. Bands of rows are smoothed side by side.
class EdgeSmoother {
 public:
  /// With a band for each of the workers' threads and the caller's.
  explicit EdgeSmoother(Workers& workers);

  /// Smooths `size.x` by `size.y` pixels, row after row, in place. Opacity comes out full.
  void smooth(std::span<glm::u8vec4> pixels, glm::ivec2 size);

 private:
  class Band {
   public:
    /// Reads the rows around its own, before any band writes over them.
    void begin(std::span<const glm::u8vec4> pixels, glm::ivec2 size, int first, int end);
    void smooth(std::span<glm::u8vec4> pixels);

   private:
    enum Plane { kRed, kGreen, kBlue, kBrightness, kPlanes };

    /// A plane of one of the rows at hand, with room for one pixel beyond each end: three in turn,
    /// and the row after the band, which the next band may already have written over.
    float* plane(int row, Plane which);
    /// Spreads a row into the planes, and copies its end pixels into the room beyond.
    void load(std::span<const glm::u8vec4> pixels, int row);

    glm::ivec2 size_;
    int first_ = 0, end_ = 0;
    std::vector<float> rows_;
    /// For each pixel of the row being smoothed: the weight of the pixels beside it, of those
    /// above and below, what each channel comes to, and all four channels packed.
    std::vector<float> across_, up_, result_;
    std::vector<std::uint32_t> packed_;
  };

  Workers& workers_;
  std::vector<Band> bands_;
};

}  // namespace wf
