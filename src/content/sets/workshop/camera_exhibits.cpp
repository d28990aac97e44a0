/*
 * Puts the game's camera scripts on show inside a ring of fruit, which makes any movement of the
 * view visible. One exhibit sends labelled blocks around a centre and lets buttons switch and jolt
 * the view; the other two put a script on the stage's own camera, once inside the ring and once
 * outside it. Buttons reach components by message name.
 */
#include "content/art/fruit.h"
#include "content/sets/workshop/exhibits.h"
#include "engine/render/camera.h"
#include "game/scenery/camera_controls.h"
#include "game/scenery/camera_shake.h"
#include "game/scenery/frame_movers.h"
#include "game/scenery/glue.h"
#include "game/scenery/self_destroy.h"
#include "game/state/game_manager.h"

namespace wf::workshop {
namespace {

/// Asks for the camera's jolt, which nothing in play does.
struct JoltButton : Component {
  // The name must match the message that the Jolt button sends to the yard.
  Handlers handlers() const override {
    static const Handler kHandlers[] = {{"jolt", &JoltButton::jolt}};
    return kHandlers;
  }
  void jolt() { game().shootcheck = true; }
};

/// Something to look at on every side.
void addFruitRing(Stage& stage) {
  const std::array fruit{art::melon(), art::pineapple(), art::apple(), art::banana(),
                         art::orange()};
  const MeshPtr plinth = block({2, 1, 2}, kWhite);
  for (int i = 0; i < 10; ++i) {
    const Vec3 at = headingVector(36.f * static_cast<float>(i)) * 12.f;
    // Ten places share five fruits, so each kind appears twice, on opposite sides: places 0 and 5
    // stand at 0 and 180 degrees.
    addModel(addModel(stage.yard, "Plinth", plinth, at + kUp / 2.f), "Fruit",
             fruit[i % fruit.size()], {0, 1.4f, 0})
        .setLocalScale(2.5f);
  }
}

}  // namespace

void circlingCameras(Stage& stage) {
  addFruitRing(stage);
  Object& centre = addModel(stage.yard, "Centre", art::pineapple(), {0, 1.5f, 0}).setLocalScale(4);
  // Each goes round at the same rate, a third of a turn from the others, so their names never meet.
  const auto circler = [&](std::string_view name, float radius, float heading) -> Object& {
    Object& pointer = addModel(stage.yard, name, block({0.5f, 0.5f, 1.2f}, ui::kBlue),
                               centre.position() - headingVector(heading) * radius);
    pointer.lookAt(centre.position());
    caption(pointer, name, kUp);
    return pointer;
  };
  constexpr float kSpeed = 1.5f, kRadius = 5;
  auto& first = circler("lookat", kRadius, 0).add<lookat>();
  auto& second = circler("camermove", kRadius, 120).add<camermove>();
  first.speed = second.speed = kSpeed;
  // The third keeps a speed of its own.
  constexpr float kOwnSpeed = 2.5f;
  // Creates the third block too, then passes the centre to all three scripts. Its radius is 5 *
  // 2.5 / 1.5, about 8.3, so that speed over radius stays 0.3. kOwnSpeed is not given to the
  // script and must follow the speed set there.
  first.target = second.traget =
      circler("camermovementt", kRadius * kOwnSpeed / kSpeed, 240).add<camermovementt>().target =
          centre;

  // The shake sits on the parent and cameffect on the camera, so the two movements add up.
  Object& rig = makeObject("Drifting rig", {0, 7, -19}).setEuler({15, 0, 0});
  rig.add<CameraShake>();
  stage.camera.setParent(rig);
  stage.camera.setLocalPosition({}).add<cameffect>();
  Object& above = makeObject("Overhead camera", {0, 26, 0}).setEuler({90, 0, 0}).setActive(false);
  above.add<Camera>();
  auto& views = stage.yard.add<cameractive>();
  views.cam = above;
  views.cam1 = stage.camera;
  Object& opening = makeObject("Opening camera", {0, 3, -9});
  opening.add<Camera>().depth = 1;
  opening.add<camdestory>();

  stage.yard.add<JoltButton>();
  stage.button("Switch", {stage.yard, "camer"});
  stage.button("Jolt", {stage.yard, "jolt"});
}

void fingerLook(Stage& stage) {
  addFruitRing(stage);
  // Stands in the middle of the ring, so there is fruit whichever way the camera turns.
  stage.view({0, 2, 0}, {0, 2, 1});
  stage.camera.add<mouslook>();
  stage.camera.add<CursorLockHide>();
}

void mouseCamera(Stage& stage) {
  addFruitRing(stage);
  stage.view({0, 8, -24}, {0, 2, 0});
  stage.camera.add<movingcamer>();
}

}  // namespace wf::workshop
