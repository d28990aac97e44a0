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

struct Finish {
  int code;
  std::string output;  ///< Standard output and standard error together.
};

/// Runs the game's command, which lies beside the tests, where drawing is impossible.
Finish runGame(const std::string& arguments) {
  const auto game = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "windfall";
  const std::string command = fmt::format(
      "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy '{}' --data '{}' {} 2>&1", game.string(),
      (std::filesystem::temp_directory_path() / "windfall-command-line").string(), arguments);
  FILE* pipe = popen(command.c_str(), "r");
  std::string output;
  for (int c; (c = std::fgetc(pipe)) != EOF;) output += static_cast<char>(c);
  const int status = pclose(pipe);
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

TEST(CommandLine, OptionsAreCheckedAndAMissingScreenIsOneLine) {
  const Finish help = runGame("--help");
  EXPECT_EQ(help.code, 0);
  EXPECT_THAT(help.output, AllOf(HasSubstr("--data DIR"), HasSubstr("--size WxH"),
                                 HasSubstr("--verbose"), HasSubstr("--help")));

  for (const char* wrong : {"--colour red", "--size 10x10", "--size wide", "--size", "extra"}) {
    const Finish refused = runGame(wrong);
    EXPECT_NE(refused.code, 0) << wrong;
    EXPECT_THAT(refused.output, HasSubstr("Usage: windfall")) << wrong;
  }

  const Finish noScreen = runGame("--size 800x600 --verbose");
  EXPECT_EQ(noScreen.code, 1);
  EXPECT_THAT(noScreen.output, MatchesRegex("windfall: OpenGL ES 3 is not available[^\n]*\n"));
}

}  // namespace
}  // namespace wf
