/*
 * Offers the further mission sets as tiles on a panel that a button opens. Button and tiles send
 * messages by name to an object of its own, whose table of handlers turns them into calls. That
 * object lies outside the panel, so it can still be reached while the panel is hidden. Choosing a
 * tile writes the set and a fresh start into the game's state and then loads the selection scene.
 */
#include "content/menu/set_chooser.h"

#include "content/kit/theme.h"
#include "content/sets/mission_set.h"
#include "engine/scene/world.h"
#include "game/state/game_manager.h"

namespace wf {
namespace {

constexpr int kColumns = 3;
constexpr Vec2 kTileSize{2.76f, 1.5f};
constexpr float kGap = 0.08f;
constexpr std::array kTileColors{ui::kRed, ui::kOrange, ui::kBlue, ui::kPurple, ui::kGreen};

class SetChooser : public Component {
 public:
  Ref<Object> panel;

  Handlers handlers() const override {
    static const Handler kTable[] = {{"openSets", &SetChooser::open},
                                     {"closeSets", &SetChooser::close},
                                     {"chooseSet", &SetChooser::choose}};
    return kTable;
  }

 private:
  void open() { panel->setActive(true); }
  void close() { panel->setActive(false); }
  // The index counts in missionSets(), not among the tiles, since sets that are left out shift the
  // tiles.
  void choose(int index) {
    chooseSet(missionSets()[index]);
    GameManager& state = game();
    // Mode, level and car are reset before the scene is loaded, so nothing from another set is
    // carried over.
    state.mode = kLevelMode;
    state.i_CurrentLevel = 1;
    state.carsno = 0;
    loadScene(kSelectionScene);
  }
};

void addTile(Object& panel, const MissionSet& set, Vec2 at, Color color, ui::Action action) {
  Object& tile = ui::group(panel, set.name, at);
  tile.add<Sprite>(ui::skin::card(color), kTileSize);
  ui::pressable(tile, kTileSize, std::move(action));
  ui::label(tile, set.title, {0, 0.46f}, 0.32f, 2.4f).outline = shade(color, 0.42f);
  Object& note =
      ui::picture(tile, ui::skin::rounded(), {0, -0.18f}, {2.54f, 0.82f}, rgb(0xfffaea)).object();
  ui::icon(note, set.icon(), {-0.86f, 0}, 0.72f);
  ui::paragraph(note, set.blurb, {0.36f, 0}, {1.7f, 0.74f}, 0.2f);
}

}  // namespace

void buildSetChooser(Object& parent, Vec2 buttonAt) {
  std::vector<int> offered;
  // Starts at 1 because the first set is the one that Play leads to. A set without a title is
  // passed over.
  for (int index = 1; index < std::ssize(missionSets()); ++index) {
    if (!missionSets()[index].title.empty()) offered.push_back(index);
  }
  // With nothing to offer there is no button either.
  if (offered.empty()) return;

  Object& owner = makeObject("SetChooser");
  ui::textButton(parent, "Missions", buttonAt, {owner, "openSets"}, ui::kPurple, 3.4f,
                 icons::grid());
  Object& cover = ui::blocker(ui::root(), "Sets", 0.6f, ui::depth::kDialogs).setActive(false);
  owner.add<SetChooser>().panel = cover;

  // Rounds up, so 7 sets take (7 + 2) / 3 = 3 rows.
  const int count = static_cast<int>(offered.size()), rows = (count + kColumns - 1) / kColumns;
  const Vec2 pitch = kTileSize + kGap, size = pitch * Vec2(kColumns, rows) + Vec2(0.55f, 0.85f);
  Object& panel = ui::panel(cover, "Panel", {0, -0.3f}, size, "More missions", ui::kPurple);
  for (int place = 0; const int index : offered) {
    // A last row that is not full is centred by its own number of tiles. With 5 sets the fourth
    // has row 1 and inRow 2, so its cell is at x -0.5 and y -0.5, and the fifth is at x 0.5.
    const int row = place / kColumns, inRow = std::min(count - row * kColumns, kColumns);
    const Vec2 cell(place % kColumns - (inRow - 1) / 2.f, (rows - 1) / 2.f - row);
    // All tiles move down a little to leave room for the panel's heading. Colours start again
    // after the fifth tile.
    addTile(panel, missionSets()[index], cell * pitch - Vec2(0, 0.14f),
            kTileColors[place % kTileColors.size()], {owner, "chooseSet", index});
    ++place;
  }
  ui::iconButton(panel, "Close", icons::cross(), size / 2.f - Vec2(0.3f, 0), {owner, "closeSets"},
                 ui::kRed, 0.86f);
}

}  // namespace wf
