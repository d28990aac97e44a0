#include "engine/render/device.h"

#include <algorithm>

#include "engine/core/display.h"
#include "engine/render/edge_smoothing.h"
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

const gl::Target& fitted(std::optional<gl::Target>& target, int samples = 0,
                         const gl::Target* lender = nullptr) {
  if (!target || target->size != display().size) target.emplace(display().size, samples, lender);
  return *target;
}

}  // namespace

struct Device::Parts {
  gl::ScenePainter painter;
  std::optional<gl::Target> frame, jagged;
  const int samples = affordableSamples();
  std::optional<EdgeSmoother> smoother;  ///< Made when first needed, for it keeps threads.
  std::vector<glm::u8vec4> pixels;

  void drawSmoothed(const Camera& camera);
};

void Device::Parts::drawSmoothed(const Camera& camera) {
  painter.draw(camera, fitted(jagged, samples, samples > 0 ? nullptr : &*frame));
  if (samples > 0) {
    gl::copyPixels(jagged->framebuffer, frame->framebuffer, {}, frame->size, GL_COLOR_BUFFER_BIT);
    return;
  }
  // Without multisampling there is no graphics chip: the rasteriser's own pass over every pixel
  // would cost several times what smoothing the pixels read back does.
  jagged->read(pixels);
  if (!smoother) smoother.emplace();
  smoother->smooth(pixels, frame->size);
  frame->write(pixels);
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
    if (smoothsEdges && fillsScreen(camera)) {
      parts_->drawSmoothed(*camera);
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
