#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "drive/hands.h"
#include "drive/screen.h"
#include "engine/host/engine.h"
#include "engine/host/host.h"
#include "game/state/game_manager.h"

namespace wf {

/// What was asked of the driver cannot be done. The run can go on.
class DriveError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct DriveOptions {
  std::string set = "archery";
  /// Starts in the gameplay scene, as the front end would have left it; else at the main menu.
  std::optional<int> level;
  Mode mode = kLevelMode;
  int vehicle = 0;
  std::filesystem::path data;  ///< Without a folder, preferences live in memory.
  std::uint32_t seed = 1;
  glm::ivec2 size{1280, 720};
  bool window = false;  ///< Shows the game at real speed and takes real input too.
  bool verbose = false;
};

/// Runs the real game in frames of exactly 1/30 s and plays it by touch. One exists at a time.
class Driver {
 public:
  static constexpr float kFrameSeconds = 1.f / 30;

  /// Starts the game and runs its first frame.
  explicit Driver(const DriveOptions& options = {});

  Hands hands;
  /// Called round every frame, by those who measure or watch a run.
  std::function<void()> beforeFrame, afterFrame;

  Host& host() { return *host_; }

  /// Jumps to the level of the options or, without one, to the main menu. Throws for a level, a
  /// mode or a car that the set does not have.
  void enter(const DriveOptions& options);

  void frame();
  void wait(float realSeconds);
  /// Runs until `done` holds, for no longer than `realSeconds`; false if it never did.
  bool waitUntil(const std::function<bool()>& done, float realSeconds = 30);
  /// Runs a scripted action until it ends or `stop` holds, then lifts every finger.
  void perform(Routine action, const std::function<bool()>& stop = {});

  /// Taps a button; throws unless a finger could press it now.
  void press(std::string_view handler, std::optional<int> item = {});
  /// Waits, closing any full-screen ad, for a button to come to rest within reach, and taps it.
  void pressWhenReady(std::string_view handler, std::optional<int> item = {});
  /// Looses an arrow at the nearest thing in sight with that tag, or at the "sky".
  void shoot(std::string_view tag);
  /// The set's bot plays until an outcome dialog has arrived, or for that long.
  void autoplay(float realSeconds = 900);

 private:
  Routine playLevel();

  // The host outlives the engine, whose last pictures it still holds.
  std::unique_ptr<Host> host_;
  Engine engine_;
};

}  // namespace wf
