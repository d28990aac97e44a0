/*
 * Turns the current level into an exhibit and puts a title, a hint and buttons for moving on
 * around it. Moving on changes the level number held by the game and loads the gameplay scene
 * again, so that number is what carries the choice from one scene to the next. A component on the
 * guide serves the buttons and, when it is destroyed, resets the settings that outlive a scene.
 */
#include "content/sets/workshop/workshop.h"

#include "content/sets/mission_set.h"
#include "content/sets/workshop/exhibits.h"
#include "engine/core/display.h"
#include "game/state/game_manager.h"

namespace wf::workshop {
namespace {

struct Exhibit {
  std::string_view title;
  std::string_view hint;
  void (*build)(Stage&);
};

/// By level. New rows go at the end: some of the movers act only on certain levels.
constexpr Exhibit kExhibits[] = {
    {"Clouds", "Drag the sliders to shape the sky.", clouds},
    {"One-shot moves", "Each moves once; the scene starts again and again.", oneShotMoves},
    {"2D light", "Every shadow points away from the lamp.", lightDemo},
    {"Spinners", "Endless turns, tilts and pulses.", spinners},
    {"Lifts and chains", "Up, down and from side to side.", lifts},
    {"Traffic", "Lanes that repeat, and wheels that turn.", traffic},
    {"Followers", "Two cars find their way to the truck.", followers},
    {"Camera moves", "Circling, drifting and jolting.", circlingCameras},
    {"Finger look", "Drag to look around. The arrow keys lead on.", fingerLook},
    {"Mouse camera", "Left button turns, right pans, middle zooms.", mouseCamera},
    {"Zones", "Boosts, slow motion and weightlessness.", zones},
    {"Contacts", "What things do when they land.", contacts},
    {"Switches", "Random materials and small links.", switches},
    {"Developer tools", "Sorting takes five seconds.", developerTools},
    {"Ad test panel", "The buttons drive the ad wrapper.", adPanel},
    {"Mouse turret", "The mouse aims. Left button fires, right zooms.", mouseTurret},
};
// Each row takes up a level, so a table longer than the timed levels stops the build.
static_assert(std::size(kExhibits) <= kLastTimedLevel);

/// Leads from one exhibit to the next, and undoes what an exhibit did to the whole game.
class Guide : public Component {
 public:
  Handlers handlers() const override {
    // The actions in buildGuide find these methods by the text given here, so the names must agree
    // in both places.
    static const Handler kHandlers[] = {{"stepExhibit", &Guide::stepExhibit},
                                        {"leaveWorkshop", &Guide::leaveWorkshop}};
    return kHandlers;
  }

  void stepExhibit(int step) {
    int& level = game().i_CurrentLevel;
    // Levels count from 1, so the sum is done from 0 and shifted back. From level 16 of 16, a step
    // of 1 gives (15 + 1 + 16) % 16 + 1 = 1. From level 1, a step of -1 gives (0 - 1 + 16) % 16 +
    // 1 = 16; without the added count the remainder would be negative.
    level = (level - 1 + step + exhibitCount()) % exhibitCount() + 1;
    loadScene(kGameplayScene);
  }
  void leaveWorkshop() {
    // The set is changed first, so that the menu comes up for the first mission set and not for
    // the workshop.
    chooseSet(missionSets().front());
    loadScene(kMenuScene);
  }

  // Time scale, cursor and shader values belong to the whole game, so loading a scene does not
  // reset them. Done here, the reset covers every way out: a step, the way home or any other
  // change of scene that destroys the guide.
  void onDestroy() override {
    gameTime().scale = 1;
    display().cursorVisible = true;
    display().cursorLocked = false;
    shaderGlobals().values.clear();
  }
};

void buildGuide(int level, const Exhibit& exhibit) {
  Object& guide = ui::pinned(ui::root(), "Guide", edge::kTopRight, {-0.65f, -0.65f});
  guide.add<Guide>();
  ui::iconButton(guide, "Home", icons::home(), {0, 0}, {guide, "leaveWorkshop"});
  // The step travels as the action's argument: 1 here, -1 for the button below.
  ui::shortcut(ui::iconButton(guide, "Next", icons::next(), {0, -1.1f}, {guide, "stepExhibit", 1}),
               {Key::kRight});
  ui::shortcut(
      ui::iconButton(guide, "Previous", icons::back(), {0, -2.2f}, {guide, "stepExhibit", -1}),
      {Key::kLeft});
  ui::heading(ui::pinned(ui::root(), "Title", edge::kTop, {0, -1.1f}),
              fmt::format("{}. {}", level, exhibit.title), {}, 3.9f);
  ui::label(ui::pinned(ui::root(), "Hint", edge::kBottom, {0, 0.3f}), exhibit.hint, {}, 0.28f, 9);
}

}  // namespace

int exhibitCount() { return std::size(kExhibits); }

void buildGameplay() {
  // Brings a level from outside the table into range and writes it back, so that stepExhibit also
  // counts from a valid one: 0 becomes 1, and 40 becomes 16.
  const int level = game().i_CurrentLevel = std::clamp(game().i_CurrentLevel, 1, exhibitCount());
  const Exhibit& exhibit = kExhibits[level - 1];
  buildGuide(level, exhibit);
  // Lives only for this call; an exhibit may use it while building but must not keep a reference
  // to it.
  Stage stage;
  exhibit.build(stage);
}

}  // namespace wf::workshop
