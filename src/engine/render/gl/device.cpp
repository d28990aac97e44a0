#include "engine/render/device.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <cstring>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "engine/core/display.h"
#include "engine/core/log.h"
#include "engine/render/edge_smoothing.h"
#include "engine/render/enlarging.h"
#include "engine/render/gl/overlay.h"
#include "engine/render/gl/view_meter.h"

namespace wf {
namespace {

/// The samples that `WINDFALL_SAMPLES` asks for, so that either way of drawing can be tried on any
/// machine: 0 takes the processor's way, more the graphics chip's, up to what the context allows.
std::optional<int> chosenSamples() {
  const char* chosen = std::getenv("WINDFALL_SAMPLES");
  if (!chosen || !*chosen) return std::nullopt;
  int samples = 0;
  const char* end = chosen + std::strlen(chosen);
  if (const auto [rest, fault] = std::from_chars(chosen, end, samples);
      fault != std::errc{} || rest != end || samples < 0) {
    logWarning(
        fmt::format("WINDFALL_SAMPLES={} is not a count of samples; it is left out", chosen));
    return std::nullopt;
  }
  GLint most = 0;
  glGetIntegerv(GL_MAX_SAMPLES, &most);
  return std::min(samples, static_cast<int>(most));
}

/// Multisampling is nearly free on a graphics chip, but more than doubles the work without one.
int affordableSamples() {
  if (const std::optional<int> chosen = chosenSamples()) return *chosen;
  const std::string_view renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  const auto named = [&](std::string_view name) { return renderer.find(name) != renderer.npos; };
  return named("llvmpipe") || named("softpipe") ? 0 : 4;
}

bool fillsScreen(const Camera* camera) {
  return camera->layer != Layer::kInterface && camera->viewport == Rect{};
}

/// The cameras that show, from the lowest up. At one depth the world lies under the flat layers.
std::vector<const Camera*> uncoveredCameras() {
  std::vector<const Camera*> cameras(Camera::all().begin(), Camera::all().end());
  std::ranges::stable_sort(cameras, {},
                           [](const Camera* it) { return std::pair(it->depth, it->layer); });
  const auto cover = std::find_if(cameras.rbegin(), cameras.rend(), fillsScreen);
  if (cover != cameras.rend()) cameras.erase(cameras.begin(), std::prev(cover.base()));
  return cameras;
}

/// Without a graphics chip the world is drawn at this part of the screen's width and height, and
/// enlarged on the processor: that costs a small part of what it spares.
constexpr float kSoftwareScale = 0.75f;

/// Whether a rectangle of a widget stands upright over the whole of the screen.
bool coversScreen(const glm::mat4& toClip, const Rect& area) {
  const auto corner = [&](float x, float y) {
    const glm::vec4 clip = toClip * glm::vec4(x, y, 0, 1);
    return Vec2(clip) / clip.w;
  };
  const Vec2 low = corner(area.x, area.y), high = corner(area.x + area.width, area.y + area.height);
  const Vec2 across = corner(area.x + area.width, area.y);
  const bool upright = std::abs(across.y - low.y) < 1e-4f;
  return upright && glm::all(glm::lessThanEqual(glm::min(low, high), Vec2(-1))) &&
         glm::all(glm::greaterThanEqual(glm::max(low, high), Vec2(1)));
}

/// The share of the world that shows through the plain colours that the flat layers in `above`
/// lay over the whole screen, such as the dimmer behind a dialog.
float showingThrough(std::span<const Camera* const> above) {
  float share = 1;
  std::vector<Quad> quads;
  for (const Camera* camera : above) {
    if (camera->layer != Layer::kInterface || camera->viewport != Rect{}) continue;
    const gl::View view(*camera);
    for (const Renderer* renderer : Renderer::all()) {
      const auto* widget = dynamic_cast<const Widget*>(renderer);
      if (!widget || widget->laysOutLetters() || widget->object().layer() != camera->layer) {
        continue;
      }
      quads.clear();
      widget->appendQuads(quads);
      const glm::mat4 toClip = view.toClip * view.transformOf(widget->object());
      for (const Quad& quad : quads) {
        if (quad.texture || !coversScreen(toClip, quad.area)) continue;
        share *= 1 - std::clamp(std::min(quad.color.a, quad.lowerColor.value_or(quad.color).a), 0.f,
                                1.f);
      }
    }
  }
  return share;
}

/// Behind a dimmer, the world is seen the less for it, and is drawn smaller still: at a half behind
/// the briefing's and a dialog's, at three eighths behind an ad's.
float softwareScale(float showing) {
  constexpr float kBehindDialog = 0.7f, kBehindCard = 0.15f;  ///< Shares of the world seen.
  constexpr float kDialogScale = 0.5f, kCardScale = 0.375f;
  if (showing > kBehindDialog) return kSoftwareScale;
  return showing > kBehindCard ? kDialogScale : kCardScale;
}

const gl::Target& fitted(std::optional<gl::Target>& target, glm::ivec2 size = display().size,
                         int samples = 0) {
  if (!target || target->size != size) target.emplace(size, samples);
  return *target;
}

/// The rasteriser takes working memory of a few hundred kilobytes for each draw and gives it back
/// at once. Left to itself the allocator hands such memory at the top of its heap back to the
/// system when it is freed, and the next draw faults it in again, zeroed, page by page: nearly 2
/// ms a frame in some scenes. So the allocator starts where it would settle after large frees,
/// keeping everything under 32 MiB in its heap and up to 64 MiB of it free.
void keepFreedMemory() {
#if defined(__GLIBC__)
  constexpr int kMiB = 1 << 20;
  mallopt(M_MMAP_THRESHOLD, 32 * kMiB);
  mallopt(M_TRIM_THRESHOLD, 64 * kMiB);
#endif
}

/// What is done on the processor to a world drawn without a graphics chip.
struct ReadBack {
  ReadBack() { keepFreedMemory(); }

