/*
 * Starts the game and its driver as child processes through the shell, and checks their exit codes
 * and what they print. Both helpers, one for each program, put something before the command line
 * and leave the rest to one function, which collects the output and the exit code. The tests cover
 * bad options, a missing screen, an empty progress folder and the bounds of the sets, levels and
 * vehicles that the driver accepts.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>

namespace wf {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::MatchesRegex;
using testing::StartsWith;

// A run that has ended. With both streams merged, a test that compares the whole output also
// proves that nothing else was printed on either.
struct Finish {
  int code;
  std::string output;  ///< Standard output and standard error together.
};

/// Runs a command that lies beside the tests, after `before`: settings of the environment, or a
/// pipe.
Finish run(std::string_view before, std::string_view program, const std::string& arguments) {
  // The link leads to the running test's own executable, so the program is found whatever the
  // working directory is.
  const auto path = std::filesystem::read_symlink("/proc/self/exe").parent_path() / program;
  // The shell splits `arguments`, so one string can carry several options. The redirection comes
  // last and so belongs to the program, not to a command piped into it.
  const std::string command = fmt::format("{} '{}' {} 2>&1", before, path.string(), arguments);
  FILE* pipe = popen(command.c_str(), "r");
  std::string output;
  // An int holds EOF apart from every byte; in a char, the byte 0xff could be taken for the end.
  // Reading to the end before pclose also keeps the program from blocking on a full pipe.
  for (int c; (c = std::fgetc(pipe)) != EOF;) output += static_cast<char>(c);
  const int status = pclose(pipe);
  // After a pipe the shell reports the status of the last command, so this is the program's code
  // and not that of `echo`. A shell that did not exit normally gives -1, which cannot pass for
  // success.
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

/// Runs the game's command where drawing is impossible.
Finish runGame(const std::string& arguments) {
  const auto data = std::filesystem::temp_directory_path() / "windfall-command-line";
  return run("SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy", "windfall",
             fmt::format("--data '{}' {}", data.string(), arguments));
}

/// Runs the driver with the one command `state`.
Finish runDriver(const std::string& arguments) {
  // The pipe closes after this one line, so the driver finds the end of its input next.
  return run("echo state |", "windfall-drive", arguments);
}

TEST(CommandLine, OptionsAreCheckedAndAMissingScreenIsOneLine) {
  const Finish help = runGame("--help");
  EXPECT_EQ(help.code, 0);
  EXPECT_THAT(help.output, AllOf(HasSubstr("--data DIR"), HasSubstr("--size WxH"),
                                 HasSubstr("--verbose"), HasSubstr("--help")));

  // An unknown option, a well-formed size that is refused, a size without numbers, an option
  // without its value, and a stray argument.
  for (const char* wrong : {"--colour red", "--size 10x10", "--size wide", "--size", "extra"}) {
    const Finish refused = runGame(wrong);
    EXPECT_NE(refused.code, 0) << wrong;
    EXPECT_THAT(refused.output, HasSubstr("Usage: windfall")) << wrong;
  }

  const Finish noScreen = runGame("--size 800x600 --verbose");
  EXPECT_EQ(noScreen.code, 1);
  // MatchesRegex has to match the whole output, so a second line would fail the test, even with
  // --verbose.
  EXPECT_THAT(noScreen.output, MatchesRegex("windfall: OpenGL ES 3 is not available[^\n]*\n"));
}

TEST(CommandLine, AnEmptyFolderForProgressIsRefused) {
  for (const char* program : {"windfall", "windfall-drive"}) {
    // The quotes make the shell pass an empty argument. Without them --data would have no value at
    // all, which is a different mistake.
    const Finish refused = run("SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy", program, "--data ''");
    EXPECT_NE(refused.code, 0) << program;
    EXPECT_THAT(refused.output, AllOf(HasSubstr("--data: expected the name of a folder"),
                                      HasSubstr(fmt::format("Usage: {}", program))));
  }
}

TEST(CommandLine, TheDriverRefusesAStartThatNoPlayerCouldReach) {
  const std::pair<const char*, const char*> refusals[] = {
      {"--set nope --level 1", R"(there is no set "nope")"},
      {"--set cargo --level 18", R"(there is no level 18 in the set "cargo": it has 1 to 17)"},
      {"--set race --level 0", R"(there is no level 0 in the set "race": it has 1 to 3)"},
      {"--level -1", R"(there is no level -1 in the set "archery": it has 1 to 28)"},
      {"--level 29", R"(there is no level 29 in the set "archery": it has 1 to 28)"},
      {"--mode balloon --level 0", R"(there is no level 0 in the set "archery": it has 1 to 28)"},
      {"--set sea --level 3 --mode challenge", R"(the set "sea" has no endless modes)"},
      {"--set arena --level 1 --vehicle 5",
       R"(there is no vehicle 5 in the set "arena": it has 0 to 4)"},
      // The derby is chosen with no vehicle screen, so it is always driven in the first car.
      {"--set derby --level 1 --vehicle 1",
       R"(there is no vehicle 1 in the set "derby": it has only 0)"},
      {"--set derby --level 1 --vehicle 4",
       R"(there is no vehicle 4 in the set "derby": it has only 0)"},
      {"--set cargo --level 1 --vehicle 1",
       R"(there is no vehicle 1 in the set "cargo": it has only 0)"},
      {"--level 1 --vehicle -1", R"(there is no vehicle -1 in the set "archery": it has only 0)"},
  };
  // The whole output is compared, so a refusal is exactly one line. Where no set is named, the
  // message speaks of "archery".
  for (const auto& [arguments, message] : refusals) {
    const Finish refused = runDriver(arguments);
    EXPECT_EQ(refused.code, 1) << arguments;
    EXPECT_EQ(refused.output, fmt::format("windfall-drive: {}\n", message)) << arguments;
  }
  // The farthest that a player reaches in each direction.
  for (const char* reachable :
       {"--level 28", "--mode balloon --level 25", "--set cargo --level 17",
        "--set arena --level 24 --vehicle 4", "--set parking --level 10 --vehicle 4"}) {
    // These lie just inside bounds that are refused above: level 28 starts where 29 does not, and
    // vehicle 4 of the arena where 5 does not. As the streams are merged, a leading brace shows
    // that nothing was printed before the answer.
    const Finish started = runDriver(reachable);
    EXPECT_EQ(started.code, 0) << reachable;
    EXPECT_THAT(started.output, AllOf(StartsWith("{"), HasSubstr(R"("errors":0,)"))) << reachable;
  }
}

}  // namespace
}  // namespace wf
