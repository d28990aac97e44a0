/*
 * Turns a list of ring places into a chain of "arrow" objects, of which only the first starts
 * active. Each arrow holds its own ring with a trigger, a beacon and a faint preview of the ring
 * after it; one more, empty arrow closes the chain and is returned for the caller to fill. The
 * rings' counters and the guide get the same list of arrows, and a refresher keeps the tally and
 * the ground pointer up to date.
 */
#include "content/kit/ring_course.h"

#include "content/art/effects.h"
#include "content/art/icon_painting.h"
#include "content/sound/sounds.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "game/missions/race_course.h"
#include "game/state/game_manager.h"

namespace wf {
namespace {

// With a radius of 5 the centre is 1.75 above the place, and the middle of the tube tops out at
// 6.75.
constexpr float kRingLift = 0.35f;  ///< Of the radius; the rest of the hoop lies under the ground.

MeshPtr hoop(float radius, Color first, Color second) {
  constexpr int kSegments = 24;
  const auto bands = [&](Vec3 centre, Vec3) {
    // Each of the 24 segments is 15 degrees wide, and one in four takes `second`.
    const int segment = static_cast<int>(wrapAngle(headingOf(centre)) * kSegments / 360);
    return segment % 4 == 0 ? second : first;
  };
  Coat coat(bands);
  coat.glow = 0.6f;
  MeshBuilder b;
  b.at(kUp * radius * kRingLift, {90, 0, 0})->torus({}, radius, 0.38f, coat, kSegments, 6);
  return b.build();
}

/// Throws confetti ahead of whatever passes.
struct RingCheer : Component {
  void onTriggerEnter(Object& other) override {
    spawn(art::confetti(0.8f), other.position() + other.forward() * 9.f + kUp);
  }
};

/// Goes along with the player without being part of it, as a guide on the ground is not part of
/// what the camera follows.
struct GoesAlong : Component {
  Ref<Object> with;  ///< Whose pose it takes.

  // Runs in the late frame, to take the pose the player has after the frame's ordinary updates.
  void onLateFrame() override {
    object().setPosition(with->position()).setRotation(with->rotation());
  }
};

/// Two chevrons that skim the ground ahead of the player.
Object& addPointer(Object& parent, Object& player) {
  MeshBuilder b;
  for (const float z : {6.2f, 7.8f}) {
    b.at({0, 0.45f, z})
        ->extrudeY(
            {{0, 1.5f}, {0.95f, 0.2f}, {0.95f, -0.5f}, {0, 0.6f}, {-0.95f, -0.5f}, {-0.95f, 0.2f}},
            0, 0.08f, ui::kGold);
  }
  Object& pointer = parent.addChild("RoutePointer");
  pointer.add<GoesAlong>().with = player;
  pointer.add<MeshRenderer>(b.build(), Material{.tint = withAlpha(kWhite, 0.85f), .unlit = true});
  return pointer;
}

Object& addAt(Object& parent, std::string_view name, const MeshPtr& mesh, const RingPlace& place) {
  return addModel(parent, name, mesh).setPosition(place.position).setEuler({0, place.heading, 0});
}

}  // namespace

ArtPtr ringIcon() {
  return icons::painted([](Painter& p) {
    icons::solid(p, shape::ring({}, 0.62f, 0.32f), ui::kGold);
    icons::gleam(p, {}, 0.62f);
  });
}

Object& addRingCourse(Object& parent, const DrivingRig& rig, Object& player,
                      const RingCourse& plan) {
  const int count = static_cast<int>(plan.rings.size());
  const MeshPtr lit = hoop(plan.radius, ui::kGold, ui::kOrange);
  const MeshPtr faint = hoop(plan.radius, kWhite, kWhite);
  Object& course = parent.addChild("RingCourse");
  course.add<AudioSource>(sounds::coin());
  // The lit rings below carry this same tag, so change both together.
  addRoute(course, {plan.course}).quarryTags = {"point"};

  Refs<Object> arrows;
  // One arrow more than there are rings: three rings give four. The whole list is made first,
  // because every ring's counter is handed all of it.
  for (int passed = 0; passed <= count; ++passed) {
    arrows.push_back(course.addChild("Arrow").setActive(passed == 0));
  }
  for (int index = 0; index < count; ++index) {
    Object& arrow = arrows[index]->setPosition(plan.rings[index].position);
    addBeacon(arrow, kUp * plan.radius * 0.9f, ui::kGold, 0);
    Object& ring = addAt(arrow, "Ring", lit, plan.rings[index]).setTag("point");
    // For a radius of 5 the box is 10 wide and 6.5 high with its middle at 2.25, so it reaches
    // from 1 below the place to 5.5 above it.
    ring.add<BoxCollider>(Vec3(2 * plan.radius, 2 * plan.radius * (1 - kRingLift), 1),
                          kUp * plan.radius * (1 - kRingLift) - kUp)
        .trigger = true;
    ring.add<RingCheer>();
    auto& counter = ring.add<rings_collect>();
    counter.arrows = arrows;
    // One audio source on the course serves the counters of all the rings.
    counter.sound = course;
    // The last ring has no successor to preview. A preview gets no tag, trigger or counter here,
    // so driving through it does not count.
    if (index + 1 == count) continue;
    addAt(arrow, "NextRing", faint, plan.rings[index + 1]).get<MeshRenderer>().material().tint.a =
        0.5f;
  }

  auto& guide = course.add<arrrows>();
  guide.arrows = arrows;
  guide.indicat = {addPointer(course, player).setActive(false)};

  Object& corner = ui::pinned(rig.panel, "RingCount", edge::kTopLeft, {1.25f, -0.58f});
  // The lambda keeps its own references to the pointer and the tally, since the locals are gone
  // when it runs. The pointer shows only while the game is in play.
  course.add<ui::Refresher>(
      [count, pointer = guide.indicat[0],
       tally = Ref<Text>(ui::counter(corner, "Rings", ringIcon(), {}, 1.9f))] {
        tally->setText(fmt::format("{}/{}", game().rings_collected, count));
        pointer->setActive(game().inPlay());
      });
  return *arrows.back();
}

}  // namespace wf
