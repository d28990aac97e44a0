#pragma once

#include <filesystem>
#include <memory>
#include <stdexcept>

#include "engine/render/draw_stats.h"

namespace wf {

/// The machine cannot do what was asked: there is no display, no OpenGL ES 3, no such folder.
class HostError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Where the game runs. Each turn is `pollEvents`, the engine's frame, `present` and `pace`.
class Host {
 public:
  virtual ~Host() = default;

  /// Hands the player's input to the engine and brings the display up to date.
  virtual void pollEvents() {}
  /// Shows the scene as it stands.
  virtual void present() {}
  /// Waits until the next frame is due; returns the real seconds since the last one.
  virtual float pace() = 0;

  /// Draws the scene as it stands, to the last pixel, without showing it.
  virtual DrawStats draw() = 0;
  /// Draws the scene into a PNG file.
  virtual DrawStats screenshot(const std::filesystem::path& file) = 0;
};

/// A resizable window of the display's size.
std::unique_ptr<Host> openWindow(const char* title);
/// A stand-in that needs no screen and never waits. It touches graphics only once asked to draw.
std::unique_ptr<Host> openHeadless();

}  // namespace wf
