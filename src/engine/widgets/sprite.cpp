#include "engine/widgets/sprite.h"

#include "engine/core/display.h"
#include "engine/render/camera.h"

namespace wf {
namespace {

/// A stretch of one axis, in the object's units and in fractions of the texture.
struct Slice {
  float from, to, uvFrom, uvTo;

  bool empty() const { return to <= from; }
  Slice within(float low, float high) const {
    if (empty()) return *this;
    const auto uvAt = [&](float at) { return glm::mix(uvFrom, uvTo, (at - from) / (to - from)); };
    low = std::max(low, from);
    high = std::min(high, to);
    return {low, high, uvAt(low), uvAt(high)};
  }
};

/// Sprite units for each unit of the art's unstretched parts.
Vec2 borderScale(const Art& art, Vec2 size) {
  if (art.border == Vec2(0)) return size / art.size;
  const float wanted = art.border.y == 0 ? size.y / art.size.y : 1;
  const Vec2 room = size / glm::max(2.f * art.border, 1e-6f);
  return Vec2(std::min({wanted, room.x, room.y}));
}

/// The near border, the middle and the far border along one axis, cut to the clip.
std::array<Slice, 3> slice(const Sprite& sprite, const Art& art, int axis) {
  const float size = sprite.size[axis], scale = borderScale(art, sprite.size)[axis];
  const float outer = size / 2 + art.margin * scale, inner = size / 2 - art.border[axis] * scale;
  const float uv = art.middleStart()[axis];
  // A middle shown smaller than it was painted takes only as much of the picture as it shows, from
  // the centre. Squeezed whole into it, the picture would be looked up in a much smaller level, and
  // that blur would streak the edges round the middle across the gaps beside it.
  const float painted = (art.size[axis] + 2 * art.margin) * scale;
  const float middle = painted > 0 ? std::min(0.5f - uv, inner / painted) : 0;

  const Rect& clip = sprite.clip;
  const float start = axis ? clip.y : clip.x, end = start + (axis ? clip.height : clip.width);
  if (end <= start) return {};
  const float low = start <= 0 ? -outer : (start - 0.5f) * size;
  const float high = end >= 1 ? outer : (end - 0.5f) * size;
  return {Slice{-outer, -inner, 0, uv}.within(low, high),
          Slice{-inner, inner, 0.5f - middle, 0.5f + middle}.within(low, high),
          Slice{inner, outer, 1 - uv, 1}.within(low, high)};
}

/// Whether the sprite's picture is looked up in its full-size pixels, which bands of plain colour
/// repeat. Drawn much smaller, it is looked up in a smaller copy of itself.
bool drawnFromFullSize(const Sprite& sprite, const Art& art) {
  // The bias that keeps lettering sharp moves the step to the next copy out to here.
  constexpr float kMostTexelsPerPixel = 1.7f;
  const Ref<Camera> camera = Camera::interface();
  if (sprite.object().layer() != Layer::kInterface || !camera) return false;
  const float pixelsPerUnit = static_cast<float>(display().size.y) / (2 * camera->halfExtent().y) *
                              std::abs(sprite.object().scale().y);
  const float texelsPerUnit = art.paintedDensity / borderScale(art, sprite.size).y;
  return texelsPerUnit < kMostTexelsPerPixel * pixelsPerUnit;
}

/// The part `y` of the column `x` that stretches across, as bands of plain colour between stops.
void appendBands(std::vector<Quad>& quads, const Slice& x, const Slice& y,
                 std::span<const Art::Stop> stops, Color tint) {
  const auto place = [&](float v) {
    return y.from + (v - y.uvFrom) / (y.uvTo - y.uvFrom) * (y.to - y.from);
  };
  for (std::size_t i = 1; i < stops.size(); ++i) {
    const Art::Stop &lower = stops[i - 1], &upper = stops[i];
    const float low = std::max(lower.v, y.uvFrom), high = std::min(upper.v, y.uvTo);
    if (high <= low) continue;
    const Art::Fade fade{lower.color, upper.color};
    const auto colorAt = [&](float v) {
      return tint * fade.at((v - lower.v) / (upper.v - lower.v));
    };
    const float bottom = place(low), top = place(high);
    Quad& quad = quads.emplace_back(Rect{x.from, bottom, x.to - x.from, top - bottom}, Rect{},
                                    colorAt(high), nullptr);
    quad.lowerColor = colorAt(low);
  }
}

}  // namespace

int Sprite::spriteId(std::string_view name) const {
  const auto match = std::ranges::find(collection, name, &Entry::name);
  return match == collection.end() ? -1 : static_cast<int>(match - collection.begin());
}

void Sprite::appendQuads(std::vector<Quad>& quads) const {
  if (color.a <= 0) return;
  const auto entry = std::ranges::find(collection, art, &Entry::art);
  const std::size_t slot = entry == collection.end() ? 0 : 1 + (entry - collection.begin());
  if (shown_.size() <= slot) shown_.resize(slot + 1);
  const TexturePtr& texture = shown_[slot] = art ? art->texture() : nullptr;
  static const Art kPlain;
  const Art& layout = art ? *art : kPlain;
  const auto columns = slice(*this, layout, 0), rows = slice(*this, layout, 1);
  const bool banded = !layout.plainColumn.empty() && drawnFromFullSize(*this, layout);
  for (const Slice& y : rows) {
    for (const Slice& x : columns) {
      if (x.empty() || y.empty()) continue;
      if (&x == &columns[1] && banded) {
        appendBands(quads, x, y, layout.plainColumn, color);
        continue;
      }
      Quad& quad = quads.emplace_back(
          Rect{x.from, y.from, x.to - x.from, y.to - y.from},
          Rect{x.uvFrom, y.uvFrom, x.uvTo - x.uvFrom, y.uvTo - y.uvFrom}, color, texture);
      if (&x == &columns[1] && &y == &rows[1] && layout.plainMiddle) {
        quad.color = color * layout.plainMiddle->at(y.uvTo);
        quad.lowerColor = color * layout.plainMiddle->at(y.uvFrom);
        quad.texture = nullptr;
      }
    }
  }
}

void SpriteAnimation::play() {
  playing_ = true;
  elapsed_ = 0;
}

void SpriteAnimation::onAnimate() {
  if (!playing_) return;
  Sprite& sprite = object().get<Sprite>();
  const int frames = std::max(sprite.collection.count(), 1);
  sprite.setSprite(static_cast<int>(elapsed_ * framesPerSecond) % frames);
  elapsed_ += gameTime().delta;
}

}  // namespace wf
