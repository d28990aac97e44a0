// Hiding and showing the clock, the pause button and the on-screen controls.
#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace wf {

inline constexpr float kPadScale = 1.25f;   ///< Steering pads are shown larger than the rest.
inline constexpr float kLargeScale = 1.5f;  ///< What a change of vehicle gives its pedals.

/// Entries of a `controls` array that go and come together.
struct ControlBlock {
  std::vector<int> scaled;    ///< Hidden by a scale of zero; shown at 1.
  std::vector<int> pads;      ///< The same, but shown at kPadScale.
  std::vector<int> switched;  ///< Hidden by deactivation.
};

/// The usual split: two touch controls that shrink away, then four pieces that are switched.
inline const ControlBlock kMainControls{.scaled = {0, 1}, .switched = {2, 3, 4, 5}};

void setControlsShown(const Refs<Object>& controls, const ControlBlock& block, bool shown);
/// The pause button: its picture, and whether it can be pressed.
void setPauseButtonShown(bool shown);
/// The clock's text and background.
void setClockShown(bool shown);
/// The clock and the pause button.
void setHudShown(bool shown);

/// Takes play out of the player's hands: stops the clock and hides the controls and the HUD.
void suspendPlay(const Refs<Object>& controls, const ControlBlock& block);
/// The reverse of suspendPlay.
void resumePlay(const Refs<Object>& controls, const ControlBlock& block);

}  // namespace wf
