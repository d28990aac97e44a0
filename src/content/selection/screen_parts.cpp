/*
 * Supplies the parts that selection screens are put together from: header, cards, lock, bottom
 * row, messages and choice frame. Callers pass in the parent and the actions, and get back
 * references to objects in the scene, which they store in their own components. The balance and
 * the choice frame keep themselves up to date through Refreshers; the other parts change only when
 * a caller changes them.
 */
#include "content/selection/screen_parts.h"

#include "content/sets/mission_set.h"
#include "game/state/progress.h"

namespace wf::ui {

// Views repeat in order: with three of them, level 4 gets the first again. The list must not be
// empty, since its size is the divisor. The set's icon is looked up when a picture is asked for,
// not here.
LevelPicture picturesOf(std::vector<art::View> views) {
  return [views = std::move(views)](int level, Vec2 size) {
    return art::landscape(views[(level - 1) % views.size()], level, size, {currentSet().icon()});
  };
}

Header addHeader(Object& screen, std::string_view title, Action back) {
  Object& bar = group(screen, "Header");
  heading(bar, title, {0, 2.52f}, 5.8f);
  Object& right = pinned(bar, "TopRight", edge::kTopRight, {-0.85f, -0.62f});
  Text& balance = counter(right, "Coins", icons::coin(), {}, 1.45f);
  bar.add<Refresher>([balance = Ref<Text>(balance)] { balance->setText(std::to_string(coins())); });

  // Pinned to the screen rather than to the bar, so that hiding the bar leaves the way back in
  // place.
  Object& left = pinned(screen, "TopLeft", edge::kTopLeft, {0.7f, -0.66f});
  Object& button = iconButton(left, "Back", icons::leave(), {}, std::move(back), kBlue, 0.92f);
  return {bar, shortcut(button, {Key::kBackspace}), balance};
}

Object& pictureCard(Object& parent, std::string_view name, Vec2 at, Vec2 size, Color color,
                    const std::function<ArtPtr(Vec2)>& paint, std::string_view caption) {
  constexpr float kRim = 0.13f, kCaptionHeight = 0.62f;
  Object& card = group(parent, name, at);
  card.add<Sprite>(skin::card(color), size);
  // A card of 2.7 by 3.3 leaves a picture of 2.44 by 2.42. Raised by 0.31, it keeps a rim of 0.13
  // at the top and frees the strip below for the caption.
  const Vec2 inner = size - Vec2(2 * kRim, 2 * kRim + kCaptionHeight);
  picture(card, paint(inner), {0, kCaptionHeight / 2}, inner);
  label(card, caption, {0, 0.44f - size.y / 2}, 0.38f, inner.x - 0.1f).outline =
      shade(color, 0.42f);
  return card;
}

Object& levelCard(Object& parent, int level, Vec2 at, Vec2 size, const LevelPicture& picture) {
  // bind_front stores its own copy of `picture` with the level filled in, leaving a function of
  // the size alone, as pictureCard expects.
  return pictureCard(parent, fmt::format("LevelCard{}", level), at, size, kBlue,
                     std::bind_front(picture, level), fmt::format("Level {}", level));
}

Object& lockOverlay(Object& card, Vec2 size) {
  Object& overlay = group(card, "Locked");
  // Darkening and lock are both below "Locked", so switching that one object shows or hides them
  // together.
  overlay.add<Sprite>(skin::rounded(), size - 0.04f).color = withAlpha(kNight, 0.42f);
  icon(overlay, icons::lock(), {0, 0.35f}, 1.05f);
  return overlay;
}

PagingRow addPagingRow(Object& screen, Action back, Action next, Action play) {
  constexpr float kArrowX = 2.6f, kArrowSize = 1.1f;
  // The order must follow the fields of PagingRow: all three are Object&, so a swap would still
  // compile.
  return {
      shortcut(iconButton(screen, "BackArrow", icons::back(), {-kArrowX, kBottomRow},
                          std::move(back), kOrange, kArrowSize),
               {Key::kLeft}),
      shortcut(iconButton(screen, "NextArrow", icons::next(), {kArrowX, kBottomRow},
                          std::move(next), kOrange, kArrowSize),
               {Key::kRight}),
      shortcut(
          textButton(screen, "Play", {0, kBottomRow}, std::move(play), kGreen, 3.2f, icons::play()),
          {Key::kEnter}),
  };
}

Object& notice(Object& parent, std::string_view text, Vec2 at, float width) {
  Object& plate = picture(parent, skin::plate(), at, {width, 0.62f}).object();
  label(plate, text, {}, 0.29f, width - 0.4f);
  return plate;
}

Object& refusal(Object& parent, std::string_view text, Vec2 at) {
  Object& note = group(parent, "Refusal", at, depth::kPrompt);
  note.add<Sprite>(skin::card(kRed), Vec2(5.8f, 0.95f));
  label(note, text, {0, 0.04f}, 0.36f, 5.3f).outline = shade(kRed, 0.42f);
  return note.setActive(false);
}

void addChoiceFrame(Object& card, Vec2 size, std::function<bool()> chosen) {
  Object& frame = group(card, "Chosen").setActive(false);
  constexpr float kBehind = 0.1f;
  // The halo is 0.08 wider than the card on each side and lies behind it, so just its edge shows.
  group(frame, "Frame", {}, kBehind).add<Sprite>(skin::halo(), size + 0.16f);
  icon(frame, skin::roundButton(kGreen, icons::tick()), size / 2.f - 0.16f, 0.62f);
  // The Refresher sits on the card, not on the frame it switches, so hiding the frame doesn't take
  // the check away with it.
  card.add<Refresher>(
      [frame = Ref<Object>(frame), chosen = std::move(chosen)] { frame->setActive(chosen()); });
}

}  // namespace wf::ui
