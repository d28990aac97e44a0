/*
 * Derives animation values from the game clock and hands them to shaders, either as globals or as
 * a texture offset.
 */
#include "game/scenery/shader_inputs.h"

namespace wf {

void CloudLayer::onFrame() {
  ShaderGlobals& globals = shaderGlobals();
  // At the default time scale of 2, this grows by 2 * 0.25 = 0.5 per second of game time.
  globals.set("ls_time", static_cast<float>(gameTime().now * LS_CloudTimeScale * 0.25));
  globals.set("ls_cloudscale", LS_CloudScale);
  globals.set("ls_cloudscattering", LS_CloudScattering);
  globals.set("ls_cloudintensity", LS_CloudIntensity);
  globals.set("ls_cloudsharpness", LS_CloudSharpness);
  globals.set("ls_shadowscale", LS_ShadowScale);
  globals.set("ls_cloudthickness", LS_CloudThickness);
  globals.set("ls_cloudcolor", glm::vec4(LS_CloudColor, 0));
  globals.set("ls_distScale", LS_DistScale);
}

void repeattex::onFrame() {
  offset = static_cast<float>(gameTime().now * scrollSpeed);
  if (rend->enabled()) rend->material().textureOffset = {0, -offset};
}

}  // namespace wf
