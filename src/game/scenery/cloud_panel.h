#pragma once

#include "engine/widgets/immediate_panel.h"
#include "game/scenery/shader_inputs.h"

namespace wf {

/// Sliders that tune the clouds of "CloudSphere" and turn the "Sun", under a slowly turning view.
class main : public ImmediatePanel {
 public:
  void onStart() override;
  void onFrame() override;
  void onPanel() override;

 private:
  Ref<CloudLayer> ls;
  Ref<Object> mainLight;
  float rotation = 0;  ///< Degrees that the sun turns in each frame; it springs back to 0.
};

}  // namespace wf
