/*
 * Makes the fruit, bombs, balloons and arrows of the archery levels out of a model, a collider and
 * the components that the rules work with. A letter is looked up in one table; placeTarget and
 * hangTarget shift the given point by the measurements found there and leave the building to
 * addTarget. An unknown letter gives an empty reference all the way up, which buildBalloon uses to
 * choose a gift tag instead.
 */
#include "content/sets/archery/targets.h"

#include <algorithm>

#include "content/art/fruit.h"
#include "content/sets/archery/hit_effects.h"
#include "content/sound/sounds.h"
#include "engine/motion/bow.h"
#include "engine/motion/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "game/archery/arrow.h"

namespace wf::archery {
namespace {

struct Kind {
  char letter;
  std::string_view tag;
  MeshPtr (*mesh)();
  float below, above;  ///< From its middle to its bottom and to its top.
  float radius;        ///< Of its collider: a little generous, so that a graze counts.
  float raised = 0;    ///< Of its collider above its middle.
};
constexpr std::array kKinds{
    Kind{'M', "Melon", art::melon, 0.34f, 0.34f, 0.45f},
    Kind{'P', "Pineapple", art::pineapple, 0.38f, 0.85f, 0.45f, 0.08f},
    Kind{'o', "Orange", art::orange, 0.26f, 0.27f, 0.34f},
    Kind{'a', "Apple", art::apple, 0.25f, 0.3f, 0.34f},
    Kind{'b', "Banana", art::banana, 0.3f, 0.33f, 0.38f},
    Kind{'X', "Bomb", art::bomb, 0.31f, 0.36f, 0.31f},
};

const Kind* kindOf(char letter) {
  // The pointer leads into a constant table, so it stays valid, and null means an empty place.
  const auto kind = std::ranges::find(kKinds, letter, &Kind::letter);
  return kind == kKinds.end() ? nullptr : &*kind;
}

void addRules(Object& object) {
  fruitcollect& rules = object.add<fruitcollect>();
  rules.fruitobj = hitEffects();
  rules.score = balloonPopUps();
}

void lightFuse(Object& bomb) {
  bomb.addChild("Fuse", art::kFuseTip)
      .add<ParticleSystem>(std::vector<Emitter>{{.shape = SpeckShape::kGlow,
                                                 .rate = 14,
                                                 .life = {0.2f, 0.45f},
                                                 .speed = {0.5f, 1.3f},
                                                 .size = {0.1f, 0.2f},
                                                 .endSize = 0.3f,
                                                 .spread = 70,
                                                 .colors = {rgb(0xffe066), rgb(0xff8a1f)}}});
}

MeshPtr giftTag(Color color) {
  MeshBuilder b;
  // Two cones with their points together in the middle form a bow.
  b.mirrored([&] { b.cone({0.2f, 0, 0}, {}, 0.1f, glowing(color, 0.4f), 4); });
  return b.build();
}

}  // namespace

Ref<Object> addTarget(Object& parent, char letter, Vec3 centre) {
  const Kind* kind = kindOf(letter);
  if (!kind) return {};
  Object& target = addModel(parent, kind->tag, kind->mesh(), centre).setTag(kind->tag);
  target.add<SphereCollider>(kind->radius, kUp * kind->raised);
  target.add<Quarry>();
  // Of the things made here, only the bomb gets the rules component that arrows also carry, and a
  // burning fuse.
  if (letter == 'X') {
    addRules(target);
    lightFuse(target);
  }
  return target;
}

Ref<Object> placeTarget(Object& parent, char letter, Vec3 base) {
  const Kind* kind = kindOf(letter);
  // The offset lifts the middle so that the bottom touches: a melon on a base at height 1 has its
  // centre at 1.34.
  return kind ? addTarget(parent, letter, base + kUp * kind->below) : nullptr;
}

Ref<Object> hangTarget(Object& parent, char letter, Vec3 hook) {
  const Kind* kind = kindOf(letter);
  // Measured from the top this time. A pineapple's centre is 0.85 below its hook, because its
  // `above` includes more than its `below` of 0.38.
  return kind ? addTarget(parent, letter, hook - kUp * kind->above) : nullptr;
}

void buildBalloon(Object& group, fruitcollect::Balloon colour, char cargo) {
  const BalloonLook& look = balloonLook(colour);
  Object& balloon = addModel(group, "Balloon", art::balloon(look.color, look.stripe));
  balloon.setTag(fruitcollect::kBalloonTags[colour]);
  balloon.add<SphereCollider>(0.64f);
  balloon.add<AudioSource>(sounds::pop());
  balloon.add<Quarry>();

  // What falls is the holder, so that it is still there after its fruit has been shot off.
  Object& load = balloon.addChild("Load", -kUp * art::kBalloonString);
  // The holder sits at the end of the string and exists in either case; only when nothing could be
  // hung does it show the tag itself.
  if (!hangTarget(load, cargo, {})) load.add<MeshRenderer>(giftTag(look.color));
}

Template arrowTemplate() {
  // This runs for each arrow made from the template and captures nothing, so the template can
  // outlive this call.
  return {"Arrow", [](Object& arrow) {
            arrow.add<MeshRenderer>(art::arrow());
            arrow.add<Arrow>().impactSound = sounds::thud();
            addRules(arrow);

            // Where the ride settles behind the tip; it turns itself to keep the arrow in view.
            Object& seat = arrow.addChild("ArrowCamer", {0.28f, 0.26f, -2.3f}).setActive(false);
            Camera& camera = seat.add<Camera>();
            camera.depth = 1;
            camera.fieldOfView = 42;
            camera.kind = "arrow";
            // The camera's subject is the arrow that it is a child of, so each arrow brings its
            // own view, switched off at first.
            camera.subject = {arrow};
          }};
}

}  // namespace wf::archery
