/*
 * Works out the light for one camera and paints the sky behind its scene with it. Constructing a
 * Lighting settles sun, shadows and fog; describeTo then hands them, with the global shader
 * values, to a program. The painter makes its cloud noise once, at construction, and its draw adds
 * the cloud settings to that light, taking them from the scene's globals or from fair weather,
 * before it covers the viewport.
 */
#include "engine/render/gl/sky_painter.h"

#include <glm/gtc/noise.hpp>

#include "engine/render/gl/shaders.h"

namespace wf::gl {
namespace {

struct CloudValue {
  std::string_view name;
  glm::vec4 value;
};
const std::array<CloudValue, 8> kFairWeather{{{"ls_cloudscale", glm::vec4(4)},
                                              {"ls_cloudscattering", glm::vec4(0.6f)},
                                              {"ls_cloudintensity", glm::vec4(4)},
                                              {"ls_cloudsharpness", glm::vec4(0.75f)},
                                              {"ls_shadowscale", glm::vec4(0.75f)},
                                              {"ls_cloudthickness", glm::vec4(1)},
                                              {"ls_cloudcolor", {1, 0.9f, 0.95f, 0}},
                                              {"ls_distScale", glm::vec4(10)}}};
constexpr float kCloudDrift = 0.5f;

/// A value of the weather: the scene's own, or else fair weather's.
glm::vec4 weather(std::string_view name) {
  const auto& scene = shaderGlobals().values;
  if (const auto set = scene.find(name); set != scene.end()) return set->second;
  // At a game time of 10 this gives 5, which draw turns into a drift of (0.03, 0.01).
  if (name == "ls_time") return glm::vec4(static_cast<float>(gameTime().now) * kCloudDrift);
  // The result is dereferenced unchecked, so a name asked for here must be in the table.
  return std::ranges::find(kFairWeather, name, &CloudValue::name)->value;
}

constexpr int kCloudSide = 256;

TexturePtr makeCloudNoise() {
  constexpr int kSide = kCloudSide;
  std::vector<float> density;
  for (int i = 0; i < kSide * kSide; ++i) {
    const Vec2 at = Vec2(i % kSide, i / kSide) / static_cast<float>(kSide);
    // The noise repeats after `cells` cells, so with whole numbers of them the texture tiles
    // without a seam.
    const auto octave = [&](float cells) { return glm::perlin(at * cells, Vec2(cells)); };
    // Folded noise gives the rounded heaps.
    density.push_back(0.42f + 0.34f * octave(8) + 0.22f * std::abs(octave(19)) +
                      0.12f * std::abs(octave(47)));
  }
  auto texture = std::make_shared<Texture>(Texture{kSide, kSide, {}, true});
  for (int i = 0; i < kSide * kSide; ++i) {
    // The difference towards a texel two rows on and one across; the modulus wraps the last rows
    // onto the first.
    const float slope = density[(i + 2 * kSide + 1) % density.size()] - density[i];
    // Sixteen bits of density, for the edge of a cloud overhead spans few texels.
    const auto fine = static_cast<unsigned>(std::lround(65535 * clamp01(density[i])));
    // Red and blue hold the high and low byte: a density of 0.5 becomes 32768, so 128 and 0. Green
    // holds the slope about a middle of one half, and saturates at slopes of 0.25 either way.
    texture->pixels.emplace_back(fine >> 8, 255 * clamp01(0.5f - 2 * slope), fine & 0xff, 255);
  }
  return texture;
}

}  // namespace

// The sun is initialised from the default sky, which works because `sky` is declared before it.
// Layers other than the world stop there, without shadows or fog.
Lighting::Lighting(const Camera& camera) : sun(fromEuler(sky.sunAngles)) {
  if (camera.layer != Layer::kWorld) return;
  sky = currentSky();
  sun = fromEuler(sky.sunAngles);
  shadows = Shadows::kSoft;
  foggy = camera.orthographicSize <= 0;
  // The first light overrules the sky: it tints the sunlight and replaces both the sun's direction
  // and the shadow mode.
  if (!Light::all().empty()) {
    const Light& light = *Light::all().front();
    sky.sunlight *= light.color;
    sun = light.object().rotation();
    shadows = light.shadows;
  }
  // The shadow map follows one camera only.
  if (camera.viewport != Rect{}) shadows = Shadows::kNone;
}

void Lighting::describeTo(const Program& program) const {
  program.set("toSun", sun * -kForward);
  program.set("sunlight", sky.sunlight);
  program.set("skyLight", sky.skyLight);
  program.set("groundLight", sky.groundLight);
  program.set("fogColor", sky.horizon);
  // Slope and offset of a line from 0 at fogStart to 1 at fogEnd: for 100 and 300 they are 0.005
  // and -0.5, which gives 0.5 at 200.
  program.set("fogRamp", foggy ? Vec2(1, -sky.fogStart) / (sky.fogEnd - sky.fogStart) : Vec2());
  program.set("time", static_cast<float>(gameTime().now));
  // Set last, so a global with the name of a value above replaces it.
  for (const auto& [name, value] : shaderGlobals().values) program.set(name, value);
}

SkyPainter::SkyPainter() : program_(kScreenVertex, kSkyFragment), clouds_(makeCloudNoise()) {}

void SkyPainter::draw(const View& view, const Lighting& lighting, Uploads& uploads,
                      DrawStats& stats) const {
  program_.use();
  lighting.describeTo(program_);
  const Sky& sky = lighting.sky;
  program_.set("zenith", sky.zenith);
  program_.set("cloudSide", kCloudSide);
  program_.set("cloudScale", 0.034f * weather("ls_cloudscale").x);
  program_.set("cloudDrift", Vec2(0.006f, 0.002f) * weather("ls_time").x);
  program_.set("cloudLift", 0.04f + 0.012f * weather("ls_distScale").x);
  program_.set("cloudThreshold", 0.78f - 0.5f * sky.cloudCover);
  program_.set("cloudThickness", weather("ls_cloudthickness").x);
  program_.set("cloudSharpness", 5 + 40 * weather("ls_cloudsharpness").x);
  program_.set("shadeScale", weather("ls_shadowscale").x);
  program_.set("scattering", 0.25f * weather("ls_cloudscattering").x);
  // Fair weather's intensity of 4 makes the factor 1.1, hence the cap at 1.
  const Vec3 lit = glm::min(
      Vec3(sky.cloud * weather("ls_cloudcolor")) * (0.6f + 0.125f * weather("ls_cloudintensity").x),
      1.f);
  program_.set("cloudLight", lit);
  program_.set("cloudShade", glm::mix(lit, Vec3(glm::mix(sky.zenith, sky.horizon, 0.65f)), 0.8f));
  // An orthographic half extent is a length in the world, not a slope, so just its proportions are
  // kept: (8, 6) becomes (0.8, 0.6).
  const Vec2 spread = view.orthographic ? glm::normalize(view.halfExtent) : view.halfExtent;
  // Turns (x, y, 1), with x and y from -1 to 1 across the picture, into a ray along the world's
  // axes.
  program_.set("toRay", glm::mat3(view.axes[0] * spread.x, view.axes[1] * spread.y, view.axes[2]));
  uploads.bind(clouds_);
  coverViewport(stats);
}

}  // namespace wf::gl
