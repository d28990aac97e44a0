/*
 * Builds the gameplay scene's dialogs from a table of designs, and the rate prompt by hand. Each
 * design becomes a dimmer, a scaled track, a sliding dialog and a card whose buttons call handlers
 * on `gamePlay` by name. Everything is built in advance and the visible parts start inactive, so
 * play only has to activate and move them. The texts depend on the current level and mission set,
 * which must therefore be chosen before buildDialogs runs.
 */
#include "content/kit/dialogs.h"

#include "content/sets/mission_set.h"
#include "content/sound/sounds.h"
#include "game/frontend/menu_effects.h"
#include "game/frontend/prompts.h"
#include "game/level/level_table.h"
#include "game/ui/sliding_dialog.h"

namespace wf {
namespace {

/// The controller moves dialogs at fixed local speeds; under this scale they cover more screen.
constexpr float kTrackScale = 2.4f;
// Where a dialog rests, as an offset from the middle of the screen in unscaled units. buildDialog
// divides it by kTrackScale.
constexpr Vec2 kAbove{0, 7.2f}, kBeside{12.6f, 0};
constexpr Vec2 kCardSize{7, 4.9f};
constexpr float kButtonRow = -1.55f;

/// The way on, which stands beside Menu and Replay.
struct MainButton {
  std::string_view text, handler;
  Key key = Key::kEnter;
};
constexpr MainButton kResume{"Resume", "ResumeBtnUp", Key::kEscape};
// kNone has an empty handler, which addButtons takes to mean that there is no way on.
constexpr MainButton kNext{"Next", "NextLevelBtnUp"}, kContinue{"Continue", "unlock1"}, kNone;

struct DialogDesign {
  std::string_view name, title;
  Color color;
  Vec2 rest;
  ArtPtr icon;  ///< Three stars where there is none.
  std::string message;
  MainButton main;
  SoundPtr jingle;
};

void addEmblem(Object& card, const ArtPtr& art, Color color) {
  constexpr Vec2 kCentre{0, 0.9f};
  ui::picture(card, ui::skin::rays(), kCentre, Vec2(3.2f), withAlpha(color, 0.5f))
      .object()
      .add<Rotation>();
  // Without art the two small stars flank the large one below, which makes three. Each tilts
  // outwards by 16 degrees.
  if (!art) {
    for (const float side : {-1.f, 1.f}) {
      ui::icon(card, icons::star(), kCentre + Vec2(1.35f * side, -0.2f), 1.2f)
          .object()
          .setLocalEuler({0, 0, -16 * side});
    }
  }
  ui::icon(card, art ? art : icons::star(), kCentre, 1.6f).object().add<ScaleBtnEffect>();
}

void addButtons(Object& card, Object& gamePlay, const MainButton& main) {
  const Ref<Object> target = gamePlay;
  // With no way on, Menu and Replay become wide text buttons and Enter replays. Otherwise they
  // shrink to icons and the shortcut belongs to the main button.
  if (main.handler.empty()) {
    ui::textButton(card, "Menu", {-1.45f, kButtonRow}, {target, "MenuBtnUp"}, ui::kBlue, 2.6f,
                   icons::home());
    ui::shortcut(ui::textButton(card, "Replay", {1.45f, kButtonRow}, {target, "ReplayBtnUp"},
                                ui::kOrange, 2.6f, icons::replay()),
                 {Key::kEnter});
    return;
  }
  ui::iconButton(card, "Menu", icons::home(), {-2.3f, kButtonRow}, {target, "MenuBtnUp"}, ui::kBlue,
                 1.05f);
  ui::iconButton(card, "Replay", icons::replay(), {-1.05f, kButtonRow}, {target, "ReplayBtnUp"},
                 ui::kOrange, 1.05f);
  ui::shortcut(ui::textButton(card, main.text, {1.3f, kButtonRow},
                              {target, std::string(main.handler)}, ui::kGreen, 3.1f, icons::play()),
               {main.key});
}

// Scales cancel out between track and card. A rest of 7.2 becomes 7.2 / 2.4 = 3 local units, which
// the track shows as 7.2 again, and the card's own scale of 1 / 2.4 brings its contents back to
// normal size.
void buildDialog(Object& gamePlay, const DialogDesign& design, float z) {
  // The dimmer hangs from the root, not from the track, so it neither grows nor slides with the
  // dialog.
  Object& dimmer = ui::blocker(ui::root(), "Dimmer", 0, z).setActive(false);
  Object& track = ui::group(ui::root(), "DialogTrack", {}, z).setLocalScale({Vec2(kTrackScale), 1});
  Object& dialog = ui::group(track, design.name, design.rest / kTrackScale);
  // Lets the jingle sound while the game is paused. A design without one, such as the pause
  // dialog, passes an empty sound.
  dialog.add<AudioSource>(design.jingle).ignoresPause = true;

  Object& card =
      ui::panel(dialog, "Card", {0, -0.25f / kTrackScale}, kCardSize, design.title, design.color);
  card.setLocalScale({Vec2(1 / kTrackScale), 1}).setActive(false);
  // The two win dialogs, which rest at the side, get orange rays instead of their card's colour.
  addEmblem(card, design.icon, design.rest == kBeside ? ui::kOrange : design.color);
  ui::paragraph(card, design.message, {0, -0.45f}, {6, 0.8f}, 0.33f);
  addButtons(card, gamePlay, design.main);

  auto& slide = dialog.add<SlidingDialog>();
  // The distance between rest and middle in the track's local units: 3 from above, 5.25 from the
  // side.
  slide.reach = glm::length(design.rest) / kTrackScale;
  slide.card = card;
  slide.dimmer = dimmer.get<Image>();
}

// The RateUs component sits on `gamePlay` itself, which is why the buttons send "No" and "Yes"
// there. The blocker and the card are separate objects, both inactive at first.
void buildRatePrompt(Object& gamePlay) {
  auto& prompt = gamePlay.add<RateUs>();
  prompt.RateUsCollider =
      ui::blocker(ui::root(), "RateUsCollider", 0.6f, ui::depth::kPrompt).setActive(false);
  Object& layer = ui::group(ui::root(), "RateUsPopup", {}, ui::depth::kPrompt).setActive(false);
  prompt.RateUsPopup = layer;

  Object& card = ui::panel(layer, "Card", {0, -0.25f}, kCardSize, "Having fun?", ui::kPurple);
  for (int star = -2; star <= 2; ++star) ui::icon(card, icons::star(), {1.05f * star, 0.95f}, 1);
  ui::paragraph(card, "If you enjoy Windfall, a rating helps other players to find it.",
                {0, -0.25f}, {5.6f, 1}, 0.33f);
  ui::textButton(card, "No thanks", {-1.45f, kButtonRow}, {gamePlay, "No"}, ui::kGrey, 2.6f);
  ui::textButton(card, "Rate it", {1.45f, kButtonRow}, {gamePlay, "Yes"}, ui::kGreen, 2.6f);
}

/// The controller shows this one after levels 8, 16 and 25, whatever the set.
DialogDesign gameComplete(DialogDesign levelComplete) {
  // Starts from the level's own win design, so all that is not replaced below, such as the colour,
  // the resting place and the jingle, stays the same.
  DialogDesign design = std::move(levelComplete);
  design.name = "GameCompleteDialog";
  // Compares addresses, not contents. Every set but the first keeps the plain win card, Next
  // button included, and changes only its name.
  if (&currentSet() != &missionSets().front()) return design;

  constexpr std::array<std::string_view, kEnvironments> kMessages{
      "The farmland is cleared, and the desert is now open.",
      "The desert is cleared, and the mountains are now open.",
      "Every level won. You are a master archer!"};
  design.title = "Well done!";
  design.icon = icons::trophy();
  // Environments are counted from 1 and the messages from 0. The result must lie between 1 and
  // kEnvironments.
  design.message = kMessages[environmentOf(game().i_CurrentLevel) - 1];
  design.main = kNone;
  return design;
}

}  // namespace

void buildDialogs(Object& gamePlay, const GameplayTexts& texts) {
  const int level = game().i_CurrentLevel;
  // The last level of a set gets a trophy and its own message in place of the three stars and the
  // level's number.
  const bool last = level == currentSet().levels;
  const DialogDesign won{"LevelCompleteDialog",
                         "Level complete!",
                         ui::kGreen,
                         kBeside,
                         last ? icons::trophy() : nullptr,
                         last ? "That was the last one. Well done!"
                              : fmt::format("Level {} cleared. Nicely done!", level),
                         kNext,
                         sounds::win()};
  // From the farthest to the nearest: a win lies over everything, as it can come last.
  const std::array designs{
      DialogDesign{"PauseDialog", "Paused", ui::kBlue, kAbove, currentSet().icon(),
                   "The clock keeps running!", kResume},
      DialogDesign{
          "TimeOverDialog", "Time's up!", ui::kOrange, kAbove, icons::clock(),
          texts.continuesAfterTimeOver ? "Continue with 30 more seconds?" : "The clock ran out.",
          texts.continuesAfterTimeOver ? kContinue : kNone, sounds::lose()},
      DialogDesign{"GameOverDialog", "Game over", ui::kRed, kAbove,
                   texts.gameOverIcon ? texts.gameOverIcon : icons::brokenHeart(), texts.gameOver,
                   texts.continuesAfterGameOver ? kContinue : kNone, sounds::lose()},
      DialogDesign{"LevelOverDialog", "Level failed", ui::kRed, kAbove,
                   texts.levelOverIcon ? texts.levelOverIcon : icons::brokenHeart(),
                   texts.levelOver, kNone, sounds::lose()},
      won,
      gameComplete(won),
  };
  float z = ui::depth::kDialogs;
  // Each dialog takes the current depth and leaves the next one 0.5 nearer, so the six span 2.5
  // units from kDialogs. Reordering the table changes which one covers which.
  for (const DialogDesign& design : designs)
    buildDialog(gamePlay, design, std::exchange(z, z - 0.5f));
  buildRatePrompt(gamePlay);
}

}  // namespace wf
