// Scenery that feeds values to shaders.
#pragma once

#include "engine/render/mesh_renderer.h"

namespace wf {

/// Publishes the look of the sky's clouds as global shader values, in every frame.
class CloudLayer : public Component {
 public:
  float LS_CloudTimeScale = 2;
  float LS_CloudScale = 4;
  float LS_CloudScattering = 0.6f;
  float LS_CloudIntensity = 4;
  float LS_CloudSharpness = 0.75f;
  float LS_ShadowScale = 0.75f;
  float LS_CloudThickness = 1;
  Vec3 LS_CloudColor{1, 0.9f, 0.95f};
  float LS_DistScale = 10;

  void onFrame() override;
};

/// Scrolls the main texture of its object's material.
class repeattex : public Component {
 public:
  float scrollSpeed = 0;  ///< Lengths of the texture per second.

  void onStart() override { rend = object().get<MeshRenderer>(); }
  void onFrame() override;

 private:
  float offset = 0;
  Ref<MeshRenderer> rend;
};

}  // namespace wf
