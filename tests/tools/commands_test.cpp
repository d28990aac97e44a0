/*
 * Sends text commands to a driver that runs the real game, and checks the JSON that comes back.
 * Each command acts on the run that the ones before it left behind, so the order of the lines
 * within a test matters. The tests cover ordinary answers, the list of dialogs at tall screens,
 * the description of the camera, and the refusal of bad input.
 */
#include "drive/commands.h"

#include <nlohmann/json.hpp>

#include "support/play_test.h"

namespace wf {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

using Commands = PlayTest;

TEST_F(Commands, AnswerInJson) {
  launch({.level = 1});
  // One continuous session: the briefing is confirmed before the timer is read, the shot is
  // answered while time is slowed to 0.4, and the pineapple is expected to be gone only after two
  // seconds more.
  const std::pair<const char*, const char*> exchanges[] = {
      {"buttons", R"("handler":"okbtn")"},
      {"pref LEVEL_2_LOCKED", R"({"value":1})"},
      {"pref unknown", R"({"value":null})"},
      {"press okbtn", R"("b_IsTimeEnable":true)"},
      {"find TimerText", R"("text":"02:59")"},
      {"tagged Pineapple", R"("name":"Pineapple")"},
      {"shoot Pineapple", R"("time_scale":0.4)"},
      {"wait 2", R"("totalpineapple":0)"},
      {"autoplay", R"("dialogs":["LevelCompleteDialog"])"},
      {"sets", R"("name":"archery")"},
  };
  for (const auto& [line, expected] : exchanges)
    EXPECT_THAT(answer(*driver, line), HasSubstr(expected)) << line;
}

TEST_F(Commands, ListOnlyTheDialogsThatAreShownAtTallScreensToo) {
  // There the parking place of a dialog lies on the screen, but nothing of it is seen.
  for (const glm::ivec2& size : {glm::ivec2(720, 1280), glm::ivec2(333, 777)}) {
    // Each size gets a new game, as launch ends the earlier run and checks its log first.
    launch({.level = 1, .size = size});
    // The list is empty even while the briefing waits for okbtn. Resuming ends the pause at once,
    // but the dialog is expected to be gone only after a further second.
    const std::pair<const char*, const char*> exchanges[] = {
        {"state", R"("dialogs":[])"},
        {"press okbtn", R"("dialogs":[])"},
        {"press PauseBtnUp", R"("dialogs":["PauseDialog"])"},
        {"reach ResumeBtnUp", R"("pause":false)"},
        {"wait 1", R"("dialogs":[])"},
        {"autoplay", R"("dialogs":["LevelCompleteDialog"])"},
    };
    for (const auto& [line, expected] : exchanges)
      EXPECT_THAT(answer(*driver, line), HasSubstr(expected)) << size.y << ": " << line;
  }
}

TEST_F(Commands, ViewNamesTheCameraWhatItFollowsAndHowWellItIsSeen) {
  struct Case {
    const char* set;
    int level;  ///< 0 for the main menu.
    const char* kind;
    const char* subject;  ///< None for a scene camera.
  };
  // The archery level has to stay last, because the shot after the loop is made in the run that
  // the last case leaves open.
  const Case kCases[] = {
      {"archery", 0, "scene", nullptr},
      {"parking", 1, "chase", "Player"},
      {"archery", 1, "archer", "Player"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.kind);
    // Only a level has a briefing to confirm; the main menu is launched with the default options.
    c.level ? play(c.set, c.level) : launch();
    driver->wait(1);
    const auto view = nlohmann::json::parse(answer(*driver, "view"));
    EXPECT_EQ(view["kind"], c.kind);
    // A camera without a subject has to answer with a JSON null, which is what a default-made json
    // value is.
    EXPECT_EQ(view["subject"], c.subject ? nlohmann::json(c.subject) : nlohmann::json());
    EXPECT_EQ(view["eye"].size(), 3);
    EXPECT_NEAR(glm::length(Vec3(view["forward"][0], view["forward"][1], view["forward"][2])), 1,
                1e-4f);
    EXPECT_LT(view["near_share"], 0.08f);
    if (!c.subject) continue;
    EXPECT_GT(view["subject_share"], 0.003f);
    EXPECT_LT(view["subject_share"], 0.35f);
    EXPECT_LT(view["subject_hidden"], 0.5f);
  }
  // No wait comes between the shot and the next view, so that the camera is caught while it
  // follows the arrow.
  answer(*driver, "shoot Pineapple");
  const auto flight = nlohmann::json::parse(answer(*driver, "view"));
  EXPECT_EQ(flight["camera"], "ArrowCamer");
  EXPECT_EQ(flight["kind"], "arrow");
  EXPECT_EQ(flight["subject"], "Arrow");
}

TEST_F(Commands, ThatAreBadAnswerWithAnErrorAndCostNoTime) {
  play("archery", 1);
  const long frame = gameTime().frame;
  // Among these are bytes that are not valid UTF-8, a number with a letter after it, a button that
  // play has already pressed, and a value beyond the 2147483647 that a 32-bit int can hold.
  for (const char* line : {"", "dance", "\xff\xfe", "wait", "wait -1", "wait nan", "wait 1x",
                           "touch 1 sideways 0 0", "touch 1 down 5", "key f13 down", "press okbtn",
                           "shoot Bomb", "pref Dollars many", "pref Dollars 99999999999"}) {
    EXPECT_THAT(answer(*driver, line), StartsWith(R"({"error":)")) << line;
  }
  // The frame counter has not moved, so not one of the refused commands let the game run on.
  EXPECT_EQ(gameTime().frame, frame);
}

}  // namespace
}  // namespace wf
