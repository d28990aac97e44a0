// The game's advertising: its own playing tips, served by the local provider.
#pragma once

#include "engine/scene/object.h"

namespace wf {

/// The banner hangs from the middle of the top edge and takes no fingers. When play goes on under
/// it, it stands where it hides nothing of the HUD or the controls.
inline constexpr Vec2 kBannerSize{6.2f, 0.52f};

/// Makes the policy, the wrapper and the provider, which outlive every scene, unless they exist.
void ensureAds();

bool bannerShowing();
bool interstitialShowing();

}  // namespace wf
