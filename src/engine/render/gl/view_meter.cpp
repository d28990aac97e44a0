/*
 * Measures how much of the picture the camera's subject fills, how much other things near the eye
 * fill, and how much of the subject is hidden or cut off. measure() gathers the surfaces, draws
 * them all at the picture's size, then draws the subject by itself in a wider view at the same
 * scale. Both passes go through draw() and are read back into the same pixel buffer, so the first
 * must be counted before the second is read.
 */
#include "engine/render/gl/view_meter.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>

#include "engine/render/gl/shaders.h"

namespace wf::gl {
namespace {

/// The subject alone is looked for in a view this many times the picture's width and height,
/// with the picture in its middle, drawn at the picture's own pixels.
constexpr int kAloneReach = 3;

// `place` is measured from the eye, so its length in the fragment shader is the distance to
// compare with nearReach.
constexpr auto kMeterVertex = R"(
layout(location = 0) in vec3 position;
layout(location = 2) in vec4 color;
layout(location = 3) in vec2 uv;
uniform mat4 toClip, model;
uniform vec2 textureOffset;
out vec3 place;
out float opacity;
out vec2 texel;

void main() {
  place = (model * vec4(position, 1.0)).xyz;
  gl_Position = toClip * vec4(place, 1.0);
  opacity = color.a;
  texel = vec2(uv.x + textureOffset.x, 1.0 - uv.y - textureOffset.y);
}
)";

/// Red marks the subject, green what lies near the eye.
constexpr auto kMeterFragment = R"(
uniform sampler2D mainTexture;
uniform float tintOpacity, textured, blends, subject, nearReach, leastOpacity;
in vec3 place;
in float opacity;
in vec2 texel;
out vec4 result;

void main() {
  if (blends > 0.5) {
    float shown = tintOpacity * opacity * (textured > 0.5 ? texture(mainTexture, texel).a : 1.0);
    if (shown < leastOpacity) discard;
  }
  result = vec4(subject, length(place) < nearReach ? 1.0 : 0.0, 0.0, 1.0);
}
)";

// The shader writes 0 or 1 to red and green, so the middle separates them.
bool marked(std::uint8_t channel) { return channel > 127; }

}  // namespace

ViewMeasure ViewMeter::measure(const Camera& camera, Uploads& uploads, glm::ivec2 size) {
  if (!program_) program_.emplace(kMeterVertex, kMeterFragment);
  const View view(camera);
  surfaces_.clear();
  for (const Renderer* renderer : Renderer::all()) {
    const auto* model = dynamic_cast<const MeshRenderer*>(renderer);
    // Placed reads the mesh's bounds, and forEachSlot would index slot -1 of an empty material
    // list, so such renderers must be left out here.
    if (!model || model->object().layer() != camera.layer || !model->mesh ||
        model->mesh->indices.empty() || model->materials.empty()) {
      continue;
    }
    // Objects below a subject count as the subject too; empty references are skipped.
    const bool subject = std::ranges::any_of(
        camera.subject, [&](const Ref<Object>& it) { return it && model->object().isWithin(*it); });
    surfaces_.push_back({Placed(*model, view), subject});
  }

  ViewMeasure result;
  const Target& scene = fitted(scene_, size);
  draw(view, scene, uploads, false);
  scene.read(pixels_);
  long seen = 0, near = 0;
  for (const glm::u8vec4& pixel : pixels_) {
    seen += marked(pixel.r);
    // A near pixel of the subject counts for the subject alone, so the two shares never overlap.
    near += !marked(pixel.r) && marked(pixel.g);
  }
  const auto all = static_cast<float>(pixels_.size());
  result.subjectShare = static_cast<float>(seen) / all;
  result.nearShare = static_cast<float>(near) / all;

  // The same projection squeezed into the middle third: the picture's pixels are those there.
  View wide = view;
  // The extent steers the culling in sees() and the matrix the drawing. They must widen together,
  // or meshes outside the picture would be culled and not counted.
  wide.halfExtent *= static_cast<float>(kAloneReach);
  wide.toClip =
      glm::scale(glm::mat4(1), Vec3(1.f / kAloneReach, 1.f / kAloneReach, 1)) * view.toClip;
  // Three times the pixels for three times the view keeps the scale: a 320 by 180 picture sits in
  // the middle of 960 by 540, and the two counts can be compared.
  const Target& alone = fitted(alone_, size * kAloneReach);
  draw(wide, alone, uploads, true);
  alone.read(pixels_);
  const auto whole = static_cast<float>(
      std::ranges::count_if(pixels_, [](const glm::u8vec4 pixel) { return marked(pixel.r); }));
  // With 300 pixels seen of 1200 in the wide view, 0.75 is hidden. If the wide view shows none of
  // the subject, the default stays.
  if (whole > 0) result.subjectHidden = std::clamp(1 - static_cast<float>(seen) / whole, 0.f, 1.f);
  return result;
}

// Needs program_ and surfaces_ filled by measure().
void ViewMeter::draw(const View& view, const Target& target, Uploads& uploads, bool subjectOnly) {
  glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
  glViewport(0, 0, target.size.x, target.size.y);
  // Blending would mix the marks of surfaces behind one another; without it a pixel keeps the
  // nearest one's.
  glDisable(GL_BLEND);
  glEnable(GL_DEPTH_TEST);
  glEnable(GL_CULL_FACE);
  // Clearing depth obeys the depth mask, so writing must be on before glClear.
  glDepthMask(GL_TRUE);
  // Pixels that nothing covers stay zero and count as neither subject nor near.
  glClearColor(0, 0, 0, 0);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  const Program& program = *program_;
  program.use();
  program.set("toClip", view.toClip);
  program.set("nearReach", ViewMeasure::kNearReach);
  program.set("leastOpacity", ViewMeasure::kLeastOpacity);
  program.set("mainTexture", kMainTexture);
  glActiveTexture(GL_TEXTURE0 + kMainTexture);
  for (const Surface& surface : surfaces_) {
    const Placed& placed = surface.placed;
    if ((subjectOnly && !surface.subject) || !view.sees(placed.centre, placed.radius)) continue;
    program.set("model", placed.transform);
    program.set("subject", surface.subject ? 1.f : 0.f);
    faceFrontFor(placed.transform);
    placed.forEachSlot([&](const Material& material, std::uint32_t first, std::uint32_t end) {
      const bool blends = material.blends();
      program.set("blends", blends ? 1.f : 0.f);
      // The tint's opacity leaves out `faded`: a fading material takes the opacity test, but the
      // fading does not lower its result.
      program.set("tintOpacity", material.tint.a);
      program.set("textured", blends && material.texture ? 1.f : 0.f);
      program.set("textureOffset", glm::fract(material.textureOffset));
      if (blends && material.texture) uploads.bind(material.texture);
      uploads.geometry(placed.renderer->mesh).draw(first, end, stats_);
    });
  }
}

const Target& ViewMeter::fitted(std::optional<Target>& target, glm::ivec2 size) {
  // Remade just when the size changes; as each pass has its own target, their differing sizes do
  // not force this on every call.
  if (!target || target->size != size) target.emplace(size, 0);
  return *target;
}

}  // namespace wf::gl
