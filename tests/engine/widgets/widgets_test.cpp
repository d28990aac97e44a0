/*
 * Checks widgets through the quads they hand over for drawing and through the pixels of painted
 * art. quadsOf gathers a widget's quads, and the other helpers read sizes, picture coordinates and
 * colours from them. Text layout is tested as plain data, while touches, keys and a new window
 * size are sent in as a player would cause them.
 */
#include "engine/core/display.h"
#include "engine/input/touch_area.h"
#include "engine/widgets/anchor.h"
#include "engine/widgets/image.h"
#include "engine/widgets/painter.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/text_field.h"
#include "engine/widgets/utf8.h"
#include "support/interface_test.h"
#include "support/text_checks.h"

namespace wf {
namespace {

using WidgetsTest = InterfaceTest;

// Gathering the quads counts as drawing: art that has not been painted yet is painted during this
// call, which the painting counters below rely on.
std::vector<Quad> quadsOf(const Widget& widget) {
  std::vector<Quad> quads;
  widget.appendQuads(quads);
  return quads;
}

// The corners start far beyond each other so that the first quad replaces both. A widget without
// quads gives about -2e6 on both axes, not zero.
Vec2 drawnSize(const Widget& widget) {
  Vec2 low(1e6f), high(-1e6f);
  for (const Quad& quad : quadsOf(widget)) {
    low = glm::min(low, {quad.area.x, quad.area.y});
    high = glm::max(high, {quad.area.x + quad.area.width, quad.area.y + quad.area.height});
  }
  return high - low;
}

TEST_F(WidgetsTest, ArtIsPaintedOnceAndOnlyWhenDrawn) {
  int paintings = 0;
  const auto paint = [&](Painter& painter) {
    ++paintings;
    painter.fill(shape::circle({0, 0.25f}, 0.2f), rgb(0xff0000, 0.5f));
  };
  auto& sprite = makeObject("Dot").add<Sprite>(makeArt({.pixelsPerUnit = 40, .paint = paint}));
  runFrames(2);
  EXPECT_EQ(paintings, 0);

  quadsOf(sprite);
  const TexturePtr texture = quadsOf(sprite).at(0).texture;
  EXPECT_EQ(paintings, 1);
  // Row 10 of 40, counted from the top, is y = 0.25, the circle's centre. Colour is stored
  // multiplied by its alpha, so half-opaque red has 128 in red and in alpha.
  EXPECT_EQ(texture->pixels[10 * 40 + 20], glm::u8vec4(128, 0, 0, 128));
  EXPECT_EQ(texture->pixels[30 * 40 + 20], glm::u8vec4(0));

  // As a held button swaps its pictures: each is painted once, however often it comes back.
  int heldPaintings = 0;
  const ArtPtr held = makeArt({.pixelsPerUnit = 40, .paint = [&](Painter&) { ++heldPaintings; }});
  sprite.collection = {{"up", sprite.art}, {"down", held}};
  for (int press = 0; press < 3; ++press) {
    for (int id : {1, 0}) {
      sprite.setSprite(id);
      quadsOf(sprite);
    }
  }
  EXPECT_EQ(paintings, 1);
  EXPECT_EQ(heldPaintings, 1);
}

TEST_F(WidgetsTest, AStretchedImageKeepsItsCornersAndFillsFromTheLeft) {
  const ArtPtr art = makeArt({.border = Vec2(0.25f), .paint = [](Painter&) {}});
  auto& bar = makeObject("Bar").add<Image>(art, Vec2(4, 1));
  ASSERT_EQ(quadsOf(bar).size(), 9u);
  EXPECT_EQ(quadsOf(bar)[0].area, (Rect{-2, -0.5f, 0.25f, 0.25f}));

  bar.setFill(0.5f);
  // Quad 1 is the bottom middle, 4 - 2 * 0.25 = 3.5 wide when full. Half the bar ends at x = 0 and
  // leaves 1.75 of it, and its part of the picture is halved too, so the art is cut and not
  // squeezed.
  EXPECT_EQ(quadsOf(bar)[1].area, (Rect{-1.75f, -0.5f, 1.75f, 0.25f}));
  EXPECT_EQ(quadsOf(bar)[1].uv, (Rect{0.25f, 0, 0.25f, 0.25f}));

  bar.setFill(-0.3f);
  EXPECT_EQ(bar.fill(), 0);
  EXPECT_TRUE(quadsOf(bar).empty());
}

TEST_F(WidgetsTest, AMiddleShownSmallerThanPaintedKeepsTheDensityOfItsBorders) {
  // A key of a keypad: most of it is border, and its middle is a sliver.
  const ArtPtr key = makeArt(
      {.size = Vec2(1.4f), .border = Vec2(0.42f), .margin = 0.2f, .paint = [](Painter&) {}});
  const auto density = [](const Quad& quad) { return quad.uv.width / quad.area.width; };
  // The picture is 1.4 + 2 * 0.2 = 1.8 wide. At width 0.9 the borders leave a middle of 0.06,
  // which at their density shows 0.06 / 1.8 = 0.033 of the picture, taken around its centre. At 3
  // the middle is stretched to 2.16.
  for (const float width : {0.9f, 1.4f, 3.f}) {
    SCOPED_TRACE(width);
    const std::vector<Quad> quads = quadsOf(makeObject("Key").add<Sprite>(key, Vec2(width, 1)));
    const Quad &corner = quads.at(0), &edge = quads.at(1);
    EXPECT_NEAR(edge.uv.x + edge.uv.width / 2, 0.5f, 1e-5f);
    // Stretched, the middle may take fewer of the picture's pixels to each of its own, never more.
    EXPECT_LE(density(edge), density(corner) * 1.0001f);
    if (width <= 1.4f) {
      EXPECT_NEAR(density(edge), density(corner), 1e-4f);
    }
  }
}

TEST_F(WidgetsTest, AMiddleThatOnlyFadesIsDrawnAsPlainColour) {
  const Color upper = rgb(0xff8000, 0.5f), lower = rgb(0x2040ff, 0.5f);
  const auto fading = [&](Painter& p) {
    // The corner radius of 0.3 stays within the 0.5 border, so the middle has no curve in it and
    // its colour changes with height alone.
    p.fill(shape::box({}, Vec2(2), 0.3f), Paint::vertical(1, upper, -1, lower));
  };
  const auto spotted = [&](Painter& p) {
    fading(p);
    p.fill(shape::circle({}, 0.3f), kWhite);
  };
  const auto middleOf = [](const Sprite& sprite) { return quadsOf(sprite).at(4); };
  const auto near = [](Color a, Color b) {
    return glm::all(glm::lessThan(glm::abs(a - b), Color(3 / 255.f)));
  };

  auto& plain = makeObject("Plain").add<Sprite>(
      makeArt({.size = Vec2(2), .border = Vec2(0.5f), .margin = 0.1f, .paint = fading}),
      Vec2(4, 3));
  plain.color = {1, 0.5f, 1, 0.8f};
  const Quad middle = middleOf(plain);
  EXPECT_EQ(middle.texture, nullptr);
  ASSERT_TRUE(middle.lowerColor);
  // The middle runs from half a unit below the art's top to half a unit above its bottom.
  EXPECT_PRED2(near, middle.color, plain.color * glm::mix(upper, lower, 0.25f));
  EXPECT_PRED2(near, *middle.lowerColor, plain.color * glm::mix(upper, lower, 0.75f));

  // The clip is a fraction of the sprite, counted from below. It cuts the middle at half its
  // height, and the fade has to be cut with it: the top colour is now the mix at 0.5 instead of
  // 0.25.
  plain.clip = {0, 0, 1, 0.5f};
  EXPECT_PRED2(near, middleOf(plain).color, plain.color * glm::mix(upper, lower, 0.5f));

  auto& spot = makeObject("Spot").add<Sprite>(
      makeArt({.size = Vec2(2), .border = Vec2(0.5f), .paint = spotted}), Vec2(4, 3));
  EXPECT_NE(middleOf(spot).texture, nullptr);
  EXPECT_FALSE(middleOf(spot).lowerColor);
}

TEST_F(WidgetsTest, AColumnOfPlainRowsIsDrawnAsBandsWhereItIsLookedUpAtFullSize) {
  const Color top = rgb(0xff8000), bottom = rgb(0x2040ff);
  // Colours change from row to row, white line included, but are alike along a row of the middle
  // column. The circle in spotted breaks this.
  const auto ruled = [&](Painter& p) {
    p.fill(shape::box({}, {1.4f, 1}, 0.3f), Paint::vertical(0.5f, top, -0.5f, bottom));
    p.fill(shape::box({0, 0.3f}, {1.4f, 0.06f}), kWhite);
  };
  const auto spotted = [&](Painter& p) {
    ruled(p);
    p.fill(shape::circle({}, 0.2f), kWhite);
  };
  // The side borders of 0.5 hold the rounded ends and leave a middle 0.4 wide. There is no border
  // above or below, so the middle column runs through the full height.
  const auto button = [&](auto paint) -> Sprite& {
    return makeObject("Button")
        .setLayer(Layer::kInterface)
        .add<Sprite>(makeArt({.size = {1.4f, 1},
                              .border = {0.5f, 0},
                              .margin = 0.1f,
                              .pixelsPerUnit = 100,
                              .paint = paint}),
                     Vec2(4, 1));
  };
  // The picture as it looks at a height of the sprite: its row there, and the one below.
  const auto looked = [](const Sprite& sprite, float y) {
    const Texture& picture = *sprite.art->texture();
    // The picture is 1 + 2 * 0.1 = 1.2 tall with its top at 0.6, and pixel centres lie half a row
    // in. With 120 rows, y = 0 gives 59.5, an even mix of rows 59 and 60.
    const float row = (0.6f - y) / 1.2f * static_cast<float>(picture.height) - 0.5f;
    const auto at = [&](int r) {
      return Color(picture.pixels[r * picture.width + picture.width / 2]);
    };
    const Color premultiplied = glm::mix(at(int(row)), at(int(row) + 1), glm::fract(row)) / 255.f;
    // Dividing by alpha undoes the stored multiplication, because bands carry plain colour. The
    // heights asked for must therefore lie where the picture is not fully clear.
    return Color(Vec3(premultiplied) / premultiplied.a, premultiplied.a);
  };
  // Looks for the quad that spans x = 0 at this height. The answer is empty if there is none, or
  // if it has a texture or lacks a second colour.
  const auto bandAt = [](const Sprite& sprite, float y) -> std::optional<Color> {
    for (const Quad& quad : quadsOf(sprite)) {
      const bool middle = quad.area.x < 0 && quad.area.x + quad.area.width > 0;
      if (!middle || y < quad.area.y || y > quad.area.y + quad.area.height) continue;
      if (quad.texture || !quad.lowerColor) return {};
      return glm::mix(*quad.lowerColor, quad.color, (y - quad.area.y) / quad.area.height);
    }
    return {};
  };

  const auto near = [](Color a, Color b) {
    return glm::all(glm::lessThan(glm::abs(a - b), Color(3 / 255.f)));
  };

  const Sprite& ruledButton = button(ruled);
  const Sprite& spottedButton = button(spotted);
  Sprite& small = button(ruled);
  small.object().setLocalScale(0.4f);
  runFrames(1);
  // The white line runs from 0.27 to 0.33, so 0.28 and 0.3 show that the bands do not smear it
  // into the fade.
  for (const float y : {-0.4f, -0.2f, 0.f, 0.28f, 0.3f, 0.4f}) {
    const std::optional<Color> band = bandAt(ruledButton, y);
    ASSERT_TRUE(band) << y;
    EXPECT_PRED2(near, *band, looked(ruledButton, y)) << y;
  }
  EXPECT_FALSE(bandAt(spottedButton, 0));
  EXPECT_FALSE(bandAt(small, 0));
}

TEST(Utf8, BadBytesCostOnlyThemselves) {
  // One mark stands for a malformed sequence, not for each of its bytes: a character cut short
  // after two bytes gives a single mark, and the z behind it survives.
  const std::pair<std::string_view, std::u32string_view> kCases[]{
      {"aé€😀", U"aé€😀"},
      {"a\x80z", U"a\ufffdz"},
      {"\xe2\x82z", U"\ufffdz"},
      {"z\xf0\x9f", U"z\ufffd"},
      {"\xc0\xaf\xed\xa0\x80\xff", U"\ufffd\ufffd\ufffd"},
  };
  for (const auto& [bytes, characters] : kCases) EXPECT_TRUE(decodeUtf8(bytes) == characters);
}

TEST_F(WidgetsTest, TextWrapsAndShrinksToStayInItsBox) {
  auto& text = makeObject("Label").add<Text>("Hit every melon before time runs out", 0.4f);
  EXPECT_GT(drawnSize(text).x, 6);

  // Without wrapping, the one line is shrunk to fit the 3 units and becomes low. With wrapping,
  // the letters can stay larger over several lines, hence the greater height.
  text.box = {3, 1};
  EXPECT_NEAR(drawnSize(text).x, 2.9f, 0.15f);
  EXPECT_LT(drawnSize(text).y, 0.3f);

  text.wrap = true;
  EXPECT_LT(drawnSize(text).x, 3.05f);
  EXPECT_NEAR(drawnSize(text).y, 0.8f, 0.2f);
}

TEST(TextLayoutTest, WrappedLinesAreBalancedAndNoParagraphEndsOnALoneWord) {
  struct Case {
    std::string_view text;
    Vec2 box;
    float size;
  };
  const Case kCases[]{
      {"Steer on the left, drive on the right. Lever down reverses.\n"
       "Keys: arrows or WASD drive, Shift brakes, C is the view.",
       {7, 1},
       0.27f},
      {"Follow the blue trail. Ride through a red can to fill up.\n"
       "Keys: arrows or WASD ride, Shift brakes, Enter couples.",
       {7, 1},
       0.27f},
      {"With your consent, an ad network may choose ads by your interests. Without it, every "
       "request asks for ads that are not personalised.",
       {7.2f, 2.7f},
       0.32f},
      {"One two three four five six seven eight nine ten eleven twelve thirteen", {2, 0}, 0.3f},
      {"Short", {1, 0}, 0.3f},
      {"A Supercalifragilistic", {1.5f, 0}, 0.3f},  // The long word will not share a line.
  };
  for (const Case& row : kCases) {
    // At every width from the one line's down to a third of it.
    const float oneLine = widthAt(row.text, row.size);
    for (float width = std::min(row.box.x, oneLine); width > oneLine / 3; width *= 0.93f) {
      expectBalanced({std::string(row.text), row.size, Align::kCentre, {width, row.box.y}, true});
    }
  }
  // A paragraph that fits on one line stays on one.
  EXPECT_EQ(linesOf(TextLayout({"Hit every melon", 0.3f, Align::kLeft, {9, 0}, true})).size(), 1u);
}

TEST(TextLayoutTest, ATextBeingTypedOutHasEachLetterWhereTheWholeWillHaveIt) {
  const std::string whole =
      "Take Fruits from Main Fruit Market and Deliver it in Residential Area, Commercial Area & 2 "
      "Fruit Shops in City.";
  // The last field holds the whole text, so lines are broken and centred for it from the first
  // letter on. Otherwise a half-typed line would shift as it grew, and its last word could jump to
  // the next line.
  const TextLayout::Request request{"", 0.3f, Align::kCentre, {6.7f, 1}, true, whole};
  const std::vector<TextLayout::Letter> all =
      TextLayout({.text = whole, .size = 0.3f, .box = request.box, .wrap = true}).letters;
  for (std::size_t typed = 1; typed <= whole.size(); ++typed) {
    TextLayout::Request part = request;
    part.text = whole.substr(0, typed);
    const std::vector<TextLayout::Letter> letters = TextLayout(part).letters;
    ASSERT_LE(letters.size(), all.size());
    for (std::size_t i = 0; i < letters.size(); ++i) {
      EXPECT_EQ(letters[i].character, all[i].character) << typed;
      EXPECT_EQ(letters[i].pen, all[i].pen) << typed << ": " << part.text;
    }
  }
}

TEST_F(WidgetsTest, ASliderFollowsItsFingerBeyondItsAreaAndReportsChanges) {
  struct Listener : Component {
    // Starts outside the slider's 0 to 1, so a change that was never reported cannot pass for one.
    float heard = -1;
    void hear(float value) { heard = value; }
    Handlers handlers() const override {
      static const Handler kTable[] = {{"hear", &Listener::hear}};
      return kTable;
    }
  };
  Object& lever = makeObject("Lever");
  lever.add<TouchArea>(Vec2(1, 3));
  auto& listener = lever.add<Listener>();
  auto& slider = lever.add<ScrollBar>();
  slider.vertical = true;
  slider.travel = 2;
  slider.handle = lever.addChild("Handle");
  slider.onChange = {lever, "hear"};

  // Screen y grows downwards and 100 pixels make a unit, so the finger is at -0.5 on a travel from
  // -1 to 1, a quarter of the way up.
  touch(TouchPhase::kBegan, kMiddle + Vec2(0, 50));
  EXPECT_NEAR(listener.heard, 0.25f, 1e-4f);
  // The window's corner is far outside the 1 by 3 touch area. A held finger still counts there,
  // and the value stops at 1.
  touch(TouchPhase::kHeld, {0, 0});
  EXPECT_EQ(listener.heard, 1);
  EXPECT_THAT(slider.handle->position(), IsNear(kUp));
}

TEST_F(WidgetsTest, ATextFieldCountsAndErasesWholeCharacters) {
  auto& field = makeObject("Field").add<TextField>();
  field.label = field.object().add<Text>();
  field.longest = 4;
  // The newline is dropped and takes no place. Z, o, ë and € fill the four places although they
  // are seven bytes long.
  input().post(TextEvent{"Zo\në€uro"});
  runFrames();
  EXPECT_EQ(field.text, "Zoë€");
  input().post(KeyEvent{Key::kBackspace, true});
  runFrames();
  EXPECT_EQ(field.text, "Zoë");
}

TEST_F(WidgetsTest, AnAnchorFollowsTheWindow) {
  Object& corner = makeObject("Corner");
  corner.add<Anchor>(edge::kTopRight, Vec2(-1));
  runFrames();
  EXPECT_THAT(corner.position(), IsNear({5.4f, 2.6f, 0}));
  // The view stays 7.2 units high and its width follows the window: 7.2 * 4 / 3 = 9.6, so the
  // right edge is at 4.8 and the anchor 1 inside it.
  display().size = {1024, 768};
  runFrames();
  EXPECT_THAT(corner.position(), IsNear({3.8f, 2.6f, 0}));
}

}  // namespace
}  // namespace wf
