// Flat quads painted on the processor. Without a graphics chip, every pixel of a picture that the
// rasteriser looks up costs it several times what working the look-up out here does.
#pragma once

#include <span>
#include <unordered_map>

#include "engine/render/gl/pixel_areas.h"
#include "engine/render/gl/quad_batch.h"

namespace wf::gl {

/// Paints the plain and pictured quads of a flat layer into pixels read back from the device, as
/// the device draws them: from the same levels of their pictures, filtered alike, and blended
/// alike, so that they differ by a level or two, and by a few more only along the soft rims of
/// pictures.
class QuadPainter {
 public:
  /// Whether it paints every quad of `layer`, for each is a plain or pictured parallelogram on the
  /// screen. Quads seen slanting it leaves to the device, and so it does puffs.
  bool paints(const FlatDrawing& layer) const;
  /// Paints the quads of `layer` over `pixels`, rows from the bottom, `size` across, within `area`
  /// only, in their order; the triangles it stands in for are counted in `stats`.
  void paint(const FlatDrawing& layer, const PixelArea& area, std::span<glm::u8vec4> pixels,
             glm::ivec2 size, DrawStats& stats);
  /// Drops the levels of pictures that are gone, before another can take the same address.
  void sweep();

 private:
  /// The levels of a picture, the first its own pixels.
  struct Levels {
    std::weak_ptr<const Texture> original;
    unsigned version = 0;
    std::vector<std::vector<glm::u8vec4>> smaller;
  };

  const Levels& levelsOf(const TexturePtr& texture);

  std::unordered_map<const Texture*, Levels> levels_;
};

}  // namespace wf::gl
