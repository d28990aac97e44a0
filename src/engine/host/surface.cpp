/*
 * Brings up SDL video, a window and an OpenGL ES 3 context, and then the device that draws in
 * them. Each step needs the one before it, so the members are built in that order and torn down in
 * reverse. Without a title the same path runs on SDL's offscreen driver, with a hidden window of
 * one pixel.
 */
#include "engine/host/surface.h"

#include <SDL.h>
#include <fmt/format.h>

#include "engine/core/display.h"
#include "engine/host/host.h"

namespace wf {
namespace {

constexpr std::string_view kOffscreenDriver = "offscreen";

SDL_Window* createWindow(const char* title, std::optional<glm::ivec2> size) {
  // SDL reads these attributes when it creates the window and the context, so they have to be set
  // before either.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
    SDL_GL_SetAttribute(channel, 8);
  }
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);  // The device draws into buffers of its own.
  if (!title) return SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
  const ScreenArea place = placeWindow(usableArea(), size);
  SDL_Window* window = SDL_CreateWindow(title, place.position.x, place.position.y, place.size.x,
                                        place.size.y, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE);
  display().size = place.size;
  return window;
}

}  // namespace

ScreenArea usableArea() {
  SDL_Rect area;
  if (SDL_GetDisplayUsableBounds(0, &area) != 0) return {{0, 0}, {1280, 720}};
  return {{area.x, area.y}, {area.w, area.h}};
}

Surface::Video::Video(bool onScreen) {
  if (!onScreen) {
    // Override priority beats an SDL_VIDEODRIVER in the environment, which would win over a plain
    // hint.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, kOffscreenDriver.data(), SDL_HINT_OVERRIDE);
    // Nobody would read the quit event that an interrupt is turned into.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  }
  // Probing for Wayland without this folder prints a complaint of its own.
  if (onScreen && !SDL_getenv("XDG_RUNTIME_DIR") && !SDL_getenv("WAYLAND_DISPLAY")) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,kmsdrm");
  }
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    throw HostError(fmt::format("there is no display to open a window on ({})", SDL_GetError()));
  }
  // Left to itself, SDL falls back on a window that nobody can see.
  if (onScreen && SDL_GetCurrentVideoDriver() == kOffscreenDriver &&
      !SDL_getenv("SDL_VIDEODRIVER")) {
    // A constructor that throws gets no destructor call, so the subsystem is given back by hand.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw HostError("there is no display to open a window on");
  }
}

Surface::Video::~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

Surface::Surface(const char* title, std::optional<glm::ivec2> size)
    : video_(title != nullptr),
      window_(createWindow(title, size), SDL_DestroyWindow),
      context_(window_ ? SDL_GL_CreateContext(window_.get()) : nullptr, SDL_GL_DeleteContext) {
  // A window that failed leaves the context null as well, so both failures end here. `video_` and
  // `window_` are already built, and their destructors run when this throws.
  if (!context_) throw HostError(fmt::format("OpenGL ES 3 is not available ({})", SDL_GetError()));
  device_.emplace();
}

DrawStats Surface::drawComplete() {
  const DrawStats stats = device_->draw();
  device_->finish();
  return stats;
}

}  // namespace wf
