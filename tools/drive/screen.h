// What a player can see on the screen now.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/object.h"

namespace wf {

/// A button that a finger could press now: active, enabled, on screen and uncovered.
struct VisibleButton {
  Ref<Object> object;
  std::string handler;  ///< The release handler, else the press handler.
  int item = 0;
  Vec2 centre, size;  ///< In pixels.
};

std::vector<VisibleButton> visibleButtons();
/// The first visible button with that handler and, if one is given, that item number.
std::optional<VisibleButton> findButton(std::string_view handler, std::optional<int> item = {});
/// Where a finger can reach the touch area of `control`; nothing while it is hidden or covered.
std::optional<Vec2> reachablePoint(const Object& control);

/// The names of the level's dialogs that are on screen.
std::vector<std::string> dialogsOnScreen();
/// Whether a dialog that ends the level has come to rest on screen.
bool outcomeHasArrived();

}  // namespace wf
