// The pictures of the driving controls and of the mini map.
#pragma once

#include "engine/widgets/art.h"

namespace wf::icons {

ArtPtr steeringWheel();  ///< The control itself.

// White signs for buttons.
ArtPtr wheelSign();
ArtPtr padsSign();
ArtPtr accelerator();
ArtPtr reverse();
ArtPtr brake();
ArtPtr camera();

ArtPtr mapFrame();
inline constexpr float kMapWindow = 0.9f;  ///< The share of the frame's width that the map fills.
ArtPtr mapDot();                           ///< To be tinted.
ArtPtr mapPlayer();

}  // namespace wf::icons
