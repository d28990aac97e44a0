/*
 * Finds which rectangle of the 2D layer a pixel falls in, by taking the pixel through the
 * interface camera into each object's own space.
 */
#include "engine/input/touch_area.h"

#include "engine/input/input.h"
#include "engine/render/camera.h"

namespace wf {

Ref<TouchArea> TouchArea::at(Vec2 pixel) {
  TouchArea* nearest = nullptr;
  for (TouchArea* area : all()) {
    // Smaller z is nearer. Equal depths are not skipped, so the later area in the list wins.
    if (nearest && area->object().position().z > nearest->object().position().z) continue;
    if (area->contains(pixel)) nearest = area;
  }
  return nearest;
}

std::optional<int> TouchArea::newFinger() const {
  for (const Touch& touch : input().touches()) {
    if (touch.phase != TouchPhase::kBegan || !contains(touch.position)) continue;
    // Lying within this area is not enough, because a nearer one may cover it.
    const Ref<TouchArea> nearest = at(touch.position);
    if (nearest && &*nearest == this) return touch.finger;
  }
  return {};
}

bool TouchArea::contains(Vec2 pixel) const {
  const Vec3 scale = object().scale();
  // `toLocal` needs the camera and a scale that can be undone, so both are checked first.
  if (!Camera::interface() || scale.x == 0 || scale.y == 0) return false;
  return glm::all(glm::lessThanEqual(glm::abs(toLocal(pixel)), size / 2.f));
}

Vec2 TouchArea::toLocal(Vec2 pixel) const {
  const Vec2 point = Camera::interface()->toWorld(pixel, 0);
  return object().toLocal(Vec3(point, object().position().z));
}

std::optional<Vec2> TouchArea::screenCentre() const {
  const Ref<Camera> camera = Camera::interface();
  return camera ? camera->toScreen(object().position()) : std::nullopt;
}

}  // namespace wf
