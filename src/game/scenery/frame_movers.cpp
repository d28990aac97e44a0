/*
 * Copies the main camera's rotation late in the frame, and steps circlers sideways before aiming
 * them at their target.
 */
#include "game/scenery/frame_movers.h"

#include "engine/render/camera.h"

namespace wf {

void BillBoard::onLateFrame() {
  if (const Ref<Camera> camera = Camera::main()) object().setRotation(camera->object().rotation());
}

void Circler::circle(Ref<Object> target, float step) {
  object().translate(kRight * step);
  if (target) object().lookAt(target->position());
}

}  // namespace wf
