#include <benchmark/benchmark.h>

#include "engine/host/engine.h"
#include "engine/physics/physics.h"
#include "engine/render/edge_smoothing.h"
#include "engine/render/enlarging.h"
#include "engine/render/gl/quad_painter.h"
#include "engine/scene/world.h"
#include "engine/tween/tween.h"

namespace wf {
namespace {

/// A frame of 2,000 objects with 500 tweens and 100 bodies, which keep dropping to the ground.
void BusyFrame(benchmark::State& state) {
  Engine engine;
  for (int i = 0; i < 2000; ++i) {
    Object& object = makeObject("thing", {i % 50 * 2, 0, i / 50 * 2});
    if (i < 500) moveTo(object, {.y = 5, .time = 1 + i / 100.f, .loop = Loop::kPingPong});
  }
  makeObject("ground", {0, -1, 0}).add<BoxCollider>(Vec3(400, 2, 400));
  Refs<RigidBody> bodies;
  for (int i = 0; i < 100; ++i) {
    Object& object = makeObject("body", {i % 10 * 3, 1 + i % 7, i / 10 * 3});
    if (i % 2) {
      object.add<BoxCollider>();
    } else {
      object.add<SphereCollider>();
    }
    bodies.push_back(object.add<RigidBody>());
  }
  for (auto _ : state) {
    bodies[gameTime().frame % bodies.count()]->velocity = kUp * 8.f;
    engine.frame(1.f / 30);
  }
}
BENCHMARK(BusyFrame)->Unit(benchmark::kMillisecond);

/// A picture with stripes aslant, which a frame drawn without a graphics chip is read back as.
std::vector<glm::u8vec4> stripes(glm::ivec2 size) {
  std::vector<glm::u8vec4> picture(static_cast<std::size_t>(size.x) * size.y);
  for (int y = 0; y < size.y; ++y) {
    for (int x = 0; x < size.x; ++x) {
      picture[y * size.x + x] =
          glm::u8vec4((x + 2 * y) % 97 < 40 ? 230 : 20, y % 256, x % 256, 255);
    }
  }
  return picture;
}

/// Smoothing a whole picture at 1280x720, which a frame drawn without a graphics chip waits for.
void SmoothEdges(benchmark::State& state) {
  const glm::ivec2 size(1280, 720);
  std::vector<glm::u8vec4> picture = stripes(size);
  Workers workers(3);
  EdgeSmoother smoother(workers);
  for (auto _ : state) {
    smoother.smooth(picture, size);
    benchmark::DoNotOptimize(picture.data());
  }
}
BENCHMARK(SmoothEdges)->Unit(benchmark::kMillisecond);

/// Enlarging the world, drawn at 960x540, to 1280x720.
void EnlargeWorld(benchmark::State& state) {
  const glm::ivec2 small(960, 540), large(1280, 720);
  const std::vector<glm::u8vec4> picture = stripes(small);
  std::vector<glm::u8vec4> enlarged(static_cast<std::size_t>(large.x) * large.y);
  Workers workers(3);
  Enlarger enlarger(workers);
  for (auto _ : state) {
    enlarger.enlarge(picture, small, enlarged, large);
    benchmark::DoNotOptimize(enlarged.data());
  }
}
BENCHMARK(EnlargeWorld)->Unit(benchmark::kMillisecond);

/// Painting on the processor, at 1280x720, a button's worth of quads drawn afresh in each frame:
/// 40 plain bands of 400 by 6 pixels, and 20 pictures of 128 pixels square, half of them turned.
void PaintQuads(benchmark::State& state) {
  const glm::ivec2 size(1280, 720);
  std::vector<glm::u8vec4> screen = stripes(size);
  auto picture = std::make_shared<Texture>(Texture{128, 128});
  picture->pixels = stripes({128, 128});
  for (glm::u8vec4& pixel : picture->pixels) pixel.a = static_cast<std::uint8_t>(pixel.g | 128);
  gl::FlatDrawing layer;
  layer.toClip = glm::ortho(0.f, 1280.f, 0.f, 720.f);
  const auto add = [&](Vec2 centre, Vec2 half, float turn, glm::u8vec4 color) {
    const glm::mat2 turned(glm::cos(turn), glm::sin(turn), -glm::sin(turn), glm::cos(turn));
    for (Vec2 corner : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
      const Vec2 at = centre + turned * ((corner * 2.f - 1.f) * half);
      layer.quads.vertices.push_back({{at, 0}, {}, color, corner});
    }
  };
  for (int i = 0; i < 40; ++i) add({640, 200 + 7 * i}, {200, 3}, 0, glm::u8vec4(40, 160, 60, 255));
  for (int i = 0; i < 20; ++i) add({300 + 30 * i, 400}, {64, 64}, i % 2 * 0.08f, glm::u8vec4(255));
  for (std::uint32_t quad = 0; quad < 60; ++quad) {
    for (std::uint32_t corner : {0, 1, 2, 0, 2, 3})
      layer.quads.indices.push_back(4 * quad + corner);
  }
  layer.runs = {{nullptr, nullptr, 0, 40 * 6}, {nullptr, picture, 0, 60 * 6}};
  gl::QuadPainter painter;
  DrawStats stats;
  for (auto _ : state) {
    painter.paint(layer, {{0, 0}, size}, screen, size, stats);
    benchmark::DoNotOptimize(screen.data());
  }
  state.counters["pixels"] = 40 * 400 * 6 + 20 * 128 * 128;
}
BENCHMARK(PaintQuads)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace wf
