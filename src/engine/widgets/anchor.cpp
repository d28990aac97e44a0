/*
 * Places the object from the camera's half extent, keeping its depth and writing only when the
 * position changes.
 */
#include "engine/widgets/anchor.h"

#include "engine/render/camera.h"

namespace wf {

void Anchor::place() {
  const Ref<Camera> camera = Camera::interface();
  if (!camera) return;
  const Vec3 place(side * camera->halfExtent() + offset, object().localPosition().z);
  if (place != object().localPosition()) object().setLocalPosition(place);
}

}  // namespace wf
