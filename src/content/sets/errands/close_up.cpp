/*
 * Builds the parts that the money screens are put together from: a stage with a camera and a light
 * of its own, and the notes, sparkles and arrows that go on it. The stage comes first, because the
 * other parts take it, or something on it, as their parent. A note is drawn by drawNote and made
 * draggable by makeLoose, which remembers where it lay.
 */
#include "content/sets/errands/close_up.h"

#include "content/kit/theme.h"
#include "content/sound/sounds.h"
#include "engine/motion/particle_system.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/sky.h"
#include "engine/scene/world.h"
#include "engine/tween/tween.h"

namespace wf::errands {

Object& addCloseUp(Object& view, Vec2 centre, Color wall) {
  Object& stage = view.addChild("CloseUp", {centre, CounterDrag::kPlane});
  auto& camera = stage.addChild("CloseUpCamera", kForward * -10.f).add<Camera>();
  camera.orthographicSize = namedObject("UiCamera").get<Camera>().orthographicSize;
  camera.depth = 5;
  camera.farPlane = 30;
  // Its own light, because it lies in the shadow of the whole town.
  stage.addChild("Lamp").setLocalEuler({25, 25, 0}).add<Light>().shadows = Shadows::kNone;
  ui::picture(ui::group(stage, "Wall", {}, 12), nullptr, {}, {40, 20}, wall);
  return stage;
}

void makeLoose(Draggable& drag, std::string_view tag, Vec2 size) {
  Object& thing = drag.object().setTag(tag);
  drag.card = thing;
  thing.add<BoxCollider>(Vec3(size, 1));
  auto& body = thing.add<RigidBody>();
  body.useGravity = false;
  // With both frozen and gravity off, the physics neither moves nor turns the body, so its place
  // is left to the drag and the tween.
  body.freezePosition = body.freezeRotation = glm::bvec3(true);
  // Home is read here, once, so the object has to lie at its resting place before makeLoose is
  // called.
  drag.ActionUpEvent.push_back([thing = Ref<Object>(thing), home = thing.localPosition()] {
    moveTo(*thing, {.to = home, .time = 0.25f, .ease = Ease::kOutBack});
  });
}

void drawNote(Object& parent, int value, float width) {
  // The bounds are inclusive: 50 still gets the orange and 100 the green, while 101 and up get the
  // violet.
  const Color ink = value <= 50 ? rgb(0xd9772b) : value <= 100 ? rgb(0x3f9a55) : rgb(0x8456c9);
  const Color paper = glm::mix(ink, kWhite, 0.72f);
  // The note is laid out at 4.4 by 2.2 and scaled as a whole, so a width of 2.2 gives half the
  // size in the same proportions.
  Object& note = ui::group(parent, "Note").setLocalScale({Vec2(width / 4.4f), 1});
  ui::picture(note, ui::skin::rounded(), {}, {4.4f, 2.2f}, shade(ink, 0.7f));
  ui::picture(note, ui::skin::rounded(), {}, {4.3f, 2.1f}, paper);
  ui::picture(note, ui::skin::rounded(), {}, {3.95f, 1.75f}, ink);
  ui::picture(note, ui::skin::pill(), {-1.1f, 0}, {1.35f, 1.35f}, paper);
  ui::icon(note, icons::pineapple(), {-1.1f, 0}, 1.1f);
  ui::label(note, fmt::format("${}", value), {0.75f, 0}, 0.95f, 2.1f).outline = shade(ink, 0.5f);
}

Object& addSparkle(Object& parent, Vec2 at) {
  Object& sparkle = ui::group(parent, "Sparkle", at, -2);
  sparkle.add<AudioSource>(sounds::coin());
  const Emitter gold{.shape = SpeckShape::kFlake,
                     .burst = 36,
                     .life = {0.6f, 1},
                     .speed = {3, 7},
                     .size = {0.16f, 0.3f},
                     .spread = 70,
                     .gravity = 9,
                     .colors = {ui::kGold, ui::kOrange, kWhite}};
  sparkle.add<ParticleSystem>(std::vector{gold}).playsAutomatically = false;
  return sparkle;
}

Object& addDragHint(Object& parent, Vec2 from, Vec2 to) {
  const Vec2 way = to - from;
  Object& hint = ui::group(parent, "DragHint", from, -1);
  // A way of (-2.1, 0.85) gives about 158 degrees, so the arrow points left and slightly up, along
  // its slide.
  hint.setLocalEuler({0, 0, glm::degrees(std::atan2(way.y, way.x))});
  ui::icon(hint, ui::skin::roundButton(ui::kOrange, icons::next()), {}, 0.62f);
  moveTo(hint, {.x = to.x, .y = to.y, .time = 1, .loop = Loop::kRepeat});
  return hint;
}

}  // namespace wf::errands
