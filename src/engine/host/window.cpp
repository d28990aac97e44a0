/*
 * Runs the game in an SDL window. `pollEvents` turns SDL events into input events, which `Input`
 * queues until its next frame begins, and brings size, cursor and vertical sync into line with the
 * shared `display()`. `present` draws and swaps, and `pace` sleeps until the next frame is due and
 * returns the time that really passed. Both rest on `frameBegan_` and `due_`, which a pause while
 * minimised sets anew. The time worked in each frame also decides whether edge smoothing is kept.
 */
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <thread>
#include <utility>

#include "engine/audio/speaker.h"
#include "engine/core/display.h"
#include "engine/core/log.h"
#include "engine/host/host.h"
#include "engine/host/surface.h"
#include "engine/input/input.h"

namespace wf {
namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<float>;

/// Late frames count up and punctual ones down; at this count the smooth edges are given up.
constexpr int kLateFramesBorne = 45;

constexpr std::pair<SDL_Keycode, Key> kKeys[]{
    {SDLK_ESCAPE, Key::kEscape}, {SDLK_AC_BACK, Key::kEscape}, {SDLK_SPACE, Key::kSpace},
    {SDLK_RETURN, Key::kEnter},  {SDLK_KP_ENTER, Key::kEnter}, {SDLK_BACKSPACE, Key::kBackspace},
    {SDLK_TAB, Key::kTab},       {SDLK_LSHIFT, Key::kShift},   {SDLK_RSHIFT, Key::kShift},
    {SDLK_LEFT, Key::kLeft},     {SDLK_RIGHT, Key::kRight},    {SDLK_UP, Key::kUp},
    {SDLK_DOWN, Key::kDown}};

void postKey(const SDL_KeyboardEvent& event) {
  const bool down = event.state == SDL_PRESSED;
  // Letters go by their place, so that W, A, S and D lie together on every layout.
  const SDL_Scancode place = event.keysym.scancode;
  if (place >= SDL_SCANCODE_A && place <= SDL_SCANCODE_Z) {
    // SDL numbers its letter scancodes in a row, as `Key` does its letters: W is 22 places after A
    // in both.
    const int letter = place - SDL_SCANCODE_A;
    input().post(KeyEvent{static_cast<Key>(static_cast<int>(Key::kA) + letter), down});
  }
  for (const auto& [code, key] : kKeys) {
    if (code == event.keysym.sym) input().post(KeyEvent{key, down});
  }
}

void postFinger(const SDL_TouchFingerEvent& event, TouchPhase phase) {
  // Masking off the high bits keeps the id at 0 or above, clear of the mouse's -1 and of the ids
  // below it that key bindings use.
  const int finger = static_cast<int>(event.fingerId & 0x7fffffff);
  // SDL gives finger positions as fractions of the window: 0.5, 0.25 at 1280x720 becomes pixel
  // 640, 180.
  input().post(FingerEvent{finger, phase, Vec2(event.x, event.y) * Vec2(display().size)});
}

void postButton(const SDL_MouseButtonEvent& event) {
  const bool down = event.state == SDL_PRESSED;
  if (event.button == SDL_BUTTON_RIGHT) input().post(KeyEvent{Key::kMouseRight, down});
  if (event.button == SDL_BUTTON_MIDDLE) input().post(KeyEvent{Key::kMouseMiddle, down});
  if (event.button != SDL_BUTTON_LEFT) return;
  input().post(FingerEvent{kMouseFinger, down ? TouchPhase::kBegan : TouchPhase::kEnded,
                           Vec2(event.x, event.y)});
}

void postMotion(const SDL_MouseMotionEvent& event) {
  const Vec2 position(event.x, event.y);
  input().post(MouseEvent{position, Vec2(event.xrel, event.yrel)});
  if (event.state & SDL_BUTTON_LMASK) {
    input().post(FingerEvent{kMouseFinger, TouchPhase::kHeld, position});
  }
}

void handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      display().quitRequested = true;
      return;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      return postKey(event.key);
    case SDL_TEXTINPUT:
      return input().post(TextEvent{event.text.text});
    case SDL_FINGERDOWN:
      return postFinger(event.tfinger, TouchPhase::kBegan);
    case SDL_FINGERMOTION:
      return postFinger(event.tfinger, TouchPhase::kHeld);
    case SDL_FINGERUP:
      return postFinger(event.tfinger, TouchPhase::kEnded);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      return postButton(event.button);
    case SDL_MOUSEMOTION:
      return postMotion(event.motion);
    case SDL_MOUSEWHEEL:
      return input().post(
          MouseEvent{Vec2(event.wheel.mouseX, event.wheel.mouseY), {}, event.wheel.preciseY});
  }
}

class Window : public Host {
 public:
  Window(const char* title, std::optional<glm::ivec2> size) : surface_(title, size), size_(size) {
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");  // Or each finger would also be the mouse.
    // A window asked for at less than 320x180 keeps its own size as the minimum, so it is not
    // forced to grow.
    SDL_SetWindowMinimumSize(surface_.window(), std::min(display().size.x, 320),
                             std::min(display().size.y, 180));
  }

