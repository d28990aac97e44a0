/*
 * Reads the options, starts the game and then answers each line of standard input with one line on
 * standard output, until the input ends.
 */
#include <CLI/CLI.hpp>

#include <iostream>

#include "drive/commands.h"
#include "engine/services/preferences.h"

int main(int argc, char** argv) {
  wf::DriveOptions options;
  std::string size = "1280x720", mode;
  CLI::App command("Plays Windfall by script: a command on each line of input, JSON in answer.",
                   "windfall-drive");
  command.failure_message(CLI::FailureMessage::help);
  command.add_option("--data", options.data, "Keep preferences in this folder, not in memory")
      ->check(wf::folderNamed);
  command.add_option("--seed", options.seed, "Seed of the random source");
  // The check runs on what the user types, so a bad size is reported as a usage error before the
  // game starts.
  command.add_option("--size", size, "The size of the screen")->check([](const std::string& text) {
    return wf::parseDisplaySize(text) ? "" : "expected a size such as 1280x720";
  });
  command.add_flag("--window", options.window, "Show the game in a window, at real speed");
  command.add_option("--set", options.set, "The mission set of --level");
  command.add_option("--level", options.level, "Start in this level, not at the main menu");
  command.add_option("--mode", mode, "An endless mode")
      ->check(CLI::IsMember({"challenge", "balloon"}));
  command.add_option("--vehicle", options.vehicle, "The chosen vehicle, from 0");
  command.add_flag("--verbose", options.verbose, "Write debug lines to standard error");
  CLI11_PARSE(command, argc, argv);
  // Cannot be empty here: a typed size has passed the check, and the default has the form that the
  // check asks for.
  options.size = *wf::parseDisplaySize(size);
  if (!mode.empty()) options.mode = mode == "balloon" ? wf::kBalloonMode : wf::kChallengeMode;

  try {
    wf::Driver driver(options);
    for (std::string line; std::getline(std::cin, line);) {
      // std::endl flushes, so a script at the other end of a pipe gets each answer before it sends
      // the next command.
      std::cout << wf::answer(driver, line) << std::endl;
    }
  } catch (const std::runtime_error& error) {
    // Startup errors land here too, such as a level that the set does not have.
    fmt::print(stderr, "windfall-drive: {}\n", error.what());
    return 1;
  }
}
