/*
 * Gathers quads from widgets and specks into one list, split into runs that share a program and a
 * texture, so that each run takes at most one draw call. The add overloads fill pending_ and
 * runs_; then flush draws and empties them, or record moves them into a FlatDrawing that draw can
 * show again and again. Where later quads lie over earlier ones, dropHidden first thins out the
 * indices of what solid quads cover. Everything relies on six indices to a quad, in the order the
 * quads were added.
 */
#include "engine/render/gl/quad_batch.h"

#include <algorithm>
#include <utility>

#include "engine/render/gl/shaders.h"

namespace wf::gl {

// The viewport is in shares of the target, so over a whole target 800 wide a clip x of 0.5 lands
// on (0.5 + 1) / 2 * 800 = 600.
Vec2 FlatDrawing::pixelOf(Vec3 position, glm::ivec2 size) const {
  const Vec2 low = Vec2(viewport.x, viewport.y) * Vec2(size);
  const Vec2 extent = Vec2(viewport.width, viewport.height) * Vec2(size);
  const glm::vec4 clip = toClip * glm::vec4(position, 1);
  return low + (Vec2(clip) / clip.w + 1.f) / 2.f * extent;
}

// A program's address also tells the kind of a quad: runs split on it, dropHidden knows possible
// covers by plain_, and holdsPuffs knows specks by soft_.
QuadBatch::QuadBatch(Uploads& uploads, DrawStats& stats)
    : uploads_(uploads),
      stats_(stats),
      plain_(kQuadVertex, kQuadFragment, "#define TEXTURED 0\n#define SOFT 0"),
      textured_(kQuadVertex, kQuadFragment, "#define TEXTURED 1\n#define SOFT 0"),
      soft_(kQuadVertex, kQuadFragment, "#define TEXTURED 0\n#define SOFT 1") {}

void QuadBatch::add(const View& view, const Widget& widget) {
  quads_.clear();
  widget.appendQuads(quads_);
  const glm::mat4 transform = view.transformOf(widget.object());
  for (const Quad& quad : quads_) {
    add(view, transform, quad, quad.texture ? textured_ : plain_, false);
  }
}

void QuadBatch::add(const View& view, const Speck& speck) {
  // Drawn nearer and smaller, it looks the same but the ground does not cut a line through it.
  const float nearer =
      view.orthographic ? 1 : std::max(1 - 0.4f * speck.size / glm::length(speck.position), 0.3f);
  // Place and size shrink by the same factor, which keeps the outline in perspective. Size 1 at
  // distance 2 gives 1 - 0.4 * 1 / 2 = 0.8; the factor stops at 0.3 for specks close by. An
  // orthographic view would show the shrinking, so there it is 1.
  glm::mat4 transform(view.axes * (speck.size * nearer));
  transform[3] = glm::vec4(speck.position * nearer, 1);
  add(view, transform, {{-0.5f, -0.5f, 1, 1}, {}, speck.color}, soft_,
      speck.shape == SpeckShape::kGlow);
}

void QuadBatch::add(const View& view, const glm::mat4& transform, const Quad& quad,
                    const Program& program, bool glows) {
  const auto place = [&](Vec2 corner) {
    const Rect& area = quad.area;
    return Vec3(transform *
                glm::vec4(Vec2(area.x, area.y) + corner * Vec2(area.width, area.height), 0, 1));
  };
  // Half the diagonal, so a sphere round the middle holds the whole quad.
  const float radius = glm::distance(place({0, 0}), place({1, 1})) / 2;
  const Color lower = quad.lowerColor.value_or(quad.color);
  const bool clear = quad.color.a <= 0 && lower.a <= 0;
  // Leaves before a run is opened, so each run starts with at least one quad.
  if (clear || radius == 0 || !view.sees(place({0.5f, 0.5f}), radius)) return;
  // Looks at the last run alone. Joining an earlier one with the same texture would change what
  // lies on top.
  if (runs_.empty() || runs_.back().program != &program || runs_.back().texture != quad.texture) {
    runs_.push_back({&program, quad.texture, quad.texture ? quad.texture->version : 0});
  }

  // Premultiplied light with no opacity adds to what lies behind it.
  const auto paint = [glows](Color color) {
    color = glm::clamp(color, 0.f, 1.f);
    // Half opaque (1, 0.5, 0) becomes the bytes 128, 64, 0 with opacity 128, or 0 if it glows. The
    // clamp above keeps each channel within a byte.
    return glm::u8vec4(Color(Vec3(color) * color.a, glows ? 0 : color.a) * 255.f + 0.5f);
  };
  const glm::u8vec4 upper = paint(quad.color), below = paint(lower);
  const auto first = static_cast<std::uint32_t>(pending_.vertices.size());
  // The order matters to dropHidden and trim: corner 1 is above corner 0, 2 is opposite it and 3
  // beside it.
  for (Vec2 corner : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
    const Vec2 uv = Vec2(quad.uv.x, quad.uv.y) + corner * Vec2(quad.uv.width, quad.uv.height);
    pending_.vertices.push_back({place(corner), {}, corner.y > 0 ? upper : below, uv});
  }
  for (std::uint32_t corner : {0, 1, 2, 0, 2, 3}) pending_.indices.push_back(first + corner);
  runs_.back().end = static_cast<std::uint32_t>(pending_.indices.size());
}

void QuadBatch::flush(const View& view, bool inOrder) {
  if (runs_.empty()) return;
  // Quads may be dropped only if later ones really cover earlier ones, which the caller vouches
  // for with inOrder. It has to come before the upload, as it rewrites the indices.
  if (inOrder) dropHidden(view);
  geometry_.upload(pending_, GL_STREAM_DRAW);
  drawRuns(view.toClip, runs_);
  clear();
}

// Leaves the viewport to the caller. The drawing is emptied even when no quads were added, so it
// does not go on showing an earlier frame.
void QuadBatch::record(const View& view, FlatDrawing& into) {
  into.toClip = view.toClip;
  into.quads.vertices.clear();
  into.quads.indices.clear();
  into.runs.clear();
  if (runs_.empty()) return;
  dropHidden(view);
  // The swap hands the drawing's old memory to the batch, to be filled again by the next add.
  std::swap(into.quads.vertices, pending_.vertices);
  std::swap(into.quads.indices, pending_.indices);
  std::swap(into.runs, runs_);
  clear();
}

// Replaces the contents of geometry_ but leaves alone any quads waiting in pending_.
void QuadBatch::draw(const FlatDrawing& drawing) {
  if (drawing.runs.empty()) return;
  geometry_.upload(drawing.quads, GL_STREAM_DRAW);
  drawRuns(drawing.toClip, drawing.runs);
}

bool QuadBatch::holdsPuffs(const FlatDrawing& drawing) const {
  return std::ranges::any_of(drawing.runs, [&](const Run& run) { return run.program == &soft_; });
}

void QuadBatch::drawRuns(const glm::mat4& toClip, std::span<const Run> runs) {
  // Quads may face either way. Culling is switched on at the end, whatever it was before.
  glDisable(GL_CULL_FACE);
  const Program* inUse = nullptr;
  for (std::uint32_t first = 0; const Run& run : runs) {
    // A uniform belongs to its program, so toClip is set again at each change of program and not
    // for each run.
    if (std::exchange(inUse, run.program) != run.program) {
      run.program->use();
      run.program->set("toClip", toClip);
    }
    if (run.texture) uploads_.bind(run.texture);
    // Each run starts where the one before ended: ends of 6 and 18 draw 0 up to 6, then 6 up to
    // 18.
    geometry_.draw(std::exchange(first, run.end), run.end, stats_);
  }
  glEnable(GL_CULL_FACE);
}

void QuadBatch::clear() {
  pending_.vertices.clear();
  pending_.indices.clear();
  runs_.clear();
}

namespace {

bool within(const Rect& inner, const Rect& outer) {
  return inner.x >= outer.x && inner.y >= outer.y &&
         inner.x + inner.width <= outer.x + outer.width &&
         inner.y + inner.height <= outer.y + outer.height;
}

/// Joins two rectangles that share a side's extent and meet, as the bands of one picture do.
bool join(Rect& to, const Rect& other) {
  const bool column = to.x == other.x && to.width == other.width;
  const bool row = to.y == other.y && to.height == other.height;
  const bool meetUp = other.y <= to.y + to.height && to.y <= other.y + other.height;
  const bool meetAcross = other.x <= to.x + to.width && to.x <= other.x + other.width;
  // Only in these cases do the two fill the rectangle round them. In any other it would take in
  // ground that neither covers, and quads seen there would be dropped.
  if (!(column && meetUp) && !(row && meetAcross)) return false;
  const Vec2 low = glm::min(Vec2(to.x, to.y), Vec2(other.x, other.y));
  const Vec2 high = glm::max(Vec2(to.x + to.width, to.y + to.height),
                             Vec2(other.x + other.width, other.y + other.height));
  to = {low.x, low.y, high.x - low.x, high.y - low.y};
  return true;
}

std::optional<Rect> overlap(const Rect& a, const Rect& b) {
  const Vec2 low = glm::max(Vec2(a.x, a.y), Vec2(b.x, b.y));
  const Vec2 high =
      glm::min(Vec2(a.x + a.width, a.y + a.height), Vec2(b.x + b.width, b.y + b.height));
  // Rectangles that merely touch give nothing, so a result has a width and height above zero.
  if (glm::any(glm::lessThanEqual(high, low))) return {};
  return Rect{low.x, low.y, high.x - low.x, high.y - low.y};
}

}  // namespace

void QuadBatch::trim(std::size_t quad, const std::array<Vec2, 4>& clip, const Rect& cover) {
  // The pieces reach a little under the cover, so that no row of pixels falls between.
  constexpr float kUnder = 1e-4f;
  const Vec2 low = clip[0], high = clip[2];
  const float bottom = cover.y + kUnder, top = cover.y + cover.height - kUnder;
  const float left = cover.x + kUnder, right = cover.x + cover.width - kUnder;
  std::vector<Rect> pieces;
  const auto piece = [&](float x0, float y0, float x1, float y1) {
    if (x1 > x0 && y1 > y0) pieces.push_back({x0, y0, x1 - x0, y1 - y0});
  };
  // Two bands across the full width, below and above, then the sides between them. The sides stop
  // at the bands because translucent pieces that overlapped would show twice as strong there.
  piece(low.x, low.y, high.x, bottom);
  piece(low.x, top, high.x, high.y);
  piece(low.x, std::max(low.y, bottom), left, std::min(high.y, top));
  piece(right, std::max(low.y, bottom), high.x, std::min(high.y, top));

  // From clip space back to the quad's own, which it spans in a straight line.
  const Vertex* corners = &pending_.vertices[4 * quad];
  // Copied, since push_back below may move the vertices that corners points to. One corner can
  // stand for all because only untextured quads of a single colour are trimmed.
  const Vertex model = corners[0];
  const Vec3 origin = corners[0].position, across = corners[3].position - origin,
             up = corners[1].position - origin;
  std::vector<std::uint32_t>& indices =
      trimmed_.emplace_back(quad, std::vector<std::uint32_t>{}).second;
  for (const Rect& area : pieces) {
    const auto first = static_cast<std::uint32_t>(pending_.vertices.size());
    for (Vec2 corner :
         {Vec2(area.x, area.y), Vec2(area.x, area.y + area.height),
          Vec2(area.x + area.width, area.y + area.height), Vec2(area.x + area.width, area.y)}) {
      // The share of the way across and up: in a quad from -1 to 1, a corner at -0.5 lies at 0.25.
      const Vec2 along = (corner - low) / (high - low);
      Vertex vertex = model;
      vertex.position = origin + along.x * across + along.y * up;
      pending_.vertices.push_back(vertex);
    }
    for (std::uint32_t index : {0, 1, 2, 0, 2, 3}) indices.push_back(first + index);
  }
}

void QuadBatch::dropHidden(const View& view) {
  // Counted before trim appends vertices, so that the numbers still match the quads in the
  // indices.
  const std::size_t count = pending_.vertices.size() / 4;
  hidden_.assign(count, false);
  solids_.clear();
  trimmed_.clear();
  programs_.resize(count);
  for (std::uint32_t first = 0; const Run& each : runs_) {
    for (std::uint32_t index = first; index < each.end; index += 6)
      programs_[index / 6] = each.program;
    first = each.end;
  }
  // Goes from the last quad, which lies on top, to the first, so solids_ holds just what is drawn
  // over the quad in hand.
  for (std::size_t quad = count; quad-- > 0;) {
    const Vertex* corners = &pending_.vertices[4 * quad];
    std::array<Vec2, 4> clip;
    for (int i = 0; i < 4; ++i) {
      const glm::vec4 at = view.toClip * glm::vec4(corners[i].position, 1);
      clip[i] = Vec2(at) / at.w;
    }
    // The corners go round from the lower left, up first.
    if (clip[0].x != clip[1].x || clip[0].y != clip[3].y) continue;
    // Only upright rectangles get this far; tilted quads are kept whole and hide nothing.
    const Vec2 low = glm::min(clip[0], clip[2]), high = glm::max(clip[0], clip[2]);
    const Rect area{low.x, low.y, high.x - low.x, high.y - low.y};
    if (std::ranges::any_of(solids_, [&](const Rect& solid) { return within(area, solid); })) {
      hidden_[quad] = true;
      continue;
    }
    // A texture may have holes that the corner colours do not tell of, so only plain quads with
    // full opacity at every corner count as covers.
    const bool plain = programs_[quad] == &plain_;
    const bool solid = plain && std::all_of(corners, corners + 4,
                                            [](const Vertex& it) { return it.color.a == 255; });
    const bool even = std::all_of(corners, corners + 4,
                                  [&](const Vertex& it) { return it.color == corners[0].color; });
    // The pieces take one corner's colour, so all four must agree. The last two tests leave out
    // mirrored quads, whose low and high trim would mistake.
    if (plain && !solid && even && clip[0] == low && clip[2] == high) {
      hidden_[quad] = trimRound(quad, clip, area);
    }
    // Added after the quad's own test, which it would otherwise pass against itself.
    if (solid) addSolid(area);
  }
  keepShown();
}

bool QuadBatch::trimRound(std::size_t quad, const std::array<Vec2, 4>& clip, const Rect& area) {
  // A dimmer over the whole screen is worth drawing round a panel that hides much of it.
  constexpr float kWorthTrimming = 0.2f;
  // Clip space shows -1 to 1, and only that part counts. A full-screen quad has an area of 4, so a
  // cover has to hide more than 0.8 of it. The first such cover found is used, not the largest.
  const std::optional<Rect> seen = overlap(area, {-1, -1, 2, 2});
  if (!seen) return false;
  const auto worth = [&](const Rect& cover) {
    const std::optional<Rect> hidden = overlap(*seen, cover);
    return hidden && hidden->width * hidden->height > kWorthTrimming * seen->width * seen->height;
  };
  const auto cover = std::ranges::find_if(solids_, worth);
  if (cover == solids_.end()) return false;
  trim(quad, clip, *overlap(*seen, *cover));
  return true;
}

void QuadBatch::addSolid(Rect area) {
  // Each join may make the area fit another, so the search starts over until none does: four
  // quarters of a panel become halves, then the whole. The erase spoils the iterator, hence the
  // break.
  for (bool grew = true; grew;) {
    grew = false;
    for (auto other = solids_.begin(); other != solids_.end(); ++other) {
      if (join(area, *other)) {
        solids_.erase(other);
        grew = true;
        break;
      }
    }
  }
  solids_.push_back(area);
}

void QuadBatch::keepShown() {
  // Each quad has six indices in turn, and each run ends on a quad's last.
  std::vector<std::uint32_t> indices;
  indices.reserve(pending_.indices.size());
  auto next = trimmed_.rbegin();  // Found from the last quad back.
  for (std::uint32_t first = 0; Run & each : runs_) {
    // Read before it is overwritten below, because the next run starts at the old end.
    const std::uint32_t end = each.end;
    for (std::uint32_t index = first; index < end; index += 6) {
      // The pieces go in where their quad stood, which keeps the drawing order. The quad is marked
      // hidden as well, so its own six indices are then left out.
      if (next != trimmed_.rend() && next->first == index / 6) {
        indices.insert(indices.end(), next->second.begin(), next->second.end());
        ++next;
      }
      if (hidden_[index / 6]) continue;
      indices.insert(indices.end(), pending_.indices.begin() + index,
                     pending_.indices.begin() + index + 6);
    }
    first = end;
    // A run that is hidden entirely now ends where the one before it does, and Geometry::draw
    // passes over it.
    each.end = static_cast<std::uint32_t>(indices.size());
  }
  // The vertices of dropped quads stay, so the remaining indices still point to the right ones.
  pending_.indices = std::move(indices);
}

}  // namespace wf::gl
