#include <numeric>

#include "engine/core/display.h"
#include "engine/host/host.h"
#include "engine/render/camera.h"
#include "engine/render/device.h"
#include "engine/render/fading.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sky.h"
#include "engine/widgets/text.h"
#include "support/engine_test.h"

namespace wf {
namespace {

constexpr Color kRed = rgb(0xff0000), kBlue = rgb(0x0000ff);

class Panel : public Widget {
 public:
  explicit Panel(Color fill, TexturePtr picture = nullptr) : picture(std::move(picture)) {
    color = fill;
  }
  void appendQuads(std::vector<Quad>& quads) const override {
    quads.push_back({{-1, -1, 2, 2}, uv, color, picture, lower});
  }
  TexturePtr picture;
  Rect uv;
  std::optional<Color> lower;
};

/// A camera that looks down on white ground, far from the origin.
class Drawing : public EngineTest {
 protected:
  Drawing() {
    display().size = {160, 120};
    camera.object().setLocalEuler({90, 0, 0});
    block({0, -1, 0}, {40, 2, 40}, kWhite).casting = Casting::kStatic;
  }

  /// An interface layer with its own camera, for widgets to be added to.
  Object& flatLayer() {
    Object& flat = makeObject("flat").setLayer(Layer::kInterface);
    Camera& overlay = flat.add<Camera>();
    overlay.layer = Layer::kInterface;
    overlay.orthographicSize = 3.6f;
    return flat;
  }

  MeshRenderer& block(Vec3 at, Vec3 size, Color color) {
    MeshBuilder b;
    b.box({}, size, color);
    return site.addChild("block", at).add<MeshRenderer>(b.build());
  }

  /// Whether the world is drawn without a graphics chip, which spares draws that a chip would not
  /// miss: those spared are counted on that path alone, while every picture is checked on both.
  bool drawsInSoftware() { return host->device().samples() == 0; }

  /// Draws a frame and reads the colour at a place on the site.
  Vec3 colorAt(Vec3 place) {
    runFrames();
    stats = host->draw();
    const glm::ivec2 pixel = *camera.toScreen(site.toWorld(place));
    return Vec3(host->picture().pixels.at(pixel.y * display().size.x + pixel.x)) / 255.f;
  }

