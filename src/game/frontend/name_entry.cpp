/*
 * Saves the player's name and starts the level, and fills the rows of the ranking board.
 * `textfield::Play` writes the name under the key that `storedPlayerName` reads. `BOARD` copies
 * the shared `Ranking_list` once at its start, so later changes to that list don't reach it.
 */
#include "game/frontend/name_entry.h"

#include "engine/scene/world.h"
#include "engine/services/preferences.h"
#include "engine/widgets/utf8.h"
#include "game/state/game_manager.h"

namespace wf {
namespace {

constexpr std::string_view kNameKey = "USER_NAME";
constexpr int kLongestShown = 20;
constexpr float kReproachSeconds = 5;

}  // namespace

// The name is stored as typed; the limit and the single line are applied here, at each reading.
std::string storedPlayerName() { return oneLine(preferences().getString(kNameKey), kLongestShown); }

Handlers textfield::handlers() const {
  static const Handler kTable[] = {
      {"Play", &textfield::Play}, {"menu", &textfield::menu}, {"wait", &textfield::wait}};
  return kTable;
}

void textfield::Play() {
  // An empty name stores nothing and loads nothing; the prompt is red for five seconds instead.
  if (name->text.empty()) {
    text1->get<Text>().color = rgb(0xff0000);
    return callLater(kReproachSeconds, &textfield::wait);
  }
  preferences().setString(kNameKey, name->text);
  okbutton->setActive(false);
  game().playername = true;
  loadScene(kGameplayScene);
}

void textfield::menu() { loadScene(kMenuScene); }

void textfield::wait() { text1->get<Text>().color = kBlack; }

void BOARD::onStart() {
  NAMES_ = Ranking_list::shared().NAMES_;
  for (int row = 0; row < Ranking_list::kRows; ++row) {
    // An unset optional differs from "", so it still gets a number: an unset third row shows "3."
    // and no name, while an empty one shows neither.
    RANKS_[row] = NAMES_[row] != "" ? std::to_string(row + 1) : "";
  }
  SetData();
}

void BOARD::SetData() {
  for (int row = 0; row < Ranking_list::kRows; ++row) {
    const auto cell = [row](std::string_view column) -> Text& {
      return namedObject(fmt::format("{}{}", column, row + 1)).get<Text>();
    };
    cell("rank").setText(NAMES_[row] != "" ? RANKS_[row] + "." : "");
    cell("name").setText(NAMES_[row].value_or(""));
  }
}

}  // namespace wf
