/*
 * Builds the level carousel as a panel whose levelselection component is handed its pages,
 * buttons, sheens and locks. buildCarouselPanel makes them in ascending level order and then adds
 * the bottom row; buildLevelCarousel sets that panel on a backdrop as a scene with a single page.
 * Buttons call the component through named actions, while the hint, the Play caption and the
 * choice frames keep reading its chosen level.
 */
#include "content/kit/loading_panel.h"
#include "content/menu/backdrop.h"
#include "content/selection/level_pickers.h"
#include "content/sets/mission_set.h"
#include "engine/scene/world.h"
#include "engine/widgets/painter.h"
#include "game/frontend/level_carousel.h"
#include "game/frontend/menu_effects.h"

namespace wf {
namespace {

/// The carousel sets its cards 2.25 apart; its pages are enlarged to fill a 4:3 screen.
constexpr float kPageScale = 1.36f;
// The size as seen on screen. Cards 2.25 apart end up 2.25 * 1.36 = 3.06 apart on the enlarged
// page, which leaves a gap of 0.36 between them.
constexpr Vec2 kCardSize{2.7f, 3.3f};

class MenuLink : public Component {
 public:
  Handlers handlers() const override {
    // The name has to match the one in the back action of buildLevelCarousel.
    static const Handler kTable[] = {{"toMenu", &MenuLink::toMenu}};
    return kTable;
  }

 private:
  void toMenu() { loadScene(kMenuScene); }
};

/// A slanting gleam over a card.
ArtPtr sheen() {
  static const ArtPtr art =
      makeArt({.size = kCardSize, .pixelsPerUnit = 80, .paint = [](Painter& p) {
                 const Shape bands =
                     shape::box({0, 1.25f}, {8, 0.45f}) | shape::box({0, 0.82f}, {8, 0.12f});
                 // The bands are 8 long, so they are cut to a box 0.26 smaller than the card, 2.44
                 // by 3.04, to stay within its rim.
                 p.fill(bands.turned(42) & shape::box({}, kCardSize - 0.26f, 0.16f),
                        withAlpha(kWhite, 0.16f));
               }});
  return art;
}

void addLevel(levelselection& carousel, Object& page, int level, bool firstOfPage,
              const ui::LevelPicture& picture) {
  Object& button = ui::group(page, fmt::format("LevelButton{}", level), {10, 0});
  // Divided by the page's scale, as the card is below, so that the touch area and the card both
  // come out at kCardSize.
  ui::pressable(button, kCardSize / kPageScale, {carousel.object(), "select", level})
      .setEnabled(firstOfPage);
  carousel.levels.push_back(button);

  Object& card = ui::levelCard(button, level, {}, kCardSize, picture);
  card.setLocalScale({Vec2(1 / kPageScale), 1});
  carousel.leveimg.push_back(ui::picture(card, sheen(), {}, kCardSize).object());
  // Levels that open a page get no lock, so indexes differ from those of `levels`: with pageBases
  // {0, 5}, locked[3] is level 5 but locked[4] is level 7.
  if (!firstOfPage) carousel.locked.push_back(ui::lockOverlay(card, kCardSize));
  ui::addChoiceFrame(card, kCardSize, [owner = Ref<levelselection>(carousel), level] {
    return owner->chosenLevel() == level;
  });
}

void addPlayRow(levelselection& carousel) {
  Object& panel = carousel.object();
  const Ref<Object> hint = ui::group(panel, "Hint");
  ui::notice(*hint, "Tap a level to choose it", {0, ui::kBottomRow}, 3.7f);
  ui::icon(*hint, icons::down(), {0, 1.55f}, 0.7f).object().add<DownArrowEffect>();
  const ui::PagingRow row =
      ui::addPagingRow(panel, {panel, "back1"}, {panel, "next1"}, {panel, "Play"});
  carousel.back = row.back;
  carousel.next = row.next;
  carousel.play1 = row.play.setActive(false);

  // The choice stands while its card is paged out of view, so Play names it.
  panel.add<ui::Refresher>(
      [owner = Ref<levelselection>(carousel), hint, words = row.play.findBelow<Text>()[0]] {
        // Level 0 stands for no choice yet. The hint shares the middle of the bottom row with
        // Play, which starts inactive.
        hint->setActive(owner->chosenLevel() == 0);
        words->setText(fmt::format("Level {}", owner->chosenLevel()));
      });
}

}  // namespace

// Page bases count from 0: with ten levels, {0, 5} gives pages of levels 1 to 5 and 6 to 10. They
// must include 0, because level 1 needs a page to go on; a repeated base adds no second page.
levelselection& buildCarouselPanel(std::string_view title, ui::Action back, Array<int> pageBases,
                                   const ui::LevelPicture& picture, Object& loading) {
  Object& panel = ui::group(ui::root(), "LevelPanel");
  auto& carousel = panel.add<levelselection>();
  carousel.pageBases = std::move(pageBases);
  carousel.loading = loading;
  // Has to come before addHeader, which takes `back` over.
  if (!back.target) back.target = panel;
  carousel.bg = ui::addHeader(panel, title, std::move(back)).bar;

  for (int level = 1; level <= currentSet().levels; ++level) {
    const bool firstOfPage = std::ranges::count(carousel.pageBases, level - 1) > 0;
    if (firstOfPage) {
      Object& page = ui::group(panel, "Page", {0, -0.08f}).setLocalScale({Vec2(kPageScale), 1});
      carousel.environmentlevels.push_back(page.setActive(false));
    }
    addLevel(carousel, *carousel.environmentlevels.back(), level, firstOfPage, picture);
  }
  addPlayRow(carousel);
  return carousel;
}

void buildLevelCarousel(Ref<Object> vehicleScreen, const ui::LevelPicture& picture) {
  buildBackdrop();
  game().environment = 1;  // All the set's levels are on one page.
  const ui::Action back{makeObject("MenuLink").add<MenuLink>().object(), "toMenu"};
  buildCarouselPanel(currentSet().title, back, {0}, picture, ui::loadingPanel()).vehicleScreen =
      vehicleScreen;
}

}  // namespace wf
