// The way into a race: the board and the three tracks, then the name screen.
#include "content/menu/backdrop.h"
#include "content/selection/screen_parts.h"
#include "content/sets/mission_set.h"
#include "content/sets/race/race.h"
#include "content/sets/race/tracks.h"
#include "engine/input/key_binding.h"
#include "engine/scene/world.h"
#include "game/frontend/name_entry.h"
#include "game/state/game_manager.h"

namespace wf::race {
namespace {

// 26 letters and a space make 27 keys, three full rows of nine. A key's message carries its place
// in this string plus one.
constexpr std::string_view kKeys = "ABCDEFGHIJKLMNOPQRSTUVWXYZ ";
constexpr int kKeysInRow = 9;
constexpr float kKeyPitch = 0.97f;

// Answers the buttons of both screens and switches from the board to the name form. buildSelection
// fills the Refs, and all of them must be set before a button can be pressed.
class SignUp : public Component {
 public:
  Ref<Object> board, nameScreen;
  Ref<TextField> field;
  Ref<KeyBinding> backKey;

  Handlers handlers() const override {
    // The names must match the strings given to the buttons below. "Play" and "menu" go to the
    // same object but are not in this table.
    static const Handler kTable[] = {
        {"select", &SignUp::select}, {"letter", &SignUp::letter}, {"erase", &SignUp::erase}};
    return kTable;
  }

