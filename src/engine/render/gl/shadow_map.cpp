#include "engine/render/gl/shadow_map.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/gl/shaders.h"

namespace wf::gl {
namespace {

constexpr int kSide = 1280;
// In parts of a square's reach: how far it lies ahead of the camera, how far it may lag, and how
// deep it is along the rays.
constexpr float kLead = 0.6f;
constexpr float kSlack = 0.22f;
constexpr float kDepth = 4;
/// How far outside the view a moving thing may stand and still throw its shadow into it.
constexpr float kThrow = 5;
/// Surfaces are looked up this many texels off themselves, or thin ones would shade themselves.
constexpr float kLift = 1.2f;

std::size_t hashStatics(std::span<const Placed> meshes) {
  std::size_t hash = 0;
  for (const Placed& mesh : meshes) {
    const MeshRenderer& it = *mesh.renderer;
    if (it.casting != Casting::kStatic) continue;
    for (std::size_t part : {std::size_t{it.serial()}, std::size_t{it.object().poseVersion()},
                             std::hash<MeshPtr>()(it.mesh)}) {
      hash = hash * 1099511628211u ^ part;
    }
  }
  return hash;
}

bool inSquare(Vec3 clipCentre, float clipRadius) {
  return std::max(std::abs(clipCentre.x), std::abs(clipCentre.y)) < 1 + clipRadius;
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

glm::mat4 ShadowMap::toClip(const Square& square, const View& view) const {
  const glm::mat4 fit = glm::scale(glm::mat4(1), Vec3(1, 1, 1 / kDepth) / square.reach);
  return glm::translate(fit * glm::mat4_cast(glm::conjugate(sun_)), Vec3(view.eye - square.centre));
}

bool ShadowMap::follow(Square& square, const View& view, bool force) const {
  const glm::dvec3 wanted = view.eye + glm::dvec3(view.axes[2] * (square.reach * kLead));
  if (!force && glm::distance(wanted, square.centre) < square.reach * kSlack) return false;
  // Whole texels only, so that the edges of the shadows do not crawl when the square moves.
  const glm::dmat3 axes = glm::mat3_cast(glm::normalize(glm::dquat(sun_)));
  const double texel = square.texel();
  square.centre = axes * (glm::round(wanted * axes / texel) * texel);
  return true;
}

void ShadowMap::update(const View& view, Quat sun, std::span<const Placed> meshes, Uploads& uploads,
                       DrawStats& stats) {
  const std::size_t statics = hashStatics(meshes);
  const bool stale = staticsDrawn_ != statics || sun != sun_;
  staticsDrawn_ = statics;
  sun_ = sun;

  program_.use();
  // Only the faces turned from the sun are drawn: lit ones cannot shade themselves, and level
  // ground costs nothing.
  glCullFace(GL_FRONT);
  if (follow(far_, view, stale)) drawStatic(far_, view, meshes, uploads);
  if (follow(near_, view, stale)) {
    drawStatic(near_, view, meshes, uploads);
    copyPixels(map_.framebuffer, clean_.framebuffer, {0, 0}, {kSide, kSide}, GL_DEPTH_BUFFER_BIT);
    soiled_ = {};
  }
  drawMoving(view, meshes, uploads, stats);
  glCullFace(GL_BACK);
}

void ShadowMap::drawStatic(const Square& square, const View& view, std::span<const Placed> meshes,
                           Uploads& uploads) {
  glBindFramebuffer(GL_FRAMEBUFFER, map_.framebuffer);
  glViewport(square.column * kSide, 0, kSide, kSide);
  glScissor(square.column * kSide, 0, kSide, kSide);
  glEnable(GL_SCISSOR_TEST);
  glClear(GL_DEPTH_BUFFER_BIT);
  glDisable(GL_SCISSOR_TEST);

  const glm::mat4 project = toClip(square, view);
  DrawStats uncounted;
  for (const Placed& mesh : meshes) {
    if (mesh.renderer->casting != Casting::kStatic) continue;
    if (!inSquare(project * glm::vec4(mesh.centre, 1), mesh.radius / square.reach)) continue;
    cast(mesh, project, uploads, uncounted);
  }
}

void ShadowMap::drawMoving(const View& view, std::span<const Placed> meshes, Uploads& uploads,
                           DrawStats& stats) {
  if (soiled_.low.x < soiled_.high.x) {
    const auto pixel = [](Vec2 clip, int margin) {
      return glm::clamp(glm::ivec2((glm::clamp(clip, -1.f, 1.f) + 1.f) * (kSide / 2.f)) + margin, 0,
                        kSide);
    };
    copyPixels(clean_.framebuffer, map_.framebuffer, pixel(soiled_.low, -1), pixel(soiled_.high, 2),
               GL_DEPTH_BUFFER_BIT);
    soiled_ = {};
  }
  glBindFramebuffer(GL_FRAMEBUFFER, map_.framebuffer);
  glViewport(0, 0, kSide, kSide);
  const glm::mat4 project = toClip(near_, view);
  for (const Placed& mesh : meshes) {
    if (mesh.renderer->casting != Casting::kMoving || mesh.radius < near_.texel()) continue;
    const Vec3 centre = project * glm::vec4(mesh.centre, 1);
    const float radius = mesh.radius / near_.reach;
    if (!inSquare(centre, radius) || !view.sees(mesh.centre, mesh.radius + kThrow)) continue;
    cast(mesh, project, uploads, stats);
    soiled_.include(centre - radius);
    soiled_.include(centre + radius);
  }
}

void ShadowMap::cast(const Placed& mesh, const glm::mat4& toClip, Uploads& uploads,
                     DrawStats& stats) const {
  program_.set("toClip", toClip * mesh.transform);
  faceFrontFor(mesh.transform);
  mesh.forEachSlot([&](const Material& material, std::uint32_t first, std::uint32_t end) {
    if (!material.blends()) uploads.geometry(mesh.renderer->mesh).draw(first, end, stats);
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

void ShadowMap::describeTo(const Program& program, const View& view) const {
  program.set("shadowMap", kShadowTexture);
  program.set("toNearShadow", toClip(near_, view));
  program.set("toFarShadow", toClip(far_, view));
  program.set("shadowTexels", Vec2(near_.texel(), far_.texel()) * kLift);
}

}  // namespace wf::gl
