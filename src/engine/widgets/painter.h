#pragma once

#include "engine/core/color.h"
#include "engine/render/texture.h"
#include "engine/widgets/shape.h"

namespace wf {

/// One colour, or a gradient between two.
struct Paint {
  Paint(Color color) : first(color), second(color) {}
  static Paint linear(Vec2 from, Color first, Vec2 to, Color second);
  static Paint vertical(float top, Color upper, float bottom, Color lower);
  static Paint radial(Vec2 centre, Color inner, float radius, Color outer);

  Color at(Vec2 point) const;

  Color first, second;
  Vec2 origin, span{1, 0};  ///< `first` lies at the origin and `second` one span from it.
  bool round = false;
};

/// Draws smooth-edged shapes into a texture. The origin is the middle of the picture; y is up.
class Painter {
 public:
  Painter(Vec2 size, float pixelsPerUnit);

  /// With a blur, the edge fades out over that distance.
  void fill(const Shape& shape, const Paint& paint, float blur = 0);
  /// Fills the shape on a border of that width.
  void outlined(const Shape& shape, const Paint& paint, Color border, float width);
  void shadow(const Shape& shape, Vec2 offset, float blur, float opacity);
  /// Wipes out everything outside the shape.
  void keep(const Shape& shape);
  /// Runs `draw` with the origin moved to `centre` and its units multiplied by `scale`.
  void placed(Vec2 centre, float scale, const std::function<void(Painter&)>& draw);

  TexturePtr finish() { return std::make_shared<Texture>(std::move(texture_)); }

 private:
  /// Calls `apply(pixel, point, coverage)` for every pixel that the shape touches.
  template <class Apply>
  void cover(const Shape& shape, float blur, Apply apply);

  Texture texture_;
  Vec2 origin_;  ///< In pixels from the top left.
  Vec2 pixel_;   ///< The size of a pixel in the present units.
};

}  // namespace wf