  void pollEvents() override {
    SDL_Event event;
    while (SDL_PollEvent(&event)) handle(event);
    if (minimised()) waitUntilRestored();
    if (!framed_) fitFrame();
    Display& screen = display();
    SDL_GL_GetDrawableSize(surface_.window(), &screen.size.x, &screen.size.y);
    screen.size = glm::max(screen.size, 1);
    SDL_ShowCursor(screen.cursorVisible ? SDL_ENABLE : SDL_DISABLE);
    SDL_SetRelativeMouseMode(screen.cursorLocked ? SDL_TRUE : SDL_FALSE);
    // `verticalSync_` starts empty, which differs from true and false alike, so the first call
    // sets the interval whatever is wanted.
    if (verticalSync_ != screen.verticalSync) SDL_GL_SetSwapInterval(screen.verticalSync);
    verticalSync_ = screen.verticalSync;
  }

  void present() override {
    surface_.device().draw();
    surface_.device().copyToSurface();
    SDL_GL_SwapWindow(surface_.window());
    // Launch times are measured up to this line.
    if (!std::exchange(shownOnce_, true)) logDebug("the first frame is on the screen");
  }

  float pace() override {
    const Seconds period(1.f / static_cast<float>(std::max(display().targetFrameRate, 1)));
    due_ += std::chrono::duration_cast<Clock::duration>(period);
    // Measured before the sleep, so that the wait for the due time does not count as work.
    weighQuality(Clock::now() - frameBegan_);
    // A late frame is not made up for by hurrying the next ones.
    due_ = std::max(due_, Clock::now());
    // At 60 frames a second, a frame due at 100 ms is followed by one due at 116.7. Work that ends
    // at 110 sleeps for the rest. Work that ends at 130 moves the due time to 130, so the next
    // frame is due at 146.7 and not at 133.3.
    std::this_thread::sleep_until(due_);
    const Clock::time_point previous = std::exchange(frameBegan_, Clock::now());
    return Seconds(frameBegan_ - previous).count();
  }

  DrawStats draw() override { return surface_.drawComplete(); }
  Texture picture() override { return surface_.device().readPixels(); }
  Device& device() override { return surface_.device(); }

 private:
  bool minimised() const { return SDL_GetWindowFlags(surface_.window()) & SDL_WINDOW_MINIMIZED; }

  /// The window manager frames the window a moment after it opens. Then it is placed again, so
  /// that its frame fits on the screen too.
  void fitFrame() {
    glm::ivec2 topLeft{0}, bottomRight{0};
    SDL_GetWindowBordersSize(surface_.window(), &topLeft.y, &topLeft.x, &bottomRight.y,
                             &bottomRight.x);
    // Borders of zero mean that there is no frame yet, so the next `pollEvents` tries again.
    framed_ = topLeft != glm::ivec2(0) || bottomRight != glm::ivec2(0);
    if (!framed_) return;
    const ScreenArea usable = usableArea();
    // With a usable 1280x760 at the origin, a title bar of 30 and no size asked for, the area is
    // 1280x730 from y 30, and a 1280x720 window lands at y 35.
    const ScreenArea place =
        placeWindow({usable.position + topLeft, usable.size - topLeft - bottomRight}, size_);
    SDL_SetWindowSize(surface_.window(), place.size.x, place.size.y);
    SDL_SetWindowPosition(surface_.window(), place.position.x, place.position.y);
  }

  // Blocks on events instead of running frames. A request to quit has to end the loop too, since
  // the window may never be restored.
  void waitUntilRestored() {
    speaker().suspend(true);
    SDL_Event event;
    while (minimised() && !display().quitRequested && SDL_WaitEvent(&event)) handle(event);
    speaker().suspend(false);
    // Otherwise the next `pace` would return the whole pause as one frame.
    frameBegan_ = due_ = Clock::now();
  }

  void weighQuality(Seconds work) {
    constexpr Seconds kSlowest(1.f / 29);
    // Late means more than about 34.5 ms of work. The count moves by one a frame and stops at 0,
    // so 45 late frames in a row reach the limit, as do 60 late ones mixed with 15 punctual.
    // Nothing in this class turns the smoothing back on.
    lateFrames_ = std::max(lateFrames_ + (work > kSlowest ? 1 : -1), 0);
    if (lateFrames_ < kLateFramesBorne || !surface_.device().smoothsEdges) return;
    surface_.device().smoothsEdges = false;
    logDebug("frames are late: edges are no longer smoothed");
  }

  Surface surface_;
  std::optional<glm::ivec2> size_;  ///< As asked for; none to fit the screen.
  bool framed_ = false;             ///< Placed again within the window manager's frame.
  bool shownOnce_ = false;
  Clock::time_point frameBegan_ = Clock::now(), due_ = frameBegan_;
  std::optional<bool> verticalSync_;
  int lateFrames_ = 0;
};

}  // namespace

std::unique_ptr<Host> openWindow(const char* title, std::optional<glm::ivec2> size) {
  return std::make_unique<Window>(title, size);
}

}  // namespace wf
