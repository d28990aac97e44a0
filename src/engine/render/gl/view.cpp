/*
 * Turns a camera and its meshes into eye-relative matrices and bounding spheres, against which
 * sees() culls. The view's matrix holds rotation and projection but no translation, since
 * transformOf has already taken the eye away.
 */
#include "engine/render/gl/view.h"

#include <GLES3/gl3.h>
#include <glm/gtc/matrix_transform.hpp>

namespace wf::gl {

View::View(const Camera& camera)
    : eye(camera.object().precisePosition()),
      axes(glm::mat3_cast(camera.object().rotation())),
      halfExtent(camera.halfExtent()),
      orthographic(camera.orthographicSize > 0),
      farPlane(camera.farPlane) {
  // In perspective the half extent is a slope, so the near plane's distance scales it.
  const Vec2 edge = halfExtent * (orthographic ? 1 : camera.nearPlane);
  const auto project = orthographic ? glm::orthoLH_NO<float> : glm::frustumLH_NO<float>;
  toClip = project(-edge.x, edge.x, -edge.y, edge.y, camera.nearPlane, camera.farPlane) *
           glm::mat4(glm::transpose(axes));
}

bool View::sees(Vec3 centre, float radius) const {
  // A vector times a matrix takes the dot product with each axis.
  const Vec3 seen = centre * axes;
  if (seen.z < -radius || seen.z > farPlane + radius) return false;
  // The side planes lean, so the margin grows: at a half extent of 1 it is 1.41 radii.
  const Vec2 reach = orthographic
                         ? halfExtent + radius
                         : halfExtent * seen.z + radius * glm::sqrt(1.f + halfExtent * halfExtent);
  return std::abs(seen.x) <= reach.x && std::abs(seen.y) <= reach.y;
}

glm::mat4 View::transformOf(const Object& object) const {
  glm::mat4 transform = glm::scale(glm::mat4_cast(object.rotation()), object.scale());
  // Subtracted in doubles, before narrowing to floats can lose the small difference.
  transform[3] = glm::vec4(object.precisePosition() - eye, 1);
  return transform;
}

Placed::Placed(const MeshRenderer& renderer, const View& view)
    : renderer(&renderer),
      transform(view.transformOf(renderer.object())),
      centre(transform * glm::vec4(renderer.mesh->bounds.centre(), 1)),
      radius(glm::length(renderer.mesh->bounds.size() * renderer.object().scale()) / 2) {}

void faceFrontFor(const glm::mat4& transform) {
  glFrontFace(glm::determinant(glm::mat3(transform)) < 0 ? GL_CCW : GL_CW);
}

}  // namespace wf::gl
