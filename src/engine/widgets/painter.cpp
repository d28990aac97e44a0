/*
 * Paints shapes into a texture in memory, each call over what earlier ones left. fill() and keep()
 * both go through cover(), which turns a shape's distance at each pixel into a coverage and hands
 * it to a blending function. The fields origin_ and pixel_ map pixels to units, and placed()
 * changes them for the length of a callback. finish() moves the texture out, so it comes last.
 */
#include "engine/widgets/painter.h"

namespace wf {

Paint Paint::linear(Vec2 from, Color first, Vec2 to, Color second) {
  Paint paint(first);
  paint.second = second;
  paint.origin = from;
  paint.span = to - from;
  return paint;
}

Paint Paint::vertical(float top, Color upper, float bottom, Color lower) {
  return linear({0, top}, upper, {0, bottom}, lower);
}

Paint Paint::radial(Vec2 centre, Color inner, float radius, Color outer) {
  Paint paint = linear(centre, inner, centre + Vec2(radius, 0), outer);
  paint.round = true;
  return paint;
}

Color Paint::at(Vec2 point) const {
  // A round paint keeps its radius in span.x. A linear one projects the point on the span: from y
  // = 10 to y = -10, a point at y = 5 gives 100 / 400 = 0.25.
  const float t = round ? glm::distance(point, origin) / span.x
                        : glm::dot(point - origin, span) / glm::dot(span, span);
  return glm::mix(first, second, clamp01(t));
}

Painter::Painter(Vec2 size, float pixelsPerUnit) {
  const glm::ivec2 pixels = glm::max(glm::round(size * pixelsPerUnit), 1.f);
  texture_.width = pixels.x;
  texture_.height = pixels.y;
  texture_.pixels.resize(static_cast<std::size_t>(pixels.x) * pixels.y);
  origin_ = Vec2(pixels) / 2.f;
  pixel_ = size / Vec2(pixels);
}

template <class Apply>
void Painter::cover(const Shape& shape, float blur, Apply apply) {
  // Half the width of the soft edge, which is at least 1.4 pixels so that unblurred shapes are
  // smooth too.
  const float fade = std::max(blur, pixel_.x * 1.4f) / 2;
  for (int y = 0; y < texture_.height; ++y) {
    glm::u8vec4* row = &texture_.pixels[static_cast<std::size_t>(y) * texture_.width];
    const auto pointAt = [&](int x) {
      return Vec2(x + 0.5f - origin_.x, origin_.y - y - 0.5f) * pixel_;
    };
    for (int x = 0; x < texture_.width;) {
      // Coverage cannot change before the edge, so one reading serves for a whole run.
      const float distance = shape.distance(pointAt(x));
      // At least 1, so that the loop moves on. A shape that overstated its distance would have
      // pixels skipped here.
      const float run = glm::clamp((std::abs(distance) - fade) / pixel_.x, 1.f, 1e5f);
      const int end = std::min(x + static_cast<int>(run), texture_.width);
      const float coverage = 1 - glm::smoothstep(-fade, fade, distance);
      for (; coverage > 0 && x < end; ++x) apply(row[x], pointAt(x), coverage);
      x = end;
    }
  }
}

void Painter::fill(const Shape& shape, const Paint& paint, float blur) {
  const bool plain = paint.first == paint.second;
  cover(shape, blur, [&](glm::u8vec4& pixel, Vec2 point, float coverage) {
    const Color color = plain ? paint.first : paint.at(point);
    // Alpha moves toward 255 along with the colours, which leaves the pixel premultiplied:
    // half-opaque white on an empty pixel gives 128 in all four channels.
    pixel = glm::mix(Color(pixel), withAlpha(color, 1) * 255.f, color.a * coverage) + 0.5f;
  });
}

void Painter::outlined(const Shape& shape, const Paint& paint, Color border, float width) {
  fill(shape.grown(width), border);
  fill(shape, paint);
}

void Painter::shadow(const Shape& shape, Vec2 offset, float blur, float opacity) {
  fill(shape.moved(offset), withAlpha(kBlack, opacity), blur);
}

void Painter::keep(const Shape& kept) {
  cover(shape::everywhere() - kept, 0, [](glm::u8vec4& pixel, Vec2, float coverage) {
    pixel = Color(pixel) * (1 - coverage) + 0.5f;
  });
}

void Painter::placed(Vec2 centre, float scale, const std::function<void(Painter&)>& draw) {
  const Vec2 origin = origin_, pixel = pixel_;
  // The centre is in the outer units, so the origin must move before pixel_ is rescaled.
  origin_ += Vec2(centre.x, -centre.y) / pixel_;
  pixel_ /= scale;
  draw(*this);
  origin_ = origin;
  pixel_ = pixel;
}

}  // namespace wf
