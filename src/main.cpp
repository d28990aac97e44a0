/*
 * Reads the command line into Options, then sets up the engine, the window and the services and
 * runs frames until the display is asked to quit. Wrong arguments end the program before a window
 * opens, and a runtime error during play is printed and gives exit code 1.
 */
#include <CLI/CLI.hpp>

#include <random>

#include "content/sets/mission_set.h"
#include "engine/audio/speaker.h"
#include "engine/core/display.h"
#include "engine/host/engine.h"
#include "engine/host/host.h"
#include "engine/scene/world.h"
#include "engine/services/links.h"
#include "engine/services/preferences.h"
#include "engine/services/web_probe.h"

namespace wf {
namespace {

struct Options {
  std::string data = userDataFolder("windfall");
  std::string size;  ///< Empty: as large as the screen allows, up to 1280x720.
  bool verbose = false;
};

void play(const Options& options) {
  // Declared before the window, the engine is also destroyed after it.
  Engine engine(std::random_device{}());
  service<Log>().verbose = options.verbose;
  const std::unique_ptr<Host> window = openWindow("Windfall", parseDisplaySize(options.size));
  preferences().open(options.data);
  speaker().open();
  links().reachDesktop = webProbe().reachNetwork = true;

  world().sceneBuilder = buildScene;
  loadScene(0);
  // The first frame is given 0 seconds, each later one what `pace` returned.
  for (float seconds = 0; !display().quitRequested; seconds = window->pace()) {
    window->pollEvents();
    engine.frame(seconds);
    window->present();
  }
}

}  // namespace
}  // namespace wf

int main(int argc, char** argv) {
  wf::Options options;
  CLI::App command("Windfall, an archery game.", "windfall");
  command.failure_message(CLI::FailureMessage::help);
  // The default in the help text is taken from `options.data` at this point, so the field must
  // already be filled.
  command.add_option("--data", options.data, "Where progress and settings are kept")
      ->type_name("DIR")
      ->capture_default_str()
      ->check(wf::folderNamed);
  command
      .add_option("--size", options.size,
                  "The size of the window; by default the largest 16:9 that the screen holds, up "
                  "to 1280x720")
      ->type_name("WxH")
      ->check([](const std::string& text) {
        // To CLI11 an empty string means that the value passed; any other is the error message.
        return wf::parseDisplaySize(text) ? "" : "expected a size such as 1280x720";
      });
  command.add_flag("--verbose", options.verbose, "Write debug lines to standard error");
  // Returns from main by itself on a parse error, and after printing the help.
  CLI11_PARSE(command, argc, argv);

  try {
    wf::play(options);
  } catch (const std::runtime_error& error) {
    fmt::print(stderr, "windfall: {}\n", error.what());
    return 1;
  }
}
