/*
 * Prepares the call and refuel scenes, and the fuel can's mesh. Both scenes are made inactive
 * ahead of time. A call scene works out its places only in onStart, since the cart moves until
 * then, and runs the porter's walk and the crates in step; the refuel scene follows the bike's
 * pose instead.
 */
#include "content/sets/delivery/stop_scenes.h"

#include "content/art/carriers.h"
#include "content/kit/town_kit.h"
#include "content/sets/delivery/cart.h"
#include "content/sound/sounds.h"
#include "engine/motion/path_follower.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/world.h"
#include "engine/tween/tween.h"

namespace wf::delivery {
namespace {

/// Stages a call about the cart, wherever that has come to rest.
class CallScene : public Component {
 public:
  Call call;
  int aboard = 0;
  Ref<Object> cart, porter;

  void onStart() override {
    const Vec3 out = headingVector(call.address.bearing), stand = flat(cart->position());
    const Vec3 door = call.address.door() + kUp * 0.1f, tail = stand + out * 1.3f;
    // Takes the part towards the door out of the cart's forward direction. With the door towards
    // (0, 0, 1) and the cart facing (0.8, 0, 0.6), `ahead` is (1, 0, 0). The cart must not face
    // the door squarely, which would leave a zero vector.
    const Vec3 ahead = directionOf(flat(cart->forward()) - out * glm::dot(cart->forward(), out));
    const Vec3 subject = glm::mix(stand, door, 0.35f) + ahead + kUp * 1.5f;
    Object& view =
        addViewpoint(object(), stand - out * 6.5f - ahead * 4.f + kUp * 3.4f, subject, 2);
    moveTo(view, {.to = view.position() + view.forward() * 1.2f, .time = 5});

    const bool loading = call.crates > aboard;
    const Vec3 from = loading ? door : tail, to = loading ? tail : door;
    porter->setPosition(from).setEuler({0, headingOf(to - from), 0});
    moveTo(*porter, {.to = to, .time = kCarrySeconds});
    run(shiftCrates());
  }

 private:
  static constexpr float kCarrySeconds = 3.3f;

  Routine shiftCrates() {
    const int step = call.crates > aboard ? 1 : -1;
    // The crates share out the walk: from 8 to 4 one goes every 3.3 / 4 = 0.825 s, the last as the
    // porter arrives. With equal counts the value is infinite but unused, as the loop does not
    // run.
    const float each = kCarrySeconds / std::abs(call.crates - aboard);
    AudioSource& sound = object().get<AudioSource>();
    while (aboard != call.crates) {
      co_await afterSeconds(each);
      setCrates(*cart, aboard += step);
    }
    sound.playOnce(sounds::coin());
    porter->findChild("Carried")->setActive(false);
    porter->get<Animation>().play("cheer");
  }
};

}  // namespace

Object& makeCallScene(const Call& call, int aboard, Color fruit, Object& cart) {
  Object& scene = makeObject("CallScene").setActive(false);
  const Address& address = call.address;
  // The length of the name picks the figures, so an address has the same people in every level.
  const int variant = static_cast<int>(address.name.size());
  addTownsperson(scene, art::townOutfit(variant),
                 address.door() + headingVector(address.bearing + 90) * 1.4f + kUp * 0.1f,
                 address.bearing + 180, "wave");
  addCaption(addOverlay(scene),
             fmt::format("{} at {}", call.crates > aboard ? "Loading" : "Unloading", address.name));
  scene.add<AudioSource>().ignoresPause = true;

  auto& staging = scene.add<CallScene>();
  staging.call = call;
  staging.aboard = aboard;
  staging.cart = cart;
  // The porter waits at the origin until onStart places it. shiftCrates finds the crate below by
  // its name, Carried.
  staging.porter =
      addTownsperson(scene, art::outfitOf(art::Land::kFarm, variant), {}, 0, "carryWalk");
  addModel(*staging.porter, "Carried", art::fruitCrate(fruit), {0, 1.12f, 0.48f});
  return scene;
}

Object& makeRefuelScene(Object& bike) {
  Object& scene = makeObject("RefuelScene").setActive(false);
  addCaption(addOverlay(scene), "Filling up");
  scene.add<AudioSource>(sounds::hydraulics()).playOnWake = true;
  Object& about = scene.addChild("AboutTheBike");
  // Keeps the viewpoint and the can, both children of this object, in the bike's frame. The bike
  // is captured by reference, so it must outlive the scene.
  about.add<ui::Refresher>(
      [&about, &bike] { about.setRotation(bike.rotation()).setPosition(bike.position()); });
  addViewpoint(about, {-2.2f, 2.3f, 4.2f}, {0, 0.9f, 0}, 2);
  addModel(about, "Can", fuelCan(), {-0.25f, 1.1f, 0.6f}).setLocalScale(0.7f);
  // The tilt grows from -75 to -86.25 and then -101.25 degrees while pouring, and both tracks are
  // back at rest at 4.4 s.
  const Vec3 tipped(0, 0, -75), raised(-0.25f, 0.3f, 0);
  scene.add<Animation>().add(
      {.name = "pour",
       .playback = Playback::kOnce,
       .tracks = {
           {"Can",
            Channel::kTurn,
            {{0, {}}, {0.8f, tipped}, {2, tipped * 1.15f}, {3.6f, tipped * 1.35f}, {4.4f, {}}}},
           {"Can", Channel::kMove, {{0, {}}, {0.8f, raised}, {3.6f, raised * 1.2f}, {4.4f, {}}}}}});
  return scene;
}

MeshPtr fuelCan() {
  MeshBuilder b;
  const Coat red = glowing(art::kScarlet, 0.45f);
  b.bevelledBox({0, 0.32f, 0}, {0.52f, 0.64f, 0.26f}, 0.06f, red);
  b.tube({{-0.2f, 0.6f, 0}, {-0.16f, 0.76f, 0}, {0.04f, 0.76f, 0}, {0.08f, 0.6f, 0}}, {0.035f}, red,
         4);
  b.cylinder({0.16f, 0.58f, 0}, {0.3f, 0.8f, 0}, 0.05f, art::kBrass, 5);
  b.cylinder({0, 0.32f, -0.14f}, {0, 0.32f, 0.14f}, 0.14f, glowing(art::kCloth));
  return b.build();
}

}  // namespace wf::delivery
