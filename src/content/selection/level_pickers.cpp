/*
 * Builds three kinds of selection scene for the current mission set: a strip of cards, a pager
 * with one large card, and a sliding strip with an animated traveller on each card. Each makes the
 * cards of all levels at once, in ascending order, and hands the parts to a screen component that
 * answers the buttons by handler name. The strip and the pager share buildArrowScreen and then
 * move to the upcoming level as their last step, once the cards exist.
 */
#include "content/selection/level_pickers.h"

#include "content/kit/loading_panel.h"
#include "content/menu/backdrop.h"
#include "content/sets/mission_set.h"
#include "engine/widgets/painter.h"
#include "game/frontend/item_carousel.h"
#include "game/frontend/level_strips.h"
#include "game/frontend/menu_effects.h"

namespace wf {
namespace {

constexpr Vec2 kStripCard{2.8f, 3.5f}, kLargeCard{5.6f, 3.8f};
constexpr float kCardY = -0.08f;

/// The level that a screen opens on.
int upcomingLevel() {
  // Without `nextlevel` a screen opens on level 1. Otherwise the current level is clamped, so 11
  // in a set of ten gives 10. The set must have at least one level, or the clamp has no valid
  // range.
  return game().nextlevel ? std::clamp(game().i_CurrentLevel, 1, currentSet().levels) : 1;
}

// Makes all but the cards, which the caller adds. Screen needs the fields assigned here and
// handlers with exactly these names, "backlevl" included.
template <class Screen>
Screen& buildArrowScreen() {
  buildBackdrop();
  Object& object = ui::group(ui::root(), "LevelPanel");
  auto& screen = object.add<Screen>();
  screen.bg = ui::addHeader(object, currentSet().title, {object, "backlevl"}).bar;
  const ui::PagingRow row =
      ui::addPagingRow(object, {object, "back1"}, {object, "next1"}, {object, "Play"});
  screen.back = row.back;
  screen.next = row.next;
  screen.play1 = row.play;
  screen.loading = ui::loadingPanel();
  return screen;
}

/// The set's icon, bouncing along in a puff of dust.
Array<Sprite::Entry> travellerFrames() {
  constexpr int kFrames = 4;
  static std::map<ArtPtr, Array<Sprite::Entry>> made;
  const ArtPtr icon = currentSet().icon();
  // Frames are kept for each icon: the first call finds an empty array and fills it, later ones
  // find four frames and skip the loop.
  Array<Sprite::Entry>& frames = made[icon];
  for (int frame = frames.count(); frame < kFrames; ++frame) {
    // t runs 0, 0.25, 0.5, 0.75, so the icon hops to 0, 0.1, 0.14 and 0.1 and the loop closes
    // without a repeated frame. The puff grows from nothing as it fades. The captures are copies,
    // so painting does not depend on this call's locals.
    const auto paint = [icon, t = static_cast<float>(frame) / kFrames](Painter& p) {
      p.fill(shape::circle({-0.5f - 0.2f * t, -0.3f + 0.15f * t}, 0.2f * t),
             withAlpha(kWhite, 1 - t));
      p.placed({0, 0.14f * std::sin(kPi * t)}, 0.62f, icon->paint);
    };
    frames.push_back({std::to_string(frame), makeArt({.size = Vec2(1.8f), .paint = paint})});
  }
  return frames;
}

}  // namespace

void buildLevelStrip(const ui::LevelPicture& picture) {
  auto& strip = buildArrowScreen<levelselection1>();
  // The strip places its entries in units of its own.
  constexpr float kScale = (kStripCard.x + 0.2f) / levelselection1::kEntrySpacing;
  // An entry at height kEntryY inside the scaled row comes out at kCardY on screen. Entries
  // kEntrySpacing apart come out 3 apart, a gap of 0.2 between cards 2.8 wide.
  Object& row =
      ui::group(strip.object(), "Entries", {0, kCardY - levelselection1::kEntryY * kScale});
  row.setLocalScale({Vec2(kScale), 1});
  for (int level = 1; level <= currentSet().levels; ++level) {
    Object& card = ui::levelCard(row, level, {}, kStripCard, picture);
    // The inverse scale brings the card back to its full size inside the row.
    ui::pressable(card.setLocalScale({Vec2(1 / kScale), 1}), kStripCard,
                  {strip.object(), "select", level});
    strip.levels.push_back(card);
  }
  // Takes an index from 0, unlike the pager's turnTo, which takes the level number: level 4 is
  // passed as 3 here.
  strip.openWindow(upcomingLevel() - 1);
}

void buildLevelPager(const ui::LevelPicture& picture) {
  auto& pager = buildArrowScreen<levelselection2>();
  Object& glow = ui::group(pager.object(), "Glow", {0, kCardY}, 1).setActive(false);
  ui::picture(glow, ui::skin::rays(), {}, Vec2(10), withAlpha(ui::kGold, 0.7f))
      .object()
      .add<Rotation>();
  pager.Glow = {glow};
  for (int level = 1; level <= currentSet().levels; ++level) {
    pager.levels.push_back(
        ui::levelCard(pager.object(), level, {0, kCardY}, kLargeCard, picture).setActive(false));
  }
  // An empty entry after the last level, so `levels` holds one more than the set has; don't take
  // its length for the number of levels.
  pager.levels.push_back(ui::group(pager.object(), "Spare").setActive(false));
  pager.turnTo(upcomingLevel());
}

void buildItemCarousel(const ui::LevelPicture& picture) {
  buildBackdrop();
  Object& screen = ui::group(ui::root(), "LevelPanel");
  auto& carousel = screen.add<SelectionScene>();
  carousel.slots = currentSet().levels;
  carousel.pNum = upcomingLevel();

  constexpr float kWidth = SelectionScene::kSlotWidth;
  // The strip moves left by one slot for each level. For level 3 it stands at -1.5 widths, and
  // card 3, at 2 widths within it, starts half a width right of the middle.
  Object& strip = ui::group(screen, "Item", {kWidth * (1.5f - carousel.pNum), 0});
  for (int level = 1; level <= carousel.slots; ++level) {
    Object& card = ui::levelCard(strip, level, {kWidth * (level - 1), kCardY}, kLargeCard, picture);
    Object& traveller = ui::group(card, fmt::format("animation{}", level), {-2, -1.35f});
    auto& sprite = traveller.add<Sprite>(nullptr, Vec2(1.5f));
    // The sprite is made without art, so the collection has to be in place before a frame is
    // picked from it.
    sprite.collection = travellerFrames();
    sprite.setSprite(0);
    traveller.add<SpriteAnimation>();
  }

  carousel.backlev = ui::addHeader(screen, currentSet().title, {screen, "backlevel"}).back;
  const ui::PagingRow row =
      ui::addPagingRow(screen, {screen, "backb"}, {screen, "nextB"}, {screen, "LoadNextlevel"});
  // No arrow leads past either end; a set of one level shows neither.
  carousel.back = row.back.setActive(carousel.pNum > 1);
  carousel.next = row.next.setActive(carousel.pNum < carousel.slots);
  carousel.play = row.play;
  carousel.loading = ui::loadingPanel();

  Object& badge = ui::group(screen, "Item1", {-kWidth, 2.55f});
  ui::icon(badge, currentSet().icon(), {-2.3f, 0}, 1.1f);
}

}  // namespace wf
