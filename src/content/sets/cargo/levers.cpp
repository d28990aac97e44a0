/*
 * Paints the signs and puts up the buttons by which a player works the machines. Each lever is two
 * buttons that send handler names to one machine: a press sends the name for its own direction, a
 * release the name that both share. The buttons go into holders pinned to the bottom corners of a
 * panel and are placed from that corner, so x runs negative on the right.
 */
#include "content/sets/cargo/levers.h"

#include "content/art/icon_painting.h"
#include "content/kit/joint_button.h"
#include "content/kit/theme.h"

namespace wf::cargo {
namespace {

using namespace shape;

ArtPtr closeSign() {
  return icons::glyph([] {
    const Shape jaw = curve({0.12f, 0.45f}, {1, 0}, {0.16f, -0.7f}, 0.24f);
    return jaw | jaw.mirrored() | box({0, 0.6f}, {0.5f, 0.45f}, 0.1f);
  });
}

ArtPtr openSign() {
  return icons::glyph([] {
    const Shape jaw = curve({0.12f, 0.5f}, {0.9f, 0.55f}, {0.78f, -0.3f}, 0.24f);
    return jaw | jaw.mirrored() | box({0, 0.6f}, {0.5f, 0.45f}, 0.1f) | circle({0, -0.5f}, 0.28f);
  });
}

ArtPtr minusSign() {
  return icons::glyph([] { return line({-0.6f, 0}, {0.6f, 0}, 0.34f); });
}

struct Face {
  std::string_view name;
  ArtPtr sign;
  Vec2 at;
  std::vector<Key> keys;
};

void addLever(Object& corner, Object& machine, const Lever& lever, const Face& one,
              const Face& other, float diameter = 1.18f) {
  // The first pair is spelled out to give the list its type, which the second then takes on.
  for (const auto& [face, press] : {std::pair(&one, lever.one), {&other, lever.other}}) {
    ui::jointButton(corner, face->name, face->sign, face->at,
                    {.target = machine, .up = lever.release, .down = press}, face->keys, diameter);
  }
}

void addCaption(Object& corner, std::string_view text, Vec2 at) {
  ui::label(corner, text, at, 0.28f);
}

}  // namespace

void addArmLevers(Object& panel, Object& machine, const ArmLevers& levers) {
  constexpr float kOuter = 0.8f, kInner = 2.08f, kLow = 1.05f, kHigh = 2.33f, kFoot = 0.26f;
  Object& left = ui::pinned(panel, "LeftLevers", edge::kBottomLeft);
  Object& right = ui::pinned(panel, "RightLevers", edge::kBottomRight);
  addLever(left, machine, levers.swing,
           {"SwingLeft", icons::back(), {kOuter, kLow}, {Key::kLeft, Key::kA}},
           {"SwingRight", icons::next(), {kInner, kLow}, {Key::kRight, Key::kD}});
  addCaption(left, "Swing", {(kOuter + kInner) / 2, kFoot});
  addLever(right, machine, levers.boom,
           {"BoomUp", icons::up(), {-kOuter, kHigh}, {Key::kUp, Key::kW}},
           {"BoomDown", icons::down(), {-kOuter, kLow}, {Key::kDown, Key::kS}});
  addCaption(right, "Boom", {-kOuter, kFoot});
  // The first handler decides for the pair, so a lever that names it must name the other and the
  // release too. addDigger leaves out the reach, addCrane the tool.
  if (!levers.reach.one.empty()) {
    addLever(right, machine, levers.reach, {"ReachOut", icons::plus(), {-kInner, kHigh}, {Key::kE}},
             {"ReachIn", minusSign(), {-kInner, kLow}, {Key::kQ}});
    addCaption(right, "Reach", {-kInner, kFoot});
  }
  if (!levers.tool.one.empty()) {
    addLever(left, machine, levers.tool, {"ToolClose", closeSign(), {kOuter, kHigh}, {Key::kSpace}},
             {"ToolOpen", openSign(), {kInner, kHigh}, {Key::kShift}});
    addCaption(left, levers.closing, {kOuter, kHigh + 0.78f});
    addCaption(left, levers.opening, {kInner, kHigh + 0.78f});
  }
}

void addForkLevers(Object& panel, Object& lifter) {
  // These two stand 1.1 apart, so they are 1.02 across; at the default 1.18 they would overlap.
  Object& corner = ui::pinned(panel, "ForkLevers", edge::kBottomLeft, {1.75f, 2.65f});
  addLever(corner, lifter, {"up", "down", "up2"}, {"ForkUp", icons::up(), {0, 1.1f}, {Key::kE}},
           {"ForkDown", icons::down(), {}, {Key::kQ}}, 1.02f);
  addCaption(corner, "Fork", {0, 1.82f});
}

// Gives back the holder, not the button, so that a caller can hide button and caption together, as
// addCrane does. Space also closes a tool in addArmLevers, so showing both at once would put two
// buttons on one key.
Object& addActionButton(Object& panel, std::string_view caption, ArtPtr icon, Object& target,
                        std::string handler) {
  Object& holder = ui::pinned(panel, "Action", edge::kBottomRight, {-2.65f, 2.65f});
  ui::shortcut(ui::iconButton(holder, caption, std::move(icon), {}, {target, std::move(handler)},
                              ui::kGreen, 1.4f),
               {Key::kSpace});
  addCaption(holder, caption, {0, 0.95f});
  return holder;
}

ArtPtr tipperSign() {
  return icons::glyph([] {
    // The tray is turned while still centred on the origin, so it tilts about its own middle
    // before it is moved over the chassis.
    return box({}, {1.05f, 0.5f}, 0.06f).turned(32).moved({-0.28f, 0.3f}) |
           box({0.62f, -0.08f}, {0.45f, 0.6f}, 0.1f) |
           line({-0.7f, -0.32f}, {0.7f, -0.32f}, 0.14f) | circle({-0.42f, -0.56f}, 0.2f) |
           circle({0.5f, -0.56f}, 0.2f);
  });
}

ArtPtr heapIcon() {
  return icons::painted([](Painter& p) {
    icons::solid(
        p,
        polygon({{-0.8f, -0.55f}, {-0.35f, 0.2f}, {0, 0.55f}, {0.4f, 0.15f}, {0.8f, -0.55f}})
            .grown(0.1f),
        rgb(0xc98d52));
    for (const Vec2& pebble : {Vec2(-0.3f, -0.3f), {0.05f, 0.1f}, {0.35f, -0.35f}}) {
      p.fill(circle(pebble, 0.1f), rgb(0x7d5233));
    }
  });
}

}  // namespace wf::cargo
