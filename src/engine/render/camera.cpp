/*
 * Converts between screen pixels, camera space and world space, and picks the topmost full-screen
 * camera of a layer. toView scales a pixel by halfExtent, and toWorld and rayThrough turn the
 * result by the object's rotation. toScreen undoes the same steps in reverse, so a change to one
 * direction needs its match in the other.
 */
#include "engine/render/camera.h"

#include "engine/core/display.h"

namespace wf {
namespace {
constexpr float kNarrowestAspect = 4.f / 3;
}

Ref<Camera> Camera::topmost(Layer layer) {
  Camera* best = nullptr;
  for (Camera* camera : all()) {
    if (camera->layer != layer || camera->viewport != Rect{}) continue;
    // At equal depth the later one in the list wins.
    if (!best || camera->depth >= best->depth) best = camera;
  }
  return best;
}

Vec2 Camera::halfExtent() const {
  const float aspect = display().aspect() * viewport.width / viewport.height;
  float height = orthographicSize > 0 ? orthographicSize : std::tan(glm::radians(fieldOfView) / 2);
  // At aspect 1 the height grows by 4/3, so the width stays what it is at 4:3.
  if (viewport == Rect{} && aspect < kNarrowestAspect) height *= kNarrowestAspect / aspect;
  return {height * aspect, height};
}

Vec3 Camera::toView(Vec2 pixel, float distance) const {
  const Vec2 screen = Vec2(pixel.x, display().size.y - pixel.y) / Vec2(display().size);
  const Vec2 inView =
      (screen - Vec2(viewport.x, viewport.y)) / Vec2(viewport.width, viewport.height);
  return {(inView * 2.f - 1.f) * halfExtent() * (orthographicSize > 0 ? 1 : distance), distance};
}

Ray Camera::rayThrough(Vec2 pixel) const {
  if (orthographicSize > 0) return {toWorld(pixel, 0), object().forward()};
  return {object().position(), object().rotation() * glm::normalize(toView(pixel, 1))};
}

Vec3 Camera::toWorld(Vec2 pixel, float distance) const {
  return object().position() + object().rotation() * toView(pixel, distance);
}

std::optional<Vec2> Camera::toScreen(Vec3 point) const {
  const Vec3 view = glm::conjugate(object().rotation()) * (point - object().position());
  // Returning here also keeps the perspective division below from meeting zero.
  if (view.z <= 0) return {};
  const Vec2 inView =
      Vec2(view) / (halfExtent() * (orthographicSize > 0 ? 1 : view.z)) / 2.f + 0.5f;
  const Vec2 screen = Vec2(viewport.x, viewport.y) + inView * Vec2(viewport.width, viewport.height);
  return Vec2(screen.x, 1 - screen.y) * Vec2(display().size);
}

}  // namespace wf
