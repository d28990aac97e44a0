/*
 * Draws flat layers that hold still into a picture once, then redoes just the rectangles where
 * quads change. In each frame gather comes first: it records the layers into drawn_, compares them
 * with the last frame's in spare_ and settles state_, which the other methods obey. Then picture
 * paints or wipes what is stale, hidden reads the result, and paintRest or, failing that, drawRest
 * supplies the areas in fresh_. Outside kSteady there is no picture and drawRest draws the layers
 * whole.
 */
#include "engine/render/gl/overlay.h"

#include <algorithm>
#include <cstring>

#include "engine/render/enlarging.h"

namespace wf::gl {
namespace {

/// A share of the screen drawn afresh beyond which the layers are drawn whole instead.
constexpr float kBusyShare = 0.5f;
/// After this many frames in which nothing moved, a picture is made again without the area that
/// was drawn afresh.
constexpr int kFramesToSettle = 30;

/// The pixels that a quad of four corners can touch, with one more round them for the filtering
/// of pictures.
PixelArea footprint(const FlatDrawing& layer, const Vertex* corners, glm::ivec2 size) {
  // Starts from a range that holds nothing and widens it by each corner. Pixels 10.3 to 20.6 give
  // 9 up to 22. A quad wholly off the target is clamped to an empty area, which PixelAreas::take
  // turns away.
  Vec2 least(std::numeric_limits<float>::max()), most(std::numeric_limits<float>::lowest());
  for (int i = 0; i < 4; ++i) {
    const Vec2 pixel = layer.pixelOf(corners[i].position, size);
    least = glm::min(least, pixel), most = glm::max(most, pixel);
  }
  return {glm::clamp(glm::ivec2(glm::floor(least)) - 1, glm::ivec2(0), size),
          glm::clamp(glm::ivec2(glm::ceil(most)) + 1, glm::ivec2(0), size)};
}

}  // namespace

bool Overlay::gather(ScenePainter& painter, std::span<const Camera* const> cameras,
                     glm::ivec2 size) {
  // The resize has to come first, since equal refuses lists of different lengths at once. It
  // serves here as a loop over cameras and layers that ends at the first camera record refuses.
  spare_.resize(cameras.size());
  const bool flat = std::ranges::equal(cameras, spare_, [&](const Camera* camera, auto& layer) {
    return painter.record(*camera, layer);
  });
  if (!flat) {
    // Leaves drawRest nothing to draw, and the next frame's layers nothing to match.
    drawn_.clear();
    state_ = State::kChanging;
    return false;
  }
  // Now drawn_ is this frame's and spare_ the last one's, whose memory the next gather records
  // over.
  std::swap(drawn_, spare_);
  const bool same = size == size_ && sameShape(drawn_, spare_);
  size_ = size;
  // Shapes must agree before takeChanges runs, as it uses the same layer and quad numbers in both
  // frames. It also needs size_ already set.
  const bool moved = same && takeChanges();
  stillFrames_ = moved ? 0 : stillFrames_ + 1;
  // True in one frame of a still spell, the 30th, and only if earlier changes left areas behind.
  const bool settled = stillFrames_ == kFramesToSettle && !fresh_.empty();
  if (!same) {
    state_ = State::kChanging;
  } else if (state_ == State::kChanging || settled || (state_ == State::kBusy && !moved)) {
    state_ = State::kSteady;
    painted_ = false;
    fresh_.clear();
  } else if (fresh_.count() > kBusyShare * size.x * size.y) {
    state_ = State::kBusy;
  }
  if (state_ == State::kSteady) {
    std::ranges::for_each(drawn_, [&](const FlatDrawing& layer) { painter.keep(layer); });
  }
  return true;
}

// Vertices are compared by number alone; their contents are left to takeChanges, which relies on
// the equal counts.
bool Overlay::sameShape(std::span<const FlatDrawing> a, std::span<const FlatDrawing> b) {
  return std::ranges::equal(a, b, [](const FlatDrawing& one, const FlatDrawing& other) {
    return one.viewport == other.viewport && one.toClip == other.toClip && one.runs == other.runs &&
           one.quads.indices == other.quads.indices &&
           one.quads.vertices.size() == other.quads.vertices.size();
  });
}

bool Overlay::takeChanges() {
  bool changed = false;
  for (std::size_t layer = 0; layer < drawn_.size(); ++layer) {
    const std::vector<Vertex>& now = drawn_[layer].quads.vertices;
    const std::vector<Vertex>& before = spare_[layer].quads.vertices;
    for (std::size_t quad = 0; quad + 4 <= now.size(); quad += 4) {
      if (std::memcmp(&now[quad], &before[quad], 4 * sizeof(Vertex)) == 0) continue;
      // Both places count: the picture may still show the quad where it was, and it has to be
      // drawn where it is now.
      for (const auto& [layers, corners] :
           {std::pair(&drawn_, &now), std::pair(&spare_, &before)}) {
        if (fresh_.take(footprint((*layers)[layer], &(*corners)[quad], size_))) wiped_ = false;
      }
      changed = true;
    }
  }
  return changed;
}

std::span<const glm::u8vec4> Overlay::picture(ScenePainter& painter) {
  if (state_ != State::kSteady) return {};
  if (!painted_) {
    // Made with 0 samples, as read cannot take a multisampled target.
    if (!target_ || target_->size != size_) target_.emplace(size_, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, target_->framebuffer);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    for (const FlatDrawing& layer : drawn_) painter.draw(layer, *target_);
    target_->read(picture_);
    painted_ = true;
    // Painting has put all quads back, those in the fresh areas too, so these have to be emptied
    // again below.
    wiped_ = fresh_.empty();
    hiddenFor_.reset();
  }
  if (!wiped_) {
    for (const PixelArea& area : fresh_) {
      for (int y = area.low.y; y < area.high.y; ++y) {
        const auto row = picture_.begin() + static_cast<std::ptrdiff_t>(y) * size_.x;
        std::fill(row + area.low.x, row + area.high.x, glm::u8vec4(0));
      }
    }
    wiped_ = true;
    hiddenFor_.reset();
  }
  return picture_;
}

// Call picture first in each frame: until then picture_ still shows what lay in areas that gather
// has just added. The result is kept until the picture or worldSize changes.
std::span<const PixelArea> Overlay::hidden(glm::ivec2 worldSize) {
  if (state_ != State::kSteady || !painted_) return {};
  if (hiddenFor_ != worldSize) {
    hidden_ = hiddenUnder(picture_, size_, worldSize);
    hiddenFor_ = worldSize;
  }
  return hidden_;
}

bool Overlay::paintRest(ScenePainter& painter, std::span<glm::u8vec4> pixels) {
  if (state_ != State::kSteady) return false;
  parts_.resize(drawn_.size() *
                static_cast<std::size_t>(std::distance(fresh_.begin(), fresh_.end())));
  // Every part is asked about before the first is painted. Stopping halfway would leave pixels
  // that drawRest then draws over a second time.
  auto part = parts_.begin();
  for (const PixelArea& area : fresh_) {
    for (const FlatDrawing& layer : drawn_) {
      keepWithin(layer, area, *part);
      if (!painter.paints(*part++)) return false;
    }
  }
  // Goes through the parts in the order they were filled, so each meets its own area and later
  // layers land on earlier ones.
  part = parts_.begin();
  for (const PixelArea& area : fresh_) {
    for (std::size_t layer = 0; layer < drawn_.size(); ++layer) {
      painter.paint(*part++, area, pixels, size_);
    }
  }
  return true;
}

void Overlay::drawRest(ScenePainter& painter, const Target& target) const {
  if (state_ != State::kSteady) {
    for (const FlatDrawing& layer : drawn_) painter.draw(layer, target);
    return;
  }
  // The quads kept for an area may reach beyond it, where the picture shows them already; the
  // scissor stops translucent ones from being laid on twice.
  glEnable(GL_SCISSOR_TEST);
  FlatDrawing part;
  for (const PixelArea& area : fresh_) {
    const glm::ivec2 extent = area.high - area.low;
    glScissor(area.low.x, area.low.y, extent.x, extent.y);
    for (const FlatDrawing& layer : drawn_) {
      keepWithin(layer, area, part);
      painter.draw(part, target);
    }
  }
  glDisable(GL_SCISSOR_TEST);
}

void Overlay::keepWithin(const FlatDrawing& layer, const PixelArea& area, FlatDrawing& into) const {
  into.viewport = layer.viewport;
  into.toClip = layer.toClip;
  // All vertices are copied, so the kept indices need no renumbering.
  into.quads.vertices = layer.quads.vertices;
  into.quads.indices.clear();
  into.runs.clear();
  const std::vector<std::uint32_t>& indices = layer.quads.indices;
  // Each quad has six indices in turn, the first of them its first corner.
  for (std::uint32_t first = 0; const FlatDrawing::Run& run : layer.runs) {
    for (std::uint32_t index = first; index < run.end; index += 6) {
      if (!footprint(layer, &layer.quads.vertices[indices[index]], size_).meets(area)) continue;
      if (into.runs.empty() || into.runs.back().program != run.program ||
          into.runs.back().texture != run.texture) {
        into.runs.push_back(run);
      }
      into.quads.indices.insert(into.quads.indices.end(), indices.begin() + index,
                                indices.begin() + index + 6);
      into.runs.back().end = static_cast<std::uint32_t>(into.quads.indices.size());
    }
    first = run.end;
  }
}

}  // namespace wf::gl