 private:
  // Stores the choice where buildGameplay reads it, then swaps the two screens so that just one of
  // them is active.
  void select(int level) {
    game().i_CurrentLevel = level;
    board->setActive(false);
    nameScreen->setActive(true);
    backKey->keys = {Key::kEscape};  // Backspace now belongs to the name.
  }
  /// Keys count from 1. Only a word's first letter is a capital.
  void letter(int key) {
    // Key 1 is A and key 27 the space; at() throws for a number outside that range.
    const char capital = kKeys.at(key - 1);
    // On an empty field M, A gives "Ma"; after a space the next letter is a capital again. A space
    // comes through tolower unchanged.
    const bool inWord = !field->text.empty() && field->text.back() != ' ';
    field->type(std::string(1, inWord ? static_cast<char>(std::tolower(capital)) : capital));
  }
  void erase() { field->erase(); }
};

/// Until a race has been run, the board shows the grid.
void enterGrid(Ranking_list::Names& names) {
  // Rivals fill the first seven rows and the player takes the last, so the list needs at least
  // eight rows or a rival's name would be overwritten.
  for (std::size_t row = 0; row < kRivals.size(); ++row) names[row] = kRivals[row].name;
  names.back() = playerName();
}

void addBoard(Object& screen) {
  Ranking_list::Names& names = Ranking_list::shared().NAMES_;
  // The list is shared, so the grid is written into it and not just onto this screen. An unset
  // first row is taken to mean that there is no ranking yet.
  if (!names.front()) enterGrid(names);
  Object& panel = ui::panel(screen, "Board", {-2.3f, -1}, {4.4f, 4.9f}, "Ranking", ui::kPurple);
  for (int row = 0; row < Ranking_list::kRows; ++row) {
    const float y = 1.62f - 0.505f * row;
    Sprite& strip = ui::well(panel, {0, y}, {3.8f, 0.46f});
    if (names[row] == playerName()) strip.color = withAlpha(ui::kGold, 0.8f);
    // Makes the texts rank1, name1, rank2 and so on, and leaves them empty. BOARD joins the panel
    // once all of them exist.
    const auto cell = [&](std::string_view column, float x, float width) -> Text& {
      auto& text = ui::group(panel, fmt::format("{}{}", column, row + 1), {x, y}).add<Text>();
      text.color = ui::kInk;
      text.box.x = width;
      text.align = Align::kLeft;
      return text;
    };
    cell("rank", -1.72f, 0.45f);
    cell("name", -1.2f, 2.5f);
    if (row == 0) ui::icon(panel, icons::trophy(), {1.62f, y}, 0.46f);
  }
  panel.add<BOARD>();
}

void addTrackCards(Object& screen, Object& signUp) {
  constexpr Vec2 kSize{4.2f, 1.64f};
  // The level may have moved past the last track: 4 becomes 3, so one card is still green and
  // answers Enter. Without nextlevel the first track is the one on offer.
  const int upcoming = game().nextlevel ? std::min(game().i_CurrentLevel, kLevels) : 1;
  for (int level = 1; level <= kLevels; ++level) {
    const Track& row = track(level);
    Object& card = ui::pictureCard(
        screen, row.name, {2.3f, 1.05f - 1.76f * (level - 1)}, kSize,
        level == upcoming ? ui::kGreen : ui::kBlue,
        [&](Vec2 size) { return art::landscape(row.view, level, size, {icons::bicycle()}); },
        fmt::format("{}. {}", level, row.name));
    ui::pressable(card, kSize, {signUp, "select", level});
    if (level == upcoming) ui::shortcut(card, {Key::kEnter});
  }
}

void addKeypad(Object& panel, Object& signUp) {
  for (int key = 0; key < std::ssize(kKeys); ++key) {
    // Integer division gives columns -4 to 4 about the middle, which needs an odd number of keys
    // in a row. Key 0 lands at (-3.88, 0) and key 26 at (3.88, -1.94).
    const Vec2 at = Vec2(key % kKeysInRow - (kKeysInRow - 1) / 2, -(key / kKeysInRow)) * kKeyPitch;
    Object& cap = ui::group(panel, "Key", at + Vec2(0, 0.05f));
    cap.add<Sprite>(ui::skin::card(ui::kBlue), Vec2(0.9f));
    const bool space = kKeys[key] == ' ';
    ui::label(cap, space ? "space" : kKeys.substr(key, 1), {0, 0.04f}, space ? 0.22f : 0.46f)
        .outline = shade(ui::kBlue, 0.42f);
    ui::pressable(cap, Vec2(0.9f), {signUp, "letter", key + 1});
  }
}

TextField& addNameForm(Object& screen, textfield& form, Object& signUp) {
  Object& panel = ui::panel(screen, "Form", {0, -0.78f}, {9.4f, 5.4f});
  Text& prompt = ui::paragraph(panel, "Enter your name", {0, 2.1f}, {8, 0.6f}, 0.44f);
  prompt.color = kBlack;
  form.text1 = prompt.object();

  ui::picture(panel, ui::skin::rounded(), {-1.62f, 1.2f}, {5.4f, 0.86f});
  auto& field = panel.add<TextField>();
  field.label = ui::paragraph(panel, "", {-4.1f, 1.2f}, {5, 0.8f}, 0.46f);
  field.label->align = Align::kLeft;
  field.label->wrap = false;
  // Takes the stored name itself, because playerName() would put "You" in the field when none is
  // stored.
  field.type(storedPlayerName());
  form.name = field;

  ui::iconButton(panel, "Erase", icons::leave(), {1.7f, 1.2f}, {signUp, "erase"}, ui::kOrange,
                 0.9f);
  // The card of the upcoming track answers Enter as well, but the two are never on an active
  // screen together.
  form.okbutton = ui::shortcut(
      ui::textButton(panel, "OK", {3.3f, 1.2f}, {form.object(), "Play"}, ui::kGreen, 2.05f),
      {Key::kEnter});
  addKeypad(panel, signUp);
  return field;
}

}  // namespace

void buildSelection() {
  buildBackdrop();
  // One object carries both components, so the buttons of either screen can address it, whichever
  // component handles the message.
  Object& owner = makeObject("SignUp");
  auto& form = owner.add<textfield>();
  auto& signUp = owner.add<SignUp>();
  signUp.backKey =
      ui::addHeader(ui::root(), currentSet().title, {owner, "menu"}).back.get<KeyBinding>();

  signUp.board = ui::group(ui::root(), "Tracks");
  addBoard(*signUp.board);
  addTrackCards(*signUp.board, owner);
  signUp.nameScreen = ui::group(ui::root(), "NameScreen").setActive(false);
  signUp.field = addNameForm(*signUp.nameScreen, form, owner);
}

}  // namespace wf::race
