#include "engine/render/gl/shadow_map.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>

#include "engine/core/hashing.h"
#include "engine/render/gl/shaders.h"

namespace wf::gl {
namespace {

constexpr int kSide = kShadowSide;
// In parts of a square's reach: how far it lies ahead of the camera, how far it may lag, and how
// deep it is along the rays.
constexpr float kLead = 0.6f;
constexpr float kSlack = 0.22f;
constexpr float kDepth = 4;
/// How far outside the view a moving thing may stand and still throw its shadow into it.
constexpr float kThrow = 5;
/// Surfaces are looked up this many texels off themselves, or thin ones would shade themselves.
constexpr float kLift = 1.2f;
/// A square that moves on is drawn afresh over this many frames, unless the view has jumped.
constexpr int kRedrawFrames = 4;

std::size_t hashStatics(std::span<const Placed> meshes) {
  Hash hash;
  for (const Placed& mesh : meshes) {
    const MeshRenderer& it = *mesh.renderer;
    if (it.casting != Casting::kStatic) continue;
    hash.add(it.serial(), std::uint64_t{it.object().poseVersion()},
             static_cast<const void*>(it.mesh.get()));
  }
  return hash.value();
}

bool inSquare(Vec3 clipCentre, float clipRadius) {
  return std::max(std::abs(clipCentre.x), std::abs(clipCentre.y)) < 1 + clipRadius;
}

/// The texels of a square that a sphere covers, with `margin` more round them; its centre and
/// radius are in the square's clip space.
PixelArea texelsOf(Vec3 centre, float radius, int margin) {
  const auto texel = [](Vec2 clip) {
    return glm::ivec2((glm::clamp(clip, -1.f, 1.f) + 1.f) * (kSide / 2.f));
  };
  return {glm::clamp(texel(Vec2(centre) - radius) - margin, 0, kSide),
          glm::clamp(texel(Vec2(centre) + radius) + margin + 1, 0, kSide)};
}

}  // namespace

float ShadowMap::Square::texel() const { return 2 * reach / kSide; }

ShadowMap::Sheet::Sheet(int columns) {
  glBindTexture(GL_TEXTURE_2D, texture);
  glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, kSide * columns, kSide);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture, 0);
}

ShadowMap::ShadowMap() : program_(kShadowVertex, kShadowFragment) {}

glm::mat4 ShadowMap::toClip(const Square& square, const Placing& placing, const View& view) {
  const glm::mat4 fit = glm::scale(glm::mat4(1), Vec3(1, 1, 1 / kDepth) / square.reach);
  return glm::translate(fit * glm::mat4_cast(glm::conjugate(placing.sun)),
                        Vec3(view.eye - placing.centre));
}

std::optional<ShadowMap::Redraw> ShadowMap::plan(const Square& square, const View& view, Quat sun,
                                                 std::size_t statics) const {
  // Changed casters are drawn at once, and so is a view that has jumped; a square that only moves
  // on is drawn over a few frames.
  const Placing* drawn = square.redraw ? &square.redraw->placing : nullptr;
  if (!drawn && square.shown) drawn = &*square.shown;
  const bool stale = !drawn || drawn->statics != statics || drawn->sun != sun;
  const glm::dvec3 wanted = view.eye + glm::dvec3(view.axes[2] * (square.reach * kLead));
  const double lag = square.shown ? glm::distance(wanted, square.shown->centre) : square.reach;
  const bool jumped = lag >= square.reach;
  if (!stale && !jumped && (square.redraw || lag < square.reach * kSlack)) return {};
  // Whole texels only, so that the edges of the shadows do not crawl when the square moves.
  const glm::dmat3 axes = glm::mat3_cast(glm::normalize(glm::dquat(sun)));
  const double texel = square.texel();
  const glm::dvec3 centre = axes * (glm::round(wanted * axes / texel) * texel);
  return Redraw{{centre, sun, statics}, 0, stale || jumped ? 1 : kRedrawFrames};
}

void ShadowMap::update(const View& view, Quat sun, std::span<const Placed> meshes, Uploads& uploads,
                       DrawStats& stats) {
  const std::size_t statics = hashStatics(meshes);
  program_.use();
  // Only the faces turned from the sun are drawn: lit ones cannot shade themselves, and level
  // ground costs nothing.
  glCullFace(GL_FRONT);
  for (Square* square : {&far_, &near_}) {
    if (auto redraw = plan(*square, view, sun, statics)) square->redraw = redraw;
    if (square->redraw) drawStatic(*square, view, meshes, uploads);
  }
  drawMoving(view, meshes, uploads, stats);
  glCullFace(GL_BACK);
}