  Object& site = makeObject("site", {7000, 0, -7000});
  Camera& camera = site.addChild("camera", {0, 20, 0}).add<Camera>();
  std::unique_ptr<Host> host = openHeadless();
  DrawStats stats;
};

TEST_F(Drawing, ShadowsFollowTheirCastersAndTheSunsSwitch) {
  Light& sun = makeObject("Sun").setLocalEuler({45, 90, 0}).add<Light>();
  const Vec3 spot{4, 0, 0};
  const float lit = colorAt(spot).r;
  for (Casting casting : {Casting::kMoving, Casting::kStatic}) {
    MeshRenderer& caster = block({0, 4, 0}, Vec3(2), kRed);
    caster.casting = casting;
    EXPECT_LT(colorAt(spot).r, lit - 0.2f);
    caster.object().setLocalPosition({0, 4, 5});
    EXPECT_EQ(colorAt(spot).r, lit);
    EXPECT_LT(colorAt({4, 0, 5}).r, lit - 0.2f);
    caster.setEnabled(false);
    EXPECT_EQ(colorAt({4, 0, 5}).r, lit);
  }
  block({0, 4, 0}, Vec3(2), kRed);
  sun.shadows = Shadows::kNone;
  EXPECT_NEAR(colorAt(spot).r, lit, 0.01f);
}

TEST_F(Drawing, ShadowsHoldInEveryFrameWhileTheirSquareMovesOn) {
  makeObject("Sun").setLocalEuler({45, 90, 0}).add<Light>();
  const float lit = colorAt({4, 0, 10}).r;
  for (int z = -12; z <= 12; z += 2) block({0, 4, z}, Vec3(1.5f), kRed).casting = Casting::kStatic;
  EXPECT_LT(colorAt({4, 0, 10}).r, lit - 0.2f);
  camera.object().setLocalPosition({0, 20, 10});
  for (int frame = 0; frame < 6; ++frame) EXPECT_LT(colorAt({4, 0, 10}).r, lit - 0.2f) << frame;
}

// Faded out of a view, a red block over a green one shows as a red block alone does, without the
// green one inside, and still casts its shadow.
TEST_F(Drawing, WhatFadesShowsOnlyItsNearestSurfacesAndKeepsItsShadow) {
  makeObject("Sun").setLocalEuler({45, 90, 0}).add<Light>();
  const Vec3 spot{4, 0, 5};
  const float lit = colorAt(spot).r;
  MeshRenderer& alone = block({0, 4, -5}, Vec3(2), kRed);
  MeshBuilder b;
  b.box({}, Vec3(2), kRed);
  b.box({0, -1.5f, 0}, {1.5f, 1, 1.5f}, rgb(0x00ff00));
  MeshRenderer& stacked = site.addChild("stacked", {0, 4, 5}).add<MeshRenderer>(b.build());
  Fading fading;
  fading.step(Refs<MeshRenderer>{alone, stacked}, 0);
  EXPECT_LT(colorAt(spot).r, lit - 0.2f);
  EXPECT_THAT(colorAt({0, 4, 5}), IsNear(colorAt({0, 4, -5}), 0.02f));
  EXPECT_GT(colorAt({0, 4, -5}).g, 0.3f) << "not faded";
}

// Seen from close by through a zoomed view, as a drawn bow's, the edge of a slab's shadow, which
// runs aslant across the texels of the map, blurs over a few of them and runs straight on, rather
// than stepping from texel to texel.
TEST_F(Drawing, AShadowsEdgeSeenFromCloseByIsSoftAndStraight) {
  display().size = {320, 240};
  camera.fieldOfView = 27;
  makeObject("Sun").setLocalEuler({45, 90, 0}).add<Light>();
  block({0, 2, 0}, {4, 0.2f, 2}, kRed).object().setLocalEuler({0, 10, 0});
  // Its edge on the ground runs about along x, near z = 1.15, two units on from the slab.
  camera.object().setLocalPosition({2, 1.3f, 1.15f});
  runFrames();
  host->draw();
  const auto brightness = [&](Vec3 place) {
    const glm::ivec2 pixel = *camera.toScreen(site.toWorld(place));
    const glm::u8vec4 color = host->picture().pixels.at(pixel.y * display().size.x + pixel.x);
    return static_cast<float>(color.r + color.g + color.b);
  };
  // Eleven lines across the edge, five centimetres apart, each sampled every two millimetres.
  constexpr int kLines = 11;
  constexpr float kStep = 0.002f;
  std::vector<float> middles, widths;
  for (int line = 0; line < kLines; ++line) {
    std::vector<float> across;
    for (int step = 0; step < 270; ++step) {
      across.push_back(brightness(
          {1.75f + 0.05f * static_cast<float>(line), 0, 0.88f + kStep * static_cast<float>(step)}));
    }
    const auto [dark, light] = std::ranges::minmax(across);
    ASSERT_GT(light - dark, 100) << line;
    // Where the shade has gone a tenth, half and nine tenths of the way from dark to light.
    const auto at = [&](float share) {
      const auto past = std::ranges::find_if(
          across, [&](float it) { return it >= dark + share * (light - dark); });
      return kStep * static_cast<float>(past - across.begin());
    };
    middles.push_back(at(0.5f));
    widths.push_back(at(0.9f) - at(0.1f));
  }
  // A texel of the map is about six centimetres across here: one look-up alone blurs the edge
  // over less than one, and steps it two or three centimetres off a straight line.
  EXPECT_GT(std::ranges::min(widths), 0.07f);
  const auto offMiddle = [](int line) { return static_cast<float>(line) - (kLines - 1) / 2.f; };
  const float mean = std::accumulate(middles.begin(), middles.end(), 0.f) / kLines;
  float slope = 0, spread = 0;
  for (int line = 0; line < kLines; ++line) {
    slope += offMiddle(line) * middles[line];
    spread += offMiddle(line) * offMiddle(line);
  }
  slope /= spread;
  for (int line = 0; line < kLines; ++line) {
    EXPECT_NEAR(middles[line], mean + slope * offMiddle(line), 0.016f) << line;
  }
}

TEST_F(Drawing, OnlyWhatAnUncoveredCameraSeesIsDrawn) {
  colorAt({});
  const int before = stats.triangles;
  block({200, 0, 0}, Vec3(2), kRed);
  block({}, Vec3(2), kRed).object().setLayer(Layer::kMap);
  camera.object().addChild("covered").add<Camera>().depth = -1;
  colorAt({});
  EXPECT_EQ(stats.triangles, before);
}

TEST_F(Drawing, WidgetsBlendFromFarToNearAndSolidsHideThoseInTheWorld) {
  block({0, 2, 0}, Vec3(2), kRed).material().unlit = true;
  site.addChild("hidden", {0, 0.5f, 0}).setLocalEuler({90, 0, 0}).add<Panel>(kBlue);
  EXPECT_THAT(colorAt({}), IsNear(kRed, 0.01f));

  Object& flat = flatLayer();
  flat.addChild("near", {0, 0, 5}).add<Panel>(withAlpha(kWhite, 0.5f));
  flat.addChild("far", {0, 0, 6}).add<Panel>(kBlue);
  EXPECT_THAT(colorAt({}), IsNear(Vec3(0.5f, 0.5f, 1), 0.01f));
}

TEST_F(Drawing, AFlatLayerLeavesOutWhatASolidPlainWidgetOverItHides) {
  Object& flat = flatLayer();
  flat.addChild("under", {0, 0, 6}).setLocalScale(0.5f).add<Panel>(kRed);
  Panel& over = flat.addChild("over", {0, 0, 5}).add<Panel>(withAlpha(kBlue, 0.99f));
  colorAt({});
  const int bothDrawn = stats.triangles;

  over.color = kBlue;
  EXPECT_THAT(colorAt({}), IsNear(kBlue, 0.01f));
  EXPECT_EQ(stats.triangles, bothDrawn - 2);
  over.object().setLocalScale(0.4f);
  EXPECT_THAT(colorAt({}), IsNear(kBlue, 0.01f));
  EXPECT_EQ(stats.triangles, bothDrawn);

  // A dimmer over the whole screen is drawn in four pieces round what hides much of it.
  flat.addChild("dimmer", {0, 0, 5.5f}).setLocalScale(10).add<Panel>(withAlpha(kRed, 0.5f));
  over.object().setLocalScale(3);
  over.color = withAlpha(kBlue, 0.99f);
  colorAt({});
  const int allDrawn = stats.triangles;
  over.color = kBlue;
  EXPECT_THAT(colorAt({}), IsNear(kBlue, 0.01f));
  EXPECT_EQ(stats.triangles, allDrawn - 2 - 2 + 4 * 2);
}

TEST_F(Drawing, TheWorldDrawnSmallerBehindADimmerShowsThroughItInPlace) {
  block({2, 0.5f, 0}, {3, 1, 3}, kRed).material().unlit = true;
  const Vec3 red = colorAt({2, 1, 0}), ground = colorAt({-3, 0, 0});
  Object& flat = flatLayer();
  Panel& dimmer = flat.addChild("dimmer", {0, 0, 5}).setLocalScale(10).add<Panel>(kBlue);
  // Behind a dialog's dimmer and behind an ad's, each with its own size of the world.
  for (const float dim : {0.6f, 0.88f}) {
    dimmer.color = withAlpha(kBlue, dim);
    EXPECT_THAT(colorAt({2, 1, 0}), IsNear(glm::mix(red, Vec3(kBlue), dim), 0.03f)) << dim;
    EXPECT_THAT(colorAt({-3, 0, 0}), IsNear(glm::mix(ground, Vec3(kBlue), dim), 0.03f)) << dim;
  }
}

TEST_F(Drawing, AnOutlinedShadowedTextDrawnAsOnePictureLooksAsItsThreePasses) {
  display().size = {320, 240};
  Object& flat = flatLayer();
  flat.addChild("back", {0, 0, 6}).setLocalScale(10).add<Panel>(rgb(0x3a8f3a));
  Text& words = flat.addChild("words", {0, 0, 5}).add<Text>("Wavy Fig", 1.4f);
  words.color = rgb(0xffe066);
  words.outline = rgb(0x5a2d0c);
  words.shadow = rgb(0x000000, 0.5f);
  const auto drawn = [&] {
    runFrames();
    stats = host->draw();
    return host->picture().pixels;
  };

  // A text is made one picture once it has been drawn alike twice.
  const std::vector<glm::u8vec4> passes = drawn();
  const int passTriangles = stats.triangles;
  const std::vector<glm::u8vec4> picture = drawn();
  EXPECT_EQ(stats.triangles, passTriangles - 3 * 2 * 7 + 2);
  int lettered = 0, apart = 0;
  double difference = 0;
  for (std::size_t i = 0; i < passes.size(); ++i) {
    const Vec3 before = Vec3(passes[i]) / 255.f, after = Vec3(picture[i]) / 255.f;
    lettered += glm::distance(before, Vec3(rgb(0x3a8f3a))) > 0.1f;
    const float apartBy = glm::length(after - before);
    apart += apartBy > 0.2f;
    difference += apartBy;
  }
  // The picture is looked up once more between pixels, so that only some edges differ, and a
  // little.
  EXPECT_GT(lettered, 4000);
  EXPECT_LT(apart, lettered / 50) << lettered;
  EXPECT_LT(difference / lettered, 0.025) << lettered;
}

TEST_F(Drawing, FlatLayersThatHoldStillAreLaidOverTheWorldAsTheyWouldBeDrawn) {
  block({1, 0.5f, 0}, {3, 1, 3}, kRed).material().unlit = true;
  Object& flat = flatLayer();
  auto checks = std::make_shared<Texture>(Texture{8, 8});
  for (int i = 0; i < 64; ++i) {
    checks->pixels.push_back((i % 8 + i / 8) % 2 ? glm::u8vec4(0, 120, 0, 160)
                                                 : glm::u8vec4(200, 200, 0, 255));
  }
  flat.addChild("dimmer", {0, 0, 7}).setLocalScale(10).add<Panel>(withAlpha(kBlue, 0.3f));
  flat.addChild("picture", {-1.5f, 1.5f, 6}).add<Panel>(kWhite, checks);
  Object& throbbing = flat.addChild("throbbing", {1, -1, 5});
  throbbing.add<Panel>(withAlpha(kRed, 0.7f));
  flat.addChild("over", {1.5f, -1.5f, 4}).setLocalScale(0.5f).add<Panel>(withAlpha(kWhite, 0.5f));
  Object& sliding = flat.addChild("sliding", {-9, 0, 3});
  sliding.add<Panel>(withAlpha(kBlue, 0.8f));
  // A dot in the upper left corner, whose coming and going draws every layer as it stands.
  Panel& dot = flat.addChild("dot", {-2.35f, 3.55f, 2}).setLocalScale(0.04f).add<Panel>(kWhite);
  const auto drawn = [&] {
    runFrames();
    stats = host->draw();
    return host->picture().pixels;
  };
  const auto drawnWhole = [&] {
    dot.setEnabled(!dot.enabled());
    drawn();
    dot.setEnabled(!dot.enabled());
    return drawn();
  };
  // Beside the dot, every pixel is as it is when every layer is drawn.
  const auto farthestApart = [&](const auto& one, const auto& other) {
    int farthest = 0;
    for (std::size_t i = 0; i < one.size(); ++i) {
      if (i % 160 < 8 && i / 160 > 110) continue;
      const glm::ivec4 apart = glm::abs(glm::ivec4(one[i]) - glm::ivec4(other[i]));
      farthest = std::max({farthest, apart.r, apart.g, apart.b});
    }
    return farthest;
  };

  // Drawn whole, then into a picture, and then the picture alone stands for five quads.
  drawn();
  const int wholeTriangles = stats.triangles;
  drawn();
  drawn();
  if (drawsInSoftware()) {
    EXPECT_EQ(stats.triangles, wholeTriangles - 5 * 2);
  }
  // The throbbing square and the sliding one, as they stand in each frame, against all drawn.
  std::vector<std::vector<glm::u8vec4>> frames;
  const auto pose = [&](int frame) {
    throbbing.setLocalScale(0.6f + 0.05f * static_cast<float>(frame % 5));
    sliding.setLocalPosition(
        {frame < 12 ? -9.f : -9.f + 0.8f * static_cast<float>(frame - 12), 0, 3});
  };
  for (int frame = 0; frame < 60; ++frame) {
    pose(frame);
    frames.push_back(drawn());
    if (frame == 8 && drawsInSoftware()) {
      EXPECT_EQ(stats.triangles, wholeTriangles - 2 * 2) << "the picture and the dot stand apart";
    }
  }
  for (int frame = 0; frame < 60; ++frame) {
    pose(frame);
    EXPECT_LE(farthestApart(frames[frame], drawnWhole()), 2) << frame;
  }
}

// Quads drawn afresh over a flat layer's picture are painted on the processor; each frame is as
// the device draws it, to within a few levels, and that in few pixels.
TEST_F(Drawing, QuadsPaintedOverTheWorldLookAsTheDeviceDrawsThem) {
  display().size = {320, 240};
  block({1, 0.5f, 0}, {3, 1, 3}, kRed).material().unlit = true;
  Object& flat = flatLayer();
  // Rings of colour and opacity, premultiplied, which show a lookup that lands a little off, and
  // clear beyond them.
  auto rings = std::make_shared<Texture>(Texture{64, 48});
  for (int i = 0; i < 64 * 48; ++i) {
    const float reach = glm::length(Vec2(i % 64 - 31.5f, i / 64 - 23.5f));
    const float opacity = reach > 22 ? 0 : 0.5f + 0.5f * std::cos(reach * 0.7f);
    rings->pixels.push_back(
        glm::u8vec4(glm::vec4(0.9f, 0.5f + 0.4f * std::sin(reach), 0.2f, 1) * opacity * 255.f));
  }
  auto tiles = std::make_shared<Texture>(*rings);
  tiles->repeats = true;
  flat.addChild("still", {0, 0, 9}).setLocalScale({3, 0.6f, 1}).add<Panel>(kWhite, rings);
  struct Moving {
    Object& object;
    Vec3 scale;
    float turn, growth;
  };
  std::vector<Moving> moving;
  const auto add = [&](Vec3 at, Vec3 scale, float turn, float growth, TexturePtr picture,
                       Color color = kWhite) -> Panel& {
    Object& object = flat.addChild("moving", at).setLocalScale(scale);
    moving.push_back({object, scale, turn, growth});
    return object.add<Panel>(color, std::move(picture));
  };
  add({-2, 1.5f, 5}, {1, 0.75f, 1}, 5, 0.02f, rings);                       // about its own size
  add({-0.5f, 1.8f, 5}, {0.25f, 0.2f, 1}, 0, 0.01f, rings);                 // three levels smaller
  add({2, 1, 5}, {-1.4f, 1, 1}, 40, 0.02f, rings, withAlpha(kBlue, 0.8f));  // mirrored, tinted
  add({-2, -1.5f, 5}, {0.8f, 0.8f, 1}, 0, 0.03f, tiles).uv = {0.2f, 0.1f, 2.5f, 1.5f};
  Panel& band = add({1.5f, -1.6f, 4}, {2, 0.4f, 1}, 0, 0.02f, nullptr, withAlpha(kWhite, 0.9f));
  band.lower = withAlpha(rgb(0x208040), 0.6f);
  add({0, -0.5f, 3}, {0.6f, 0.6f, 1}, 10, 0.04f, nullptr, withAlpha(kWhite, 0));  // light alone
  add({-0.4f, 0.2f, 6}, {0.3f, 0.2f, 1}, 0, 0.02f, nullptr, rgb(0x30c050));       // opaque
  const auto pose = [&](int frame) {
    for (const Moving& it : moving) {
      const float f = static_cast<float>(frame % 7);
      it.object.setLocalEuler({0, 0, it.turn * f / 7});
      it.object.setLocalScale(it.scale * (1 + it.growth * f));
    }
  };
  const auto drawn = [&] {
    runFrames();
    stats = host->draw();
    return host->picture().pixels;
  };

  flat.get<Camera>().setEnabled(false);
  drawn();
  const DrawStats world = stats;
  flat.get<Camera>().setEnabled(true);
  pose(0);
  drawn();
  std::vector<std::vector<glm::u8vec4>> frames;
  std::vector<DrawStats> counts;
  for (int frame = 1; frame < 22; ++frame) {
    pose(frame);
    frames.push_back(drawn());
    counts.push_back(stats);
  }
  // Once the picture is made, the device draws the world alone: the rest is painted.
  if (drawsInSoftware()) {
    EXPECT_EQ(counts.back().drawCalls, world.drawCalls);
    EXPECT_GE(counts.back().triangles, world.triangles + 2 * 6);
  }
  // A dot in the corner, whose coming and going draws every layer as it stands.
  Panel& dot = flat.addChild("dot", {-4.7f, 3.55f, 2}).setLocalScale(0.04f).add<Panel>(kWhite);
  dot.setEnabled(false);
  for (int frame = 1; frame < 22; ++frame) {
    pose(frame);
    dot.setEnabled(true);
    drawn();
    dot.setEnabled(false);
    const std::vector<glm::u8vec4> device = drawn();
    int farthest = 0, apart = 0;
    for (std::size_t i = 0; i < device.size(); ++i) {
      const glm::ivec4 by = glm::abs(glm::ivec4(device[i]) - glm::ivec4(frames[frame - 1][i]));
      farthest = std::max({farthest, by.r, by.g, by.b});
      apart += glm::any(glm::greaterThan(by, glm::ivec4(0)));
    }
    EXPECT_LE(farthest, 3) << frame;
    EXPECT_LT(apart, static_cast<int>(device.size()) / 20) << frame;
  }
}

// Blocks that hold still are kept from frame to frame while a shadow and a block move among them;
// each frame is the same as it is when the view has just moved and everything is drawn.
TEST_F(Drawing, WhatHoldsStillIsKeptAndShowsAsItWouldBeDrawn) {
  makeObject("Sun").setLocalEuler({45, 90, 0}).add<Light>();
  for (int x = -6; x <= 6; x += 3) block({x, 1, 4}, Vec3(1.5f), kRed).casting = Casting::kStatic;
  Object& caster = block({-8, 5, -2}, Vec3(1.5f), kBlue).object();
  MeshRenderer& shadowless = block({-6, 0.5f, 8}, Vec3(1), kRed);
  shadowless.casting = Casting::kNone;
  Object& mover = shadowless.object();
  const auto drawn = [&] {
    runFrames();
    stats = host->draw();
    return host->picture().pixels;
  };
  const auto drawnWhole = [&] {
    camera.object().setLocalPosition({0, 20, 1});
    drawn();
    camera.object().setLocalPosition({0, 20, 0});
    return drawn();
  };
  const auto pose = [&](int frame) {
    caster.setLocalPosition({-8 + 0.8f * static_cast<float>(frame), 5, -2});
    mover.setLocalPosition({-6 + 0.5f * static_cast<float>(frame), 0.5f, 8});
  };
  std::vector<std::vector<glm::u8vec4>> frames;
  std::vector<int> triangles;
  for (int frame = 0; frame < 40; ++frame) {
    pose(std::max(frame - 12, 0));
    frames.push_back(drawn());
    triangles.push_back(stats.triangles);
  }
  for (int frame = 0; frame < 40; ++frame) {
    pose(std::max(frame - 12, 0));
    const std::vector<glm::u8vec4> whole = drawnWhole();
    EXPECT_TRUE(frames[frame] == whole) << frame;
    if (frame >= 10 && drawsInSoftware()) {
      EXPECT_LT(triangles[frame], stats.triangles) << "kept in frame " << frame;
    }
  }
}

TEST_F(Drawing, APictureDrawnSmallShowsTheMeanOfItsPixels) {
  constexpr int kSide = 66;  // Even, then odd on the way down.
  auto checks = std::make_shared<Texture>(Texture{kSide, kSide});
  for (int i = 0; i < kSide * kSide; ++i) {
    checks->pixels.push_back((i % kSide + i / kSide) % 2 ? glm::u8vec4(255, 0, 0, 255)
                                                         : glm::u8vec4(0, 0, 255, 255));
  }
  Object& flat = flatLayer();
  flat.addChild("picture", {0, 0, 5}).add<Panel>(kWhite, checks);
  EXPECT_THAT(colorAt({}), IsNear(Vec3(0.5f, 0, 0.5f), 0.02f));
}

TEST_F(Drawing, EachSlotTakesItsMaterialAndTexturesScroll) {
  MeshBuilder b;
  b.patch({-4, 1, 0}, {2, 2}, kWhite);
  b.slot = 1;
  b.texturedQuad({Vec3(-2, 1, -2), {-2, 1, 2}, {2, 1, 2}, {2, 1, -2}});
  MeshRenderer& model = site.add<MeshRenderer>(b.build(), Material{.unlit = true});
  model.materials[0]->tint = kBlue;
  const auto redOverBlue = Texture{1, 2, {{255, 0, 0, 255}, {0, 0, 255, 255}}, true};
  model.materials[1]->texture = std::make_shared<Texture>(redOverBlue);
  EXPECT_THAT(colorAt({-4, 1, 0}), IsNear(kBlue, 0.01f));
  EXPECT_THAT(colorAt({0, 1, 1}), IsNear(kRed, 0.15f));
  model.materials[1]->textureOffset = {0, -2.5f};
  EXPECT_THAT(colorAt({0, 1, 1}), IsNear(kBlue, 0.15f));
}

TEST_F(Drawing, CloudsReadTheGlobalValues) {
  setSky({.cloudCover = 2});
  camera.object().setLocalEuler({-90, 0, 0});
  const Vec3 overhead{0, 100, 0};
  EXPECT_GT(colorAt(overhead).r, currentSky().zenith.r + 0.1f);
  shaderGlobals().set("ls_cloudthickness", 0);
  EXPECT_THAT(colorAt(overhead), IsNear(currentSky().zenith, 0.05f));
}

TEST_F(Drawing, ACloudSeenLargeHasASoftEdge) {
  // Straight up through a narrow view, where one texel of the clouds spans many pixels, at a time
  // when the edge of a cloud crosses it.
  camera.object().setLocalEuler({-90, 0, 0});
  camera.fieldOfView = 1.5f;
  shaderGlobals().set("ls_time", glm::vec4(80));
  runFrames();
  host->draw();
  const Texture picture = host->picture();
  float lowest = 1, highest = 0, step = 0;
  for (int i = 0; i + 1 < std::ssize(picture.pixels); ++i) {
    if ((i + 1) % picture.width == 0) continue;
    const float here = picture.pixels[i].r / 255.f, next = picture.pixels[i + 1].r / 255.f;
    lowest = std::min(lowest, here);
    highest = std::max(highest, here);
    step = std::max(step, std::abs(next - here));
  }
  ASSERT_GT(highest - lowest, 0.4f) << "the edge is in view";
  EXPECT_LT(step, 0.03f) << "from one pixel to the next";
}

TEST_F(Drawing, AScreenshotThatCannotBeWrittenSaysSo) {
  EXPECT_THROW(host->screenshot("/dev/full"), HostError);
}

TEST(DisplaySize, TakesOnlyTwoDrawableSides) {
  EXPECT_EQ(parseDisplaySize("800x600"), glm::ivec2(800, 600));
  for (auto text : {"", "800", "800x", "0x600", "-800x600", "800x600x2", "99999999999x600"}) {
    EXPECT_FALSE(parseDisplaySize(text)) << text;
  }
}

}  // namespace
}  // namespace wf
