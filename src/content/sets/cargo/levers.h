// The on-screen controls of the machines.
#pragma once

#include <string>

#include "engine/scene/object.h"
#include "engine/widgets/art.h"

namespace wf::cargo {

/// The handlers of the two buttons that work one joint, and of their release.
struct Lever {
  std::string one, other, release;
};

/// The handlers of an arm. A lever with none gets no buttons.
struct ArmLevers {
  Lever swing;                        ///< Left and right.
  Lever boom;                         ///< Up and down.
  Lever reach;                        ///< Out and in.
  Lever tool;                         ///< Close and open.
  std::string_view closing, opening;  ///< The tool's captions.
};

/// The buttons are named "SwingLeft", "SwingRight", "BoomUp", "BoomDown", "ReachOut", "ReachIn",
/// "ToolClose" and "ToolOpen".
void addArmLevers(Object& panel, Object& machine, const ArmLevers& levers);
/// "ForkUp" and "ForkDown", clear of the driving controls.
void addForkLevers(Object& panel, Object& lifter);
/// A new child of `panel` with one large button, which Space presses too.
Object& addActionButton(Object& panel, std::string_view caption, ArtPtr icon, Object& target,
                        std::string handler);

ArtPtr tipperSign();
ArtPtr heapIcon();

}  // namespace wf::cargo
