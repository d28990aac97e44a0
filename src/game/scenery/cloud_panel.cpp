/*
 * Turns the view and draws sliders that write straight into the cloud layer. The objects are
 * looked up by name once, at the start, and without both the layer and the sun no panel appears.
 */
#include "game/scenery/cloud_panel.h"

#include "engine/render/camera.h"
#include "engine/scene/world.h"

namespace wf {

void main::onStart() {
  const Ref<Object> clouds = findObject("CloudSphere");
  if (clouds) ls = clouds->tryGet<CloudLayer>();
  mainLight = findObject("Sun");
  logDebug("{} ,{}", ls ? clouds->name() : "", mainLight ? mainLight->name() : "");
}

void main::onFrame() {
  if (const Ref<Camera> camera = Camera::main()) {
    Object& eye = camera->object();
    // Two degrees a second about the world's y axis.
    eye.setRotation(fromEuler({0, 2 * gameTime().delta, 0}) * eye.rotation());
  }
}

void main::onPanel() {
  if (!ls || !mainLight) return;
  const struct {
    std::string_view caption;
    // A reference, so storing the slider's result changes the layer itself.
    float& value;
    float low, high;
  } rows[] = {
      {"Cloud scattering", ls->LS_CloudScattering, 0, 2},
      {"Cloud thickness", ls->LS_CloudThickness, 0, 2},
      {"Cloud sharpness", ls->LS_CloudSharpness, 0, 4},
      {"Shadow depth", ls->LS_ShadowScale, 0, 2},
      {"Cloud intensity", ls->LS_CloudIntensity, 0, 10},
      {"Cloud scale", ls->LS_CloudScale, 0, 15},
      {"Cloud speed", ls->LS_CloudTimeScale, 0, 100},
      {"Distance scale", ls->LS_DistScale, 0, 20},
      {"Light rotation", rotation, -1, 1},
  };
  constexpr Vec2 kCell{100, 30};
  for (float y = 25; const auto& row : rows) {
    label({25, y}, kCell, row.caption);
    row.value = slider({200, y}, kCell, row.value, row.low, row.high);
    y += 25;
  }
  mainLight->turn({rotation, 0, 0});
  // An untouched slider loses a twentieth in each pass, going from 1 to 0.95 and then 0.9025, so
  // the sun slows gently to rest.
  rotation *= 0.95f;
}

}  // namespace wf
