#pragma once

#include "engine/core/maths.h"
#include "engine/core/service.h"

namespace wf {

enum class Orientation { kAny, kLandscapeLeft };

/// The screen as the host reports it, and what the game asks of the host.
struct Display {
  glm::ivec2 size{1280, 720};  ///< In pixels; written by the host.

  int targetFrameRate = 30;
  bool verticalSync = false;
  Orientation orientation = Orientation::kAny;
  bool cursorVisible = true;
  bool cursorLocked = false;
  bool quitRequested = false;

  float aspect() const { return static_cast<float>(size.x) / static_cast<float>(size.y); }
};

inline Display& display() { return service<Display>(); }

}  // namespace wf
