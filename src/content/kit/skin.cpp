/*
 * Paints the 2D layer's pictures from code, each on first request, and hands out the same picture
 * from then on. The public functions describe a layout and a drawing lambda and pass both to
 * cached(); raise(), addGloss() and glaze() are the layers they share. Where a layout has a
 * border, the parts within it keep their shape while the middle stretches, so corners and round
 * ends have to fit inside the border.
 */
#include "content/kit/skin.h"

#include <tuple>

#include "engine/widgets/painter.h"

namespace wf::ui::skin {
namespace {

using namespace shape;

// Margin for the shadow that raise() lays around and below the body, outside the nominal size.
constexpr float kShadowRoom = 0.2f;

/// Keeps one picture for each lambda, colour and icon.
template <class Draw>
ArtPtr cached(Art layout, Draw draw, Color color = {}, const ArtPtr& icon = {}) {
  // Each lambda has a type of its own, so each place that calls cached() gets its own map.
  // Whatever a lambda captures must also be passed as `color` or `icon`, or the first picture made
  // would serve for every value. Alpha is not in the key: colours that differ only there share a
  // picture.
  static std::map<std::tuple<float, float, float, ArtPtr>, ArtPtr> made;
  ArtPtr& art = made[{color.r, color.g, color.b, icon}];
  if (!art) {
    layout.paint = draw;
    art = makeArt(std::move(layout));
  }
  return art;
}

Color lighter(Color color, float amount) { return glm::mix(color, kWhite, amount); }

/// A body one unit high or more that stands on a dark lip, with a bright upper rim.
void raise(Painter& p, const Shape& body, Color color, float halfHeight) {
  p.shadow(body, {0, -0.06f}, 0.2f, 0.38f);
  p.fill(body, shade(color, 0.4f));
  const Shape inner = body.grown(-0.035f);
  p.fill(inner, shade(color, 0.68f));
  // Cutting the shape with a copy moved up by 0.085 takes a strip off its bottom edge, where the
  // darker fill beneath stays visible as the lip. The same trick with a copy moved down leaves the
  // 0.035 rim at the top. Each fill covers part of the one before, so the order matters.
  const Shape face = inner & inner.moved({0, 0.085f});
  p.fill(face,
         Paint::vertical(halfHeight, lighter(color, 0.24f), -halfHeight, shade(color, 0.93f)));
  p.fill(face - face.moved({0, -0.035f}), withAlpha(kWhite, 0.5f));
}

void addGloss(Painter& p, const Shape& body) {
  // The box is 2 high around y = 1.06, so the gloss stops at 0.06, just above the middle.
  p.fill(body.grown(-0.1f) & box({0, 1.06f}, {9, 2}),
         Paint::vertical(0.4f, withAlpha(kWhite, 0.26f), 0, withAlpha(kWhite, 0.06f)));
}

}  // namespace

void glaze(Painter& p, const Shape& body, float rim) {
  p.fill(body, withAlpha(kNight, 0.58f));
  p.fill(body - body.grown(-rim), withAlpha(kWhite, 0.7f));
}

ArtPtr panel() {
  return cached({.size = Vec2(2), .border = Vec2(0.6f), .margin = 0.45f}, [](Painter& p) {
    const Shape body = box({}, Vec2(2), 0.42f), sheet = body.grown(-0.16f);
    p.shadow(body, {0, -0.12f}, 0.6f, 0.5f);
    p.fill(body, rgb(0x5e3514));
    p.fill(body.grown(-0.035f), Paint::vertical(1, rgb(0xe9a552), -1, rgb(0xb06a28)));
    p.fill(sheet.grown(0.025f), rgb(0x8a4f1d));
    p.fill(sheet, rgb(0xf0d6a2));
    p.fill(sheet.grown(-0.07f), Paint::vertical(1, rgb(0xfffaea), -1, rgb(0xffedc4)), 0.14f);
  });
}

ArtPtr card(Color color) {
  const auto draw = [color](Painter& p) { raise(p, box({}, Vec2(1.4f), 0.28f), color, 0.7f); };
  return cached({.size = Vec2(1.4f), .border = Vec2(0.42f), .margin = kShadowRoom}, draw, color);
}

ArtPtr rounded() {
  return cached({.size = Vec2(0.6f), .border = Vec2(0.22f), .margin = 0.02f},
                [](Painter& p) { p.fill(box({}, Vec2(0.6f), 0.2f), kWhite); });
}

ArtPtr halo() {
  return cached({.size = Vec2(1.4f), .border = Vec2(0.5f), .margin = 0.3f}, [](Painter& p) {
    const Shape body = box({}, Vec2(1.4f), 0.36f);
    p.fill(body.grown(0.08f), kGold, 0.36f);
    p.fill(body, kWhite);
  });
}

ArtPtr pill() {
  // No vertical border: these stretch in width only. The 0.26 at each side just covers the end's
  // radius of 0.25.
  return cached({.size = {1, 0.5f}, .border = {0.26f, 0}, .margin = 0.02f}, [](Painter& p) {
    p.fill(box({}, {1, 0.5f}, 0.25f), kWhite);
  });
}

ArtPtr plate() {
  return cached({.size = {1.2f, 0.6f}, .border = {0.32f, 0}, .margin = 0.02f}, [](Painter& p) {
    glaze(p, box({}, {1.2f, 0.6f}, 0.3f), 0.025f);
  });
}

ArtPtr ribbon(Color color) {
  const auto draw = [color](Painter& p) {
    const Shape tail =
        polygon({{0.7f, 0.26f}, {1.46f, 0.26f}, {1.26f, -0.16f}, {1.46f, -0.58f}, {0.7f, -0.58f}});
    const Shape tails = tail | tail.mirrored();
    p.shadow(tails, {0, -0.04f}, 0.14f, 0.3f);
    p.outlined(tails, shade(color, 0.74f), shade(color, 0.4f), 0.035f);
    raise(p, box({}, {2.1f, 1}, 0.16f), color, 0.5f);
  };
  // The fixed ends cover x from 0.6 to 1.5, so the tails, which start at 0.7, are never stretched.
  return cached({.size = {3, 1}, .border = {0.9f, 0}, .margin = kShadowRoom}, draw, color);
}

ArtPtr button(Color color) {
  const auto draw = [color](Painter& p) {
    const Shape body = box({}, {1.4f, 1}, 0.34f);
    raise(p, body, color, 0.5f);
    addGloss(p, body);
  };
  return cached({.size = {1.4f, 1}, .border = {0.5f, 0}, .margin = kShadowRoom}, draw, color);
}

ArtPtr roundButton(Color color, const ArtPtr& icon) {
  const auto draw = [color, icon](Painter& p) {
    raise(p, circle({}, 0.5f), color, 0.5f);
    addGloss(p, circle({}, 0.5f));
    // Without an icon the button stays plain. The small lift centres the icon on the face, which
    // sits higher than the body because of the lip.
    if (icon) p.placed({0, 0.035f}, 0.29f, icon->paint);
  };
  return cached({.margin = kShadowRoom, .pixelsPerUnit = 256}, draw, color, icon);
}

ArtPtr pad(const ArtPtr& icon) {
  const auto draw = [icon](Painter& p) {
    glaze(p, circle({}, 0.5f), 0.028f);
    if (icon) p.placed({}, 0.3f, icon->paint);
  };
  return cached({.margin = 0.02f, .pixelsPerUnit = 256}, draw, {}, icon);
}

ArtPtr rays() {
  return cached({.size = Vec2(2), .pixelsPerUnit = 256}, [](Painter& p) {
    // Clear from radius 1 on, while the wedges reach 1.1, so their straight outer edges never
    // show. Twelve wedges of 15 degrees alternate with gaps as wide.
    const Paint fading = Paint::radial({}, kWhite, 1, withAlpha(kWhite, 0));
    for (int angle = 0; angle < 360; angle += 30) {
      p.fill(polygon({{}, polar(1.1f, angle), polar(1.1f, angle + 15.f)}), fading);
    }
  });
}

}  // namespace wf::ui::skin