void ShadowMap::drawStatic(Square& square, const View& view, std::span<const Placed> meshes,
                           Uploads& uploads) {
  Redraw& redraw = *square.redraw;
  const glm::ivec2 low(square.column * kSide, 0), high = low + kSide;
  glBindFramebuffer(GL_FRAMEBUFFER, spare_.framebuffer);
  glViewport(low.x, low.y, kSide, kSide);
  if (redraw.next == 0) {
    glScissor(low.x, low.y, kSide, kSide);
    glEnable(GL_SCISSOR_TEST);
    glClear(GL_DEPTH_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
  }

  // The list may have changed since the last share. A caster missed then changes the hash, and
  // the next redraw catches it.
  const std::size_t first = std::min(redraw.next, meshes.size());
  const std::size_t count = (meshes.size() - first + redraw.framesLeft - 1) / redraw.framesLeft;
  const glm::mat4 project = toClip(square, redraw.placing, view);
  DrawStats uncounted;
  for (const Placed& mesh : meshes.subspan(first, count)) {
    if (mesh.renderer->casting != Casting::kStatic) continue;
    if (!inSquare(project * glm::vec4(mesh.centre, 1), mesh.radius / square.reach)) continue;
    cast(mesh, project, uploads, uncounted);
  }
  redraw.next = first + count;
  if (--redraw.framesLeft > 0) return;

  copyPixels(spare_.framebuffer, map_.framebuffer, low, high, GL_DEPTH_BUFFER_BIT);
  if (&square == &near_) {
    copyPixels(spare_.framebuffer, clean_.framebuffer, low, high, GL_DEPTH_BUFFER_BIT);
    soiled_.clear();
  }
  square.shown = redraw.placing;
  square.redraw.reset();
  ++version_;
}

void ShadowMap::drawMoving(const View& view, std::span<const Placed> meshes, Uploads& uploads,
                           DrawStats& stats) {
  for (const PixelArea& area : soiled_) {
    copyPixels(clean_.framebuffer, map_.framebuffer, area.low, area.high, GL_DEPTH_BUFFER_BIT);
  }
  soiled_.clear();
  const glm::mat4 project = toClip(near_, *near_.shown, view);
  casters_.clear();
  for (const Placed& mesh : meshes) {
    if (mesh.renderer->casting != Casting::kMoving || mesh.radius < near_.texel()) continue;
    const Vec3 centre = project * glm::vec4(mesh.centre, 1);
    const float radius = mesh.radius / near_.reach;
    if (!inSquare(centre, radius) || !view.sees(mesh.centre, mesh.radius + kThrow)) continue;
    bool solid = false;
    mesh.forEachSlot([&](const Material& material, auto...) { solid |= material.castsShadow(); });
    if (!solid) continue;
    casters_.push_back(&mesh);
    soiled_.take(texelsOf(centre, radius, 1));
  }
  // Drawn over a clean copy in a sheet of their own, and copied into the map from there.
  const auto copy = [&](const Sheet& from, const Sheet& to) {
    for (const PixelArea& area : soiled_) {
      copyPixels(from.framebuffer, to.framebuffer, area.low, area.high, GL_DEPTH_BUFFER_BIT);
    }
  };
  copy(clean_, moving_);
  glBindFramebuffer(GL_FRAMEBUFFER, moving_.framebuffer);
  glViewport(0, 0, kSide, kSide);
  for (const Placed* mesh : casters_) cast(*mesh, project, uploads, stats);
  copy(moving_, map_);
}

void ShadowMap::cast(const Placed& mesh, const glm::mat4& toClip, Uploads& uploads,
                     DrawStats& stats) const {
  program_.set("toClip", toClip * mesh.transform);
  faceFrontFor(mesh.transform);
  mesh.forEachSlot([&](const Material& material, std::uint32_t first, std::uint32_t end) {
    if (material.castsShadow()) uploads.geometry(mesh.renderer->mesh).draw(first, end, stats);
  });
}

void ShadowMap::bind(Shadows mode) const {
  glActiveTexture(GL_TEXTURE0 + kShadowTexture);
  glBindTexture(GL_TEXTURE_2D, map_.texture);
  for (GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER}) {
    glTexParameteri(GL_TEXTURE_2D, filter, mode == Shadows::kSoft ? GL_LINEAR : GL_NEAREST);
  }
  glActiveTexture(GL_TEXTURE0 + kMainTexture);
}

bool ShadowMap::reaches(Vec3 centre, float radius, const View& view) const {
  return far_.shown && inSquare(toClip(far_, *far_.shown, view) * glm::vec4(centre, 1),
                                (radius + far_.texel() * kLift) / far_.reach);
}

bool ShadowMap::movingShadowFalls(const Placed& mesh, const View& view) const {
  if (soiled_.empty() || !near_.shown) return false;
  // A surface looks up the texels about a point lifted off it, and a block of pixels spreads its
  // look-ups round that point.
  constexpr int kLookUpMargin = 4;
  const Vec3 centre = toClip(near_, *near_.shown, view) * glm::vec4(mesh.centre, 1);
  const PixelArea texels = texelsOf(centre, mesh.radius / near_.reach, kLookUpMargin);
  return std::ranges::any_of(soiled_, [&](const PixelArea& area) { return area.meets(texels); });
}

void ShadowMap::describeTo(const Program& program, const View& view) const {
  if (!near_.shown || !far_.shown) return;
  program.set("shadowMap", kShadowTexture);
  program.set("toNearShadow", toClip(near_, *near_.shown, view));
  program.set("toFarShadow", toClip(far_, *far_.shown, view));
  program.set("shadowTexels", Vec2(near_.texel(), far_.texel()) * kLift);
}

}  // namespace wf::gl
