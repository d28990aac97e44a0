#include "engine/render/device.h"

#include <algorithm>

#include "engine/core/display.h"
#include "engine/render/edge_smoothing.h"
#include "engine/render/enlarging.h"
#include "engine/render/gl/scene_painter.h"

namespace wf {
namespace {

/// Multisampling is nearly free on a graphics chip, but more than doubles the work without one.
int affordableSamples() {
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

const gl::Target& fitted(std::optional<gl::Target>& target, glm::ivec2 size = display().size,
                         int samples = 0) {
  if (!target || target->size != size) target.emplace(size, samples);
  return *target;
}

/// What is done on the processor to a world drawn without a graphics chip.
struct ReadBack {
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

  void drawWorld(const Camera& camera, bool smooth);
  void drawWorldSmall(const Camera& camera, bool smooth);
};

void Device::Parts::drawWorld(const Camera& camera, bool smooth) {
  if (samples > 0 && !smooth) {
    painter.draw(camera, *frame);
  } else if (samples > 0) {
    painter.draw(camera, fitted(world, frame->size, samples));
    gl::copyPixels(world->framebuffer, frame->framebuffer, {}, frame->size, GL_COLOR_BUFFER_BIT);
  } else {
    drawWorldSmall(camera, smooth);
  }
}

void Device::Parts::drawWorldSmall(const Camera& camera, bool smooth) {
  // Without a graphics chip, the rasteriser's own pass over every pixel would cost several times
  // what smoothing the pixels read back does.
  const glm::ivec2 size(glm::max(glm::round(Vec2(frame->size) * kSoftwareScale), Vec2(1)));
  painter.draw(camera, fitted(world, size));
  if (!readBack) readBack.emplace();
  world->read(readBack->drawn);
  if (smooth) readBack->smoother.smooth(readBack->drawn, size);
  readBack->enlarged.resize(static_cast<std::size_t>(frame->size.x) * frame->size.y);
  readBack->enlarger.enlarge(readBack->drawn, size, readBack->enlarged, frame->size);
  frame->write(readBack->enlarged);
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
  for (const Camera* camera : cameras) {
    if (fillsScreen(camera)) {
      parts_->drawWorld(*camera, smoothsEdges);
    } else {
      parts_->painter.draw(*camera, frame);
    }
  }
  return parts_->painter.stats();
}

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

}  // namespace wf