  Workers workers{3};
  EdgeSmoother smoother{workers};
  Enlarger enlarger{workers};
  std::vector<glm::u8vec4> drawn, enlarged;
};

}  // namespace

struct Device::Parts {
  gl::ScenePainter painter;
  std::optional<gl::Target> frame, world;
  const int samples = affordableSamples();
  std::optional<ReadBack> readBack;  ///< Made when first needed, for it keeps threads.
  gl::Overlay overlay;
  gl::StillWorld still;
  gl::ViewMeter meter;

  /// Draws the world that fills the screen, then the cameras `above` it.
  void drawWorld(const Camera& camera, bool smooth, std::span<const Camera* const> above);
  using Pixels = std::span<const glm::u8vec4>;
  using Areas = std::span<const gl::PixelArea>;
  /// Draws it at `size` and gives it enlarged to the frame's size; `over` is laid over it, unless
  /// it is empty, and hides it wholly in the rectangles `hidden`.
  std::vector<glm::u8vec4>& drawWorldSmall(const Camera& camera, bool smooth, glm::ivec2 size,
                                           Pixels over, Areas hidden);
};

void Device::Parts::drawWorld(const Camera& camera, bool smooth,
                              std::span<const Camera* const> above) {
  if (samples > 0) {
    if (smooth) {
      painter.draw(camera, fitted(world, frame->size, samples));
      gl::copyPixels(world->framebuffer, frame->framebuffer, {}, frame->size, GL_COLOR_BUFFER_BIT);
    } else {
      painter.draw(camera, *frame);
    }
    for (const Camera* layer : above) painter.draw(*layer, *frame);
    return;
  }
  const float scale = softwareScale(showingThrough(above));
  const bool flat = !above.empty() && overlay.gather(painter, above, frame->size);
  const Pixels over = flat ? overlay.picture(painter) : Pixels{};
  const glm::ivec2 size(glm::max(glm::round(Vec2(frame->size) * scale), Vec2(1)));
  std::vector<glm::u8vec4>& pixels =
      drawWorldSmall(camera, smooth, size, over, flat ? overlay.hidden(size) : Areas{});
  const bool painted = flat && overlay.paintRest(painter, pixels);
  frame->write(pixels);
  if (painted) return;
  if (flat) {
    overlay.drawRest(painter, *frame);
  } else {
    for (const Camera* layer : above) painter.draw(*layer, *frame);
  }
}

std::vector<glm::u8vec4>& Device::Parts::drawWorldSmall(const Camera& camera, bool smooth,
                                                        glm::ivec2 size, Pixels over,
                                                        Areas hidden) {
  // Without a graphics chip, the rasteriser's own pass over every pixel would cost several times
  // what smoothing the pixels read back does.
  painter.draw(camera, fitted(world, size), hidden, &still);
  if (!readBack) readBack.emplace();
  world->read(readBack->drawn);
  if (smooth) readBack->smoother.smooth(readBack->drawn, size);
  readBack->enlarged.resize(static_cast<std::size_t>(frame->size.x) * frame->size.y);
  readBack->enlarger.enlarge(readBack->drawn, size, readBack->enlarged, frame->size, over);
  return readBack->enlarged;
}

Device::Device() : parts_(std::make_unique<Parts>()) {}
Device::~Device() = default;

DrawStats Device::draw() {
  const gl::Target& frame = fitted(parts_->frame);
  parts_->painter.beginFrame();

  const std::vector<const Camera*> cameras = uncoveredCameras();
  if (cameras.empty() || !fillsScreen(cameras.front())) {
    glBindFramebuffer(GL_FRAMEBUFFER, frame.framebuffer);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
  }
  if (!cameras.empty() && fillsScreen(cameras.front())) {
    parts_->drawWorld(*cameras.front(), smoothsEdges, std::span(cameras).subspan(1));
  } else {
    for (const Camera* camera : cameras) parts_->painter.draw(*camera, frame);
  }
  return parts_->painter.stats();
}

int Device::samples() const { return parts_->samples; }

void Device::finish() const { glFinish(); }

void Device::copyToSurface() const {
  gl::copyPixels(parts_->frame->framebuffer, 0, {}, parts_->frame->size, GL_COLOR_BUFFER_BIT);
}

Texture Device::readPixels() const {
  const glm::ivec2 size = parts_->frame->size;
  Texture picture{size.x, size.y};
  parts_->frame->read(picture.pixels);
  const auto row = [&](int y) { return picture.pixels.begin() + y * size.x; };
  for (int y = 0; y < size.y / 2; ++y) std::swap_ranges(row(y), row(y + 1), row(size.y - 1 - y));
  for (glm::u8vec4& pixel : picture.pixels) pixel.a = 255;
  return picture;
}

ViewMeasure Device::measure(const Camera& camera) {
  return parts_->meter.measure(camera, parts_->painter.uploads(), display().size);
}

}  // namespace wf
