/*
 * Assembles the widgets of the 2D layer from a few small pieces. Nearly everything starts as a
 * `group`, a named child that then receives a sprite, text or touch area. The buttons with
 * pictures go through spriteButton, which calls `pressable` for touch and action; holdButton then
 * overrides some of what that set. Since later objects lie on top at equal depth, each builder
 * makes its backing before its icon and words.
 */
#include "content/kit/theme.h"

#include "content/sound/sounds.h"
#include "engine/input/key_binding.h"
#include "engine/input/touch_area.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"

namespace wf::ui {
namespace {

constexpr float kSmallestTouch = 0.96f;
// The widest screen is 16.8 by 7.2, so this still covers it when the parent is well off the
// middle.
constexpr Vec2 kBeyondAnyScreen{80, 40};
constexpr Color kOutline = rgb(0x33230f);

/// Lettering on a coloured face, outlined in that face's own dark shade.
Text& labelOn(Color face, Object& parent, std::string_view text, Vec2 at, float size, float width) {
  Text& words = label(parent, text, at, size, width);
  words.outline = shade(face, 0.42f);
  return words;
}

/// A button that shows another picture while it is held.
Object& spriteButton(Object& parent, std::string_view name, Vec2 at, Vec2 size, Action action,
                     ArtPtr resting, ArtPtr held) {
  Object& object = group(parent, name, at);
  // The button picks its pictures by these names, so they must match the ones set below.
  object.add<Sprite>(resting, size).collection = {{"up", resting}, {"down", std::move(held)}};
  SpriteButton& button = pressable(object, size, std::move(action));
  button.buttonUpSprite = button.buttonPressedSprite = "up";
  button.buttonDownSprite = "down";
  return object;
}

}  // namespace

Object& root() {
  // Found by name, so no other object in the scene may be called "Interface".
  if (const Ref<Object> existing = findObject("Interface")) return *existing;
  auto& camera = makeObject("UiCamera", {0, 0, -100}).add<Camera>();
  camera.layer = Layer::kInterface;
  camera.depth = 100;
  // Half the height: 720 lines at 100 to the unit make 7.2.
  camera.orthographicSize = 3.6f;
  // From z -100 this reaches to z 100, with all the values in `depth` well inside.
  camera.farPlane = 200;
  return makeObject("Interface").setLayer(Layer::kInterface);
}

Object& group(Object& parent, std::string_view name, Vec2 at, float z) {
  return parent.addChild(name, {at, z});
}

Object& pinned(Object& parent, std::string_view name, Vec2 side, Vec2 offset, float z) {
  // Needs no position, as the Anchor places the group by `side` and `offset`.
  return group(parent, name, {}, z).add<Anchor>(side, offset).object();
}

Object& blocker(Object& parent, std::string_view name, float dim, float z) {
  Object& object = group(parent, name, {}, z);
  object.add<Image>(nullptr, kBeyondAnyScreen).color = withAlpha(kNight, dim);
  // Does the blocking, even with a `dim` of 0. It works only on what has a larger z, or an equal
  // one and was made before.
  object.add<TouchArea>(kBeyondAnyScreen);
  return object;
}

Sprite& picture(Object& parent, ArtPtr art, Vec2 at, Vec2 size, Color tint) {
  auto& sprite = group(parent, "Picture", at).add<Sprite>(std::move(art), size);
  sprite.color = tint;
  return sprite;
}

Sprite& icon(Object& parent, ArtPtr art, Vec2 at, float size) {
  return picture(parent, std::move(art), at, Vec2(size));
}

Text& label(Object& parent, std::string_view text, Vec2 at, float size, float width) {
  auto& words = group(parent, "Label", at).add<Text>(std::string(text), size);
  words.box.x = width;
  words.outline = kOutline;
  words.shadow = withAlpha(kBlack, 0.3f);
  return words;
}

Text& paragraph(Object& parent, std::string_view text, Vec2 at, Vec2 box, float size) {
  auto& words = group(parent, "Paragraph", at).add<Text>(std::string(text), size);
  words.color = kInk;
  words.box = box;
  words.wrap = true;
  return words;
}

Text& heading(Object& parent, std::string_view text, Vec2 at, float width, Color color) {
  Object& ribbon = picture(parent, skin::ribbon(color), at, {width, 0.9f}).object();
  // Leaves 0.65 at each end for the ribbon's tails. `width` must stay above 1.3, since a label
  // takes 0 as no limit and would not shrink.
  return labelOn(color, ribbon, text, {0, 0.035f}, 0.48f, width - 1.3f);
}

Object& panel(Object& parent, std::string_view name, Vec2 at, Vec2 size, std::string_view title,
              Color color) {
  Object& object = group(parent, name, at);
  object.add<Sprite>(skin::panel(), size);
  // Keeps a touch on the bare panel from reaching what lies behind it.
  object.add<TouchArea>(size);
  // The ribbon follows the panel up to a limit: 4.5 on a panel 5 wide, 6 on one 8 wide.
  if (!title.empty()) heading(object, title, {0, size.y / 2}, std::min(size.x - 0.5f, 6.f), color);
  return object;
}

Sprite& well(Object& parent, Vec2 at, Vec2 size) {
  return picture(parent, skin::rounded(), at, size, rgb(0xb9803a, 0.2f));
}

Text& counter(Object& parent, std::string_view name, ArtPtr art, Vec2 at, float width) {
  Object& object = group(parent, name, at);
  object.add<Sprite>(skin::plate(), Vec2(width, 0.54f));
  // The icon hangs 0.15 over the plate's left end, and the number's box begins 0.05 after it at
  // any width. A width of 1.5 leaves the number 0.74.
  icon(object, std::move(art), {0.2f - width / 2, 0.01f}, 0.7f);
  return label(object, "0", {0.22f, 0}, 0.34f, width - 0.76f);
}

Image& bar(Object& parent, std::string_view name, Vec2 at, Vec2 size, Color color, ArtPtr art,
           std::string_view fillingName) {
  Object& object = group(parent, name, at);
  object.add<Sprite>(skin::plate(), size);
  // Takes the same amount off both sizes for an even rim: a bar of 3 by 0.4 has a filling of 2.88
  // by 0.28, with 0.06 all round.
  auto& filling = group(object, fillingName).add<Image>(skin::pill(), size - size.y * 0.3f);
  filling.color = color;
  if (art) icon(object, std::move(art), {-size.x / 2 - size.y * 0.4f, 0}, size.y * 1.8f);
  return filling;
}

SpriteButton& pressable(Object& object, Vec2 size, Action action) {
  // Only the touch area grows, not the picture: 0.72 by 1.2 is felt as 0.96 by 1.2.
  object.add<TouchArea>(glm::max(size, kSmallestTouch));
  auto& button = object.add<SpriteButton>();
  button.targetObject = action.target;
  button.ActionUp = std::move(action.up);
  button.ActionDown = std::move(action.down);
  button.itemNumber = action.item;
  button.buttonDownSound = sounds::button();
  button.targetScale = 0.94f;
  button.pressedWaitTime = 0.1f;  // Any longer, and quick taps on an arrow are lost.
  return button;
}

Object& textButton(Object& parent, std::string_view text, Vec2 at, Action action, Color color,
                   float width, ArtPtr art) {
  Object& button = spriteButton(parent, text, at, {width, 1}, std::move(action),
                                skin::button(color), skin::button(shade(color, 0.88f)));
  // Worked out before `art` is moved from in the next line, after which it would test as empty.
  const float iconRoom = art ? 0.5f : 0;
  if (art) icon(button, std::move(art), {0.48f - width / 2, 0.04f}, 0.52f);
  labelOn(color, button, text, {iconRoom / 2, 0.04f}, 0.42f, width - iconRoom - 0.55f);
  return button;
}

Object& iconButton(Object& parent, std::string_view name, ArtPtr art, Vec2 at, Action action,
                   Color color, float diameter) {
  return spriteButton(parent, name, at, Vec2(diameter), std::move(action),
                      skin::roundButton(color, art), skin::roundButton(shade(color, 0.88f), art));
}

Object& holdButton(Object& parent, std::string_view name, ArtPtr art, Vec2 at, Action action,
                   std::vector<Key> keys, float diameter) {
  Object& object = spriteButton(parent, name, at, Vec2(diameter), std::move(action), skin::pad(art),
                                skin::roundButton(kOrange, art));
  auto& button = object.get<SpriteButton>();
  // These undo what `pressable` has set, so they must come after spriteButton.
  button.buttonDownSound = nullptr;
  button.targetScale = 1;
  button.pressedWaitTime = 0;
  if (!keys.empty()) object.add<KeyBinding>(std::move(keys));
  return object;
}

Object& shortcut(Object& button, std::vector<Key> keys) {
  // A key that was already down when the button appeared does not press it.
  button.add<KeyBinding>(std::move(keys)).takesHeldKeys = false;
  return button;
}

void dressSlider(Slider& slider, Color knob) {
  Object& object = slider.object();
  // Reaches 0.48 past each end of the travel, so the knob, 0.36 in radius, can be caught whole at
  // either end. `travel` and `vertical` are read only here and must be set before the call.
  const Vec2 area(slider.travel + kSmallestTouch, kSmallestTouch);
  object.add<TouchArea>(slider.vertical ? Vec2(area.y, area.x) : area);
  Object& track = picture(object, skin::plate(), {}, {slider.travel + 0.4f, 0.4f}).object();
  // Only the track is turned. The slider's own object stays upright, which is why its touch area
  // swaps width and height instead.
  if (slider.vertical) track.setLocalEuler({0, 0, 90});
  slider.handle = icon(object, skin::roundButton(knob, nullptr), {}, 0.72f).object();
}

}  // namespace wf::ui
