// Builders for the 2D layer. A unit is 100 pixels at 720 lines: the screen reaches 3.6 up and down
// and from 4.8 (4:3) to 8.4 (21:9) to each side. At equal depth, what is made later lies on top.
//
//   Object& corner = ui::pinned(ui::root(), "Counters", edge::kTopLeft, {1.1f, -0.5f});
//   Text& melons = ui::counter(corner, "Melons", icons::melon(), {0, 0});
//   ui::textButton(panel, "OK", {0, -2}, {controller.object(), "okbtn"});
#pragma once

#include "content/art/icons.h"
#include "content/kit/skin.h"
#include "engine/input/input.h"
#include "engine/widgets/anchor.h"
#include "engine/widgets/image.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/text.h"
#include "game/ui/sprite_button.h"

namespace wf::ui {

/// Values of z; the smaller lies nearer and takes the finger.
namespace depth {
inline constexpr float kControls = 2, kHud = 0, kFade = -1, kBriefing = -2, kDialogs = -3;
inline constexpr float kPrompt = -7, kLoading = -8;
}  // namespace depth

/// What a button calls.
struct Action {
  Ref<Object> target;
  std::string up;  ///< At a release on the button, with `item`.
  int item = 0;
  std::string down;  ///< At the press.
};

/// Calls a function in every frame, to keep a piece of a screen in step with something.
class Refresher : public Component {
 public:
  explicit Refresher(std::function<void()> refresh) : refresh_(std::move(refresh)) {}

  void onLateFrame() override { refresh_(); }

 private:
  std::function<void()> refresh_;
};

// Structure.
/// The scene's 2D root, at the middle of the screen. The first call makes it and "UiCamera".
Object& root();
Object& group(Object& parent, std::string_view name, Vec2 at = {}, float z = 0);
/// A group that keeps `offset` from an edge or a corner. Its parent stands at the screen's middle.
Object& pinned(Object& parent, std::string_view name, Vec2 side, Vec2 offset = {}, float z = 0);
/// Covers the screen, darkens it by `dim`, and takes the fingers meant for what lies behind.
Object& blocker(Object& parent, std::string_view name, float dim = 0.6f, float z = 0);

// Pictures and words.
Sprite& picture(Object& parent, ArtPtr art, Vec2 at, Vec2 size, Color tint = kWhite);
Sprite& icon(Object& parent, ArtPtr art, Vec2 at, float size);
/// White and outlined, to be read against anything. It shrinks to fit a `width` above 0.
Text& label(Object& parent, std::string_view text, Vec2 at, float size = 0.36f, float width = 0);
/// Dark, for a panel; it wraps and shrinks to fit the box.
Text& paragraph(Object& parent, std::string_view text, Vec2 at, Vec2 box, float size = 0.28f);
/// A title on a ribbon.
Text& heading(Object& parent, std::string_view text, Vec2 at, float width, Color color = kOrange);
/// A parchment panel. A title sits on its upper edge and reaches 0.45 to either side of it.
Object& panel(Object& parent, std::string_view name, Vec2 at, Vec2 size,
              std::string_view title = {}, Color color = kOrange);
/// A darker patch on a panel.
Sprite& well(Object& parent, Vec2 at, Vec2 size);

// Read-outs. The whole piece is the parent of the returned widget's object, and has the name.
Text& counter(Object& parent, std::string_view name, ArtPtr art, Vec2 at, float width = 1.5f);
/// Use setFill or `clip`; it is also a Sprite.
Image& bar(Object& parent, std::string_view name, Vec2 at, Vec2 size, Color color, ArtPtr art = {},
           std::string_view fillingName = "Filling");

// Controls. Every touch area is at least 0.96 each way.
/// Makes a button of any object.
SpriteButton& pressable(Object& object, Vec2 size, Action action);
/// One unit high, and named after its text.
Object& textButton(Object& parent, std::string_view text, Vec2 at, Action action,
                   Color color = kGreen, float width = 2.4f, ArtPtr art = {});
Object& iconButton(Object& parent, std::string_view name, ArtPtr art, Vec2 at, Action action,
                   Color color = kBlue, float diameter = 1);
/// A control that is held during play: silent, at once, and ready again at once. Poll its
/// SpriteButton::held(), which also ends when the finger slides off.
Object& holdButton(Object& parent, std::string_view name, ArtPtr art, Vec2 at, Action action = {},
                   std::vector<Key> keys = {}, float diameter = 1.3f);
/// Lets a fresh press of one of the keys press the button.
Object& shortcut(Object& button, std::vector<Key> keys);
/// Gives a Slider or a ScrollBar its track, knob and touch area, by its `travel` and `vertical`.
void dressSlider(Slider& slider, Color knob = kOrange);

}  // namespace wf::ui
