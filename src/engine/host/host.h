#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string_view>

#include "engine/render/draw_stats.h"
#include "engine/render/texture.h"

namespace wf {

class Device;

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
  /// The picture that `draw` made last.
  virtual Texture picture() = 0;
  /// What draws: which way it takes, and what it may give up.
  virtual Device& device() = 0;
  /// Draws the scene into a PNG file.
  DrawStats screenshot(const std::filesystem::path& file);
};

/// A rectangle of the screen, in pixels from its top left.
struct ScreenArea {
  glm::ivec2 position{0}, size{0};
};

/// A resizable window, placed on the screen's usable area by `placeWindow`.
std::unique_ptr<Host> openWindow(const char* title, std::optional<glm::ivec2> size = {});
/// Where a window opens in the usable area of a screen: at the size asked for, or else at the
/// largest 16:9 that the area holds, up to 1280x720. It is centred, and a window larger than the
/// area keeps its top left, and with it the title bar, on the screen.
ScreenArea placeWindow(ScreenArea usable, std::optional<glm::ivec2> size = {});
/// A stand-in that needs no screen and never waits. It touches graphics only once asked to draw.
std::unique_ptr<Host> openHeadless();

/// The folder in which this user's data for an application belongs. It need not exist yet.
std::filesystem::path userDataFolder(std::string_view application);
/// A display size written as "1280x720"; nothing if it is not one that can be drawn.
std::optional<glm::ivec2> parseDisplaySize(std::string_view text);

}  // namespace wf
