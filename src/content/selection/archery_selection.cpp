/*
 * Builds the three panels that lead to an archery level: mode, place and level. One modeselection
 * component gets the messages of the first two and keeps references to what it has to show or
 * hide, so those fields are filled in as the panels are built. A tapped card sends its number, and
 * its frame then compares that number with the game's state. Places that cost coins get a lock on
 * the card and an offer in a shared dialog. The mode panel alone starts visible.
 */
#include "content/selection/archery_selection.h"

#include "content/art/landscapes.h"
#include "content/kit/loading_panel.h"
#include "content/menu/backdrop.h"
#include "content/selection/level_pickers.h"
#include "engine/scene/world.h"
#include "game/frontend/level_carousel.h"
#include "game/frontend/menu_effects.h"
#include "game/frontend/mode_selection.h"
#include "game/level/level_table.h"
#include "game/state/progress.h"

namespace wf {
namespace {

constexpr Vec2 kCardSize{2.75f, 3.6f};
constexpr float kCardPitch = 3.05f, kCardY = -0.1f;

// The texts are views, so they must come from literals or other strings that outlive the choice.
// Without subjects, the picture shows the view alone.
struct Choice {
  std::string_view caption, note;
  Color color;
  art::View view;
  std::vector<ArtPtr> subjects;
};

std::array<Choice, 3> modeChoices() {
  return {
      {{"Levels", "Beat the clock", ui::kGreen, art::View::kOrchard, {icons::target()}},
       {"Challenge",
        "Endless fruit",
        ui::kOrange,
        art::View::kCanyon,
        {icons::orange(), icons::apple()}},
       {"Balloons", "Endless balloons", ui::kPurple, art::View::kMillPond, {icons::balloon()}}}};
}

const std::array<Choice, kEnvironments> kEnvironmentChoices{{
    {"Farmland", "Levels 1 to 8", ui::kGreen, art::View::kBarnyard},
    {"Desert", "Levels 9 to 16", ui::kOrange, art::View::kOasis},
    {"Mountains", "Levels 17 to 25", ui::kPurple, art::View::kVillage},
}};

ArtPtr levelPicture(int level, Vec2 size) {
  // Dereferenced without a test, so the level must be one that has a row in the table.
  const TimedLevel& row = *timedLevel(level);
  const std::array bonus{icons::apple(), icons::orange(), icons::banana(), icons::balloon(),
                         icons::bomb()};
  // The area is used as a view directly, so the first views have to keep the order of the areas.
  // Melons show on odd levels that have any, and pineapples on the rest. The second fruit goes
  // round in fives: level 3 gets a banana, and level 6 an apple with a pineapple.
  return art::landscape(static_cast<art::View>(row.area), level, size,
                        {row.melons > 0 && level % 2 ? icons::melon() : icons::pineapple(),
                         bonus[(level - 1) % bonus.size()]});
}

/// Card `number` of the three on a panel.
Object& addChoice(Object& panel, std::string_view name, int number, const Choice& choice,
                  ui::Action action) {
  // Holds references to the arguments, so it may be called only until addChoice returns.
  const auto picture = [&](Vec2 size) {
    return art::landscape(choice.view, number, size, choice.subjects);
  };
  // Numbers count from 1, which puts the cards at x -3.05, 0 and 3.05.
  Object& card = ui::pictureCard(panel, name, {kCardPitch * (number - 2), kCardY}, kCardSize,
                                 choice.color, picture, choice.caption);
  ui::notice(card, choice.note, {0, 1.36f}, 2.9f).setLocalScale(0.76f);
  ui::pressable(card, kCardSize, std::move(action));
  return card;
}

/// Frames a card while `choice` is its number and the way on is open.
void markWhenChosen(Object& card, int number, int GameManager::*choice, Ref<Object> wayOn) {
  // The member pointer lets one function serve both mode and environment. The state may still hold
  // a choice from an earlier visit; the test of the way on keeps that from being framed before a
  // card is tapped.
  ui::addChoiceFrame(card, kCardSize, [=] { return wayOn->active() && game().*choice == number; });
}

/// The way on, which covers a hint once it is shown.
Object& addNextButton(Object& panel, std::string_view hint, ui::Action action) {
  ui::notice(panel, hint, {0, ui::kBottomRow}, 3.1f).add<ArrowEffect>();
  Object& button =
      ui::textButton(panel, "Next", {0, ui::kBottomRow}, std::move(action), ui::kGreen, 3.5f);
  ui::icon(button, icons::next(), {0.9f, 0.04f}, 0.5f).object().add<LeftArrowEffect>();
  // Starts inactive, so that the hint shows and nothing leads on before there is a choice.
  return ui::shortcut(button, {Key::kEnter}).setActive(false);
}

Object& buildModePanel(modeselection& selection) {
  Object& owner = selection.object();
  Object& panel = ui::group(ui::root(), "ModePanel");
  ui::addHeader(panel, "Choose a mode", {owner, "baccars"});
  // Made before the cards, whose frames need to refer to it.
  selection.msele = addNextButton(panel, "Tap a mode", {owner, "sele1"});
  for (int number = 1; const Choice& choice : modeChoices()) {
    Object& card = addChoice(panel, modeselection::kModeButtons[number - 1], number, choice,
                             {owner, "modes", number});
    // The number goes up here, after its last use for this card.
    markWhenChosen(card, number++, &GameManager::mode, selection.msele);
  }
  return panel;
}

/// Puts an environment's card behind a lock that opens the purchase dialog.
void putOnSale(modeselection& selection, Object& card, int environment, Object& dialog) {
  // Prices start with the first place for sale, so that one has index 0.
  const std::string price =
      std::to_string(modeselection::kPrices[environment - modeselection::kFirstForSale]);
  // Turned off so that the locked place cannot be chosen; the lock takes the presses and opens the
  // offer instead.
  card.get<SpriteButton>().setEnabled(false);
  // Cards, locks and offers are added together, once for each place and in rising order, so one
  // index fits all three lists and the prices.
  selection.envir.push_back(card);

  Object& lock = ui::lockOverlay(card, kCardSize);
  ui::counter(lock, "Price", icons::coin(), {0, -0.62f}, 1.75f).setText(price);
  ui::pressable(lock, kCardSize, {selection.object(), "offer", environment}).targetScale = 1;
  selection.loc.push_back(lock);

  const Choice& choice = kEnvironmentChoices[environment - 1];
  // The offers share one spot in the dialog, so no more than one can be shown at a time.
  Object& offer = ui::group(dialog, "Offer");
  constexpr Vec2 kPictureSize{2.4f, 2.2f};
  ui::picture(offer, art::landscape(choice.view, environment, kPictureSize), {-1.85f, 0.45f},
              kPictureSize);
  ui::paragraph(offer, choice.caption, {1.35f, 1.25f}, {3.4f, 0.6f}, 0.5f);
  ui::counter(offer, "Price", icons::coin(), {1.35f, 0.52f}, 1.9f).setText(price);
  // Names the last level of the place before: 8 for the second place and 16 for the third, which
  // must agree with the notes on the cards.
  ui::paragraph(offer, fmt::format("Or win level {} to open it for free.", 8 * (environment - 1)),
                {1.35f, -0.3f}, {3.2f, 0.8f});
  selection.offers.push_back(offer);
}

Object& buildEnvironmentPanel(modeselection& selection) {
  Object& owner = selection.object();
  Object& panel = ui::group(ui::root(), "EnvironmentPanel").setActive(false);
  ui::addHeader(panel, "Choose a place", {owner, "bacms"});
  selection.msele1 = addNextButton(panel, "Tap a place", {owner, "sele2"});

  // Built before the cards, because putOnSale hangs its offers in this dialog. It covers the whole
  // panel, so the cards cannot be pressed while it is open.
  selection.unlock = ui::blocker(panel, "Purchase", 0.6f, ui::depth::kDialogs).setActive(false);
  Object& dialog = ui::panel(*selection.unlock, "Panel", {0, -0.25f}, {7.2f, 4.7f}, "Unlock now?");
  ui::textButton(dialog, "Not now", {-1.5f, -1.45f}, {owner, "decline"}, ui::kGrey, 2.7f);
  ui::textButton(dialog, "Buy", {1.5f, -1.45f}, {owner, "unloc"}, ui::kGreen, 2.7f, icons::coin());
  selection.notenough = ui::refusal(panel, "Not enough coins", {0, -0.5f});

  for (int number = 1; number <= kEnvironments; ++number) {
    Object& card =
        addChoice(panel, modeselection::kEnvironmentButtons[number - 1], number,
                  kEnvironmentChoices[number - 1], {owner, "environmentselection", number});
    markWhenChosen(card, number, &GameManager::environment, selection.msele1);
    // Places below the first for sale stay open from the start.
    if (number >= modeselection::kFirstForSale) putOnSale(selection, card, number, dialog);
  }
  return panel;
}

}  // namespace

void buildArcherySelection() {
  buildBackdrop();
  Object& owner = makeObject("ModeSelection");
  owner.add<LockInApps>();
  auto& selection = owner.add<modeselection>();
  // Comes first because the carousel is handed this panel.
  selection.loadig = ui::loadingPanel("Hold the fire button to zoom in and steady your aim.");

  // The three numbers are the levels that come before each place, in step with levels 1, 9 and 17
  // on the cards.
  levelselection& carousel = buildCarouselPanel("Choose a level", {.up = "backlevl"}, {0, 8, 16},
                                                levelPicture, *selection.loadig);
  selection.environmentlevels = carousel.environmentlevels;
  // The order is that of the player's way: mode, place, level. The braces also build the panels in
  // that order. The last two are inactive until they are called for.
  selection.mode = {buildModePanel(selection), buildEnvironmentPanel(selection),
                    carousel.object().setActive(false)};
}

}  // namespace wf
