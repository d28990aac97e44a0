/*
 * Provides ready-made pieces for scenes in a town: marked spots and routes on the ground, a guide
 * arrow, camera views, on-screen controls, signs and people. Ground marks are built as meshes and
 * share addPaint, while the on-screen pieces combine the builders of `ui`. Most functions return
 * the object or widget they made, for the caller to move, show or poll.
 */
#include "content/kit/town_kit.h"

#include "content/art/town.h"
#include "engine/motion/path_follower.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"

namespace wf {
namespace {

// Lifted above the road markings, so that the two don't flicker where they overlap.
constexpr float kPaintLevel = art::kMarkingLevel + 0.03f;

/// Paint on the ground, which neither light nor shade touches.
Object& addPaint(Object& parent, MeshPtr mesh) {
  Object& paint = parent.addChild("Paint");
  // Translucent, or the alpha given to the colours would be lost.
  paint.add<MeshRenderer>(std::move(mesh), Material{.unlit = true, .translucent = true});
  return paint;
}

}  // namespace

Object& addCallingPoint(Object& parent, std::string_view name, std::string_view tag, Vec3 position,
                        float radius, Color color) {
  Object& point = parent.addChild(name, position).setTag(tag);
  // A trigger, so it notices a visitor without stopping one. Its centre is 0.5 up, so a radius of
  // 3 reaches 2.96 at ground level, and one below 0.5 would not touch the ground.
  point.add<SphereCollider>(radius, kUp * 0.5f).trigger = true;
  addBeacon(point, {}, color, radius);
  MeshBuilder b;
  b.disc(kUp * kPaintLevel, radius, withAlpha(color, 0.3f), 20);
  // Flattened to a fifth, the rim stands only 0.024 to either side of the paint level.
  b.at(kUp * kPaintLevel, {}, {1, 0.2f, 1})->torus({}, radius, 0.12f, color, 20, 4);
  addPaint(point, b.build());
  return point;
}

void markWay(Object& goal, const Course& course, float chevron) {
  addRoute(goal, {course});
  MeshBuilder b;
  const Polyline& line = course.line;
  // Works back from the goal, keeping clear of both ends. A line of 60 with a `chevron` of 2 gets
  // marks at 52, 43, 34, 25, 16 and 7; one no longer than 7 chevrons gets none. `chevron` must be
  // above 0, or the loop would not end.
  for (float at = line.length() - 4 * chevron; at > 3 * chevron; at -= 4.5f * chevron) {
    // Held in a variable because the placing lasts as long as it does: the quad below is drawn
    // within it.
    const auto mark = b.at(line.at(at) + kUp * kPaintLevel * chevron,
                           {0, headingOf(line.directionAt(at)), 0}, chevron);
    // Draws the right arm, with its tip toward +z, and mirrors it for the left.
    b.mirrored([&] {
      b.quad({0, 0, 0}, {0, 0, 0.6f}, {0.65f, 0, 0}, {0.65f, 0, -0.6f}, rgb(0x35c2ff, 0.8f));
    });
  }
  // The course is in world coordinates but the paint is a child of the goal, so the goal's own
  // place and turn have to be cancelled.
  addPaint(goal, b.build()).setPosition({}).setRotation({});
}

Object& addGuideArrow(Object& parent, std::string_view name, Vec3 position, float size) {
  MeshBuilder b;
  Coat coat = topped(ui::kOrange, ui::kGold);
  coat.glow = 0.7f;
  b.extrudeY({{0, 0.8f},
              {0.55f, 0.05f},
              {0.22f, 0.05f},
              {0.22f, -0.65f},
              {-0.22f, -0.65f},
              {-0.22f, 0.05f},
              {-0.55f, 0.05f}},
             -0.09f, 0.09f, coat);
  Object& arrow = parent.addChild(name, position);
  // The tilt and size sit on an inner object, so that the caller can turn the returned one freely
  // toward a target.
  addModel(arrow, "Model", b.build(), {}, {-18, 0, 0})
      .setLocalScale(size)
      .get<MeshRenderer>()
      .casting = Casting::kNone;
  return arrow;
}

Object& addViewpoint(Object& parent, Vec3 position, Vec3 subject, float depth) {
  // `position` and `subject` are both in the parent's space, and must differ for there to be a
  // direction.
  Object& view =
      parent.addChild("Viewpoint", position).setLocalRotation(lookRotation(subject - position));
  view.add<Camera>().depth = depth;
  return view;
}

Object& addOverlay(Object& parent) {
  // `group` leaves the layer alone, so it is set here for the interface camera. This depth is the
  // farthest of those in `ui::depth`, so dialogs and the HUD take the finger first.
  return ui::group(parent, "Overlay", {}, ui::depth::kControls).setLayer(Layer::kInterface);
}

Text& addCaption(Object& overlay, std::string_view text) {
  Object& foot = ui::pinned(overlay, "Caption", edge::kBottom, {0, 0.65f});
  ui::picture(foot, ui::skin::plate(), {}, {7.4f, 0.78f});
  return ui::label(foot, text, {}, 0.38f, 6.8f);
}

Object& addActionButton(Object& parent, std::string_view text, ui::Action action) {
  // The button starts inactive, and the caller activates it when there is something to do. What is
  // returned is the button, not the group that pins it.
  Object& foot = ui::pinned(parent, "Action", edge::kBottom, {0, 1.35f});
  return ui::shortcut(
             ui::textButton(foot, text, {}, std::move(action), ui::kGreen, 2.3f, icons::tick()),
             {Key::kEnter, Key::kE})
      .setActive(false);
}

StridePads addStridePads(Object& parent) {
  Object& left = ui::pinned(parent, "Turning", edge::kBottomLeft);
  Object& right = ui::pinned(parent, "Going", edge::kBottomRight);
  const auto pad = [](Object& corner, std::string_view name, ArtPtr icon, Vec2 at,
                      std::vector<Key> keys, float size) -> SpriteButton& {
    // Given no action: the caller polls held() on the buttons returned.
    return ui::holdButton(corner, name, std::move(icon), at, {}, std::move(keys), size)
        .get<SpriteButton>();
  };
  // The order has to follow the fields of StridePads. The left pads span 0.35 to 1.85 and 2 to 3.5
  // from the edge, so they don't overlap.
  return {pad(right, "Forward", icons::up(), {-1.2f, 1.2f}, {Key::kUp, Key::kW}, 1.75f),
          pad(left, "TurnLeft", icons::back(), {1.1f, 1.1f}, {Key::kLeft, Key::kA}, 1.5f),
          pad(left, "TurnRight", icons::next(), {2.75f, 1.1f}, {Key::kRight, Key::kD}, 1.5f)};
}

Object& addShopSign(Object& parent, std::string_view text, Vec3 position, float heading,
                    Color color, float width) {
  const float height = width * 0.2f;
  MeshBuilder b;
  b.box({}, {width + 0.2f, height + 0.2f, 0.14f}, glowing(art::kCloth, 0.4f));
  // Comes 0.03 out of the frame, its face at z -0.1, and the lettering floats in front at -0.16.
  b.box({0, 0, -0.03f}, {width, height, 0.14f}, glowing(color, 0.6f));
  // The sign is built to be read from -z, so half a turn makes it face `heading`.
  Object& sign = addModel(parent, "Sign", b.build(), position, {0, heading + 180, 0});
  sign.get<MeshRenderer>().casting = Casting::kNone;
  auto& words =
      sign.addChild("Lettering", {0, 0, -0.16f}).add<Text>(std::string(text), height * 0.7f);
  words.box.x = width * 0.92f;
  words.outline = shade(color, 0.45f);
  return sign;
}

Object& addTownsperson(Object& parent, const art::Outfit& outfit, Vec3 position, float heading,
                       std::string_view clip) {
  Object& person = parent.addChild("Townsperson", position).setLocalEuler({0, heading, 0});
  Animation& figure = art::addFigure(person, outfit);
  // Sets the clip as the default and starts it in one go.
  figure.play(figure.defaultClip = clip);
  return person;
}

Object& addStroller(Object& parent, const art::Outfit& outfit, Vec3 from, Vec3 to) {
  Object& person = addTownsperson(parent, outfit, from, headingOf(to - from), "walk");
  auto& walk = person.add<PathFollower>();
  // Begins with `to`, since the person already stands at `from`.
  walk.waypoints = {{to}, {from}};
  walk.speed = 1.2f;
  walk.loop = Loop::kPingPong;
  return person;
}

}  // namespace wf
