#pragma once

#include <memory>
#include <optional>

#include "engine/host/host.h"
#include "engine/render/device.h"

struct SDL_Window;

namespace wf {

/// The part of the first screen that is left to windows, without its task bar for one.
ScreenArea usableArea();

/// An OpenGL ES 3 context and the device that draws in it. Throws HostError if there is none.
class Surface {
 public:
  /// With a title it is a window on the screen, placed by `placeWindow`; without, it needs no
  /// display at all and `size` is not used.
  explicit Surface(const char* title = nullptr, std::optional<glm::ivec2> size = {});

  SDL_Window* window() const { return window_.get(); }
  Device& device() { return *device_; }
  DrawStats drawComplete();

 private:
  struct Video {
    explicit Video(bool onScreen);
    ~Video();
  };

  Video video_;
  std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
  std::unique_ptr<void, void (*)(void*)> context_;
  std::optional<Device> device_;
};

}  // namespace wf
