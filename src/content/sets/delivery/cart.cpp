/*
 * Builds the fruit carts: a loose one that simply stands there, and one that a bike tows. Both
 * come from makeCart, which gives a cart its full set of crates, and setCrates then only shows or
 * hides them. The towed cart adds a body, sprung wheels and a hitch to the bike's RigidBody, which
 * must already exist. Drawbar checks that coupling at each step.
 */
#include "content/sets/delivery/cart.h"

#include "content/art/carriers.h"
#include "content/art/palette.h"
#include "engine/physics/collider.h"
#include "engine/physics/hitch.h"
#include "engine/physics/suspension.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/world.h"

namespace wf::delivery {
namespace {

constexpr int kMostCrates = 12;
constexpr float kTorn = 1.5f;  ///< A drawbar this far from the hook has come off.

/// Puts the cart behind its bike at the coupling, after a tumble, and when the bike is recovered.
class Drawbar : public Component {
 public:
  // Checks at once, so a cart that starts away from its bike is brought to the hook without
  // waiting for a step.
  void onEnable() override { onStep(); }
  void onStep() override {
    const Hitch& hitch = object().get<Hitch>();
    const Object& bike = hitch.tower->object();
    const Vec3 hook = bike.toWorld(hitch.hook);
    // An up.y of 0.5 is a lean of 60 degrees; beyond that the cart counts as tipped over.
    if (glm::distance(object().toWorld(hitch.eye), hook) < kTorn && object().up().y > 0.5f) return;
    // Taking the turned eye away from the hook puts the eye exactly on it. The cart also takes
    // over the bike's velocity, so that the hitch is not jerked.
    object().setRotation(bike.rotation()).setPosition(hook - bike.rotation() * hitch.eye);
    RigidBody& body = object().get<RigidBody>();
    body.velocity = hitch.tower->velocity;
    body.angularVelocity = {};
  }
};

Object& makeCart(std::string_view name, Color fruit, int crates) {
  Object& cart = makeObject(name);
  cart.add<MeshRenderer>(art::fruitCart(art::kMoss));
  cart.add<BoxCollider>(Vec3(1.6f, 0.5f, 1.7f), kUp * 0.6f).friction = 0.1f;
  Object& load = cart.addChild("Crates", art::kCartBed);
  const MeshPtr crate = art::fruitCrate(fruit),
                wheel = art::roadWheel(art::kCartHub.y, 0.2f, art::kSaffron);
  for (int i = 0; i < kMostCrates; ++i) addModel(load, "Crate", crate, art::crateSlot(i));
  for (const float side : {-1.f, 1.f})
    addModel(cart, "Wheel", wheel, art::kCartHub * Vec3(side, 1, 1));
  setCrates(cart, crates);
  return cart;
}

}  // namespace

// Shows the first `count` crates: with 2, the tests see 2, 1, 0 and so on. Zero or less hides them
// all, and more than kMostCrates shows them all.
void setCrates(Object& cart, int count) {
  for (Ref<Object> crate : cart.findChild("Crates")->children()) crate->setActive(count-- > 0);
}

Object& makeLooseCart(Vec3 position, float heading, Color fruit, int crates) {
  return makeCart("LooseCart", fruit, crates).setPosition(position).setEuler({8, heading, 0});
}

Object& makeTowedCart(Object& bike, Color fruit, int crates) {
  Object& cart = makeCart("Cart", fruit, crates);
  auto& body = cart.add<RigidBody>(110);
  body.centreOfMass = Vec3(0, 0.3f, 0.1f);
  body.angularDrag = 2;
  auto& wheels = cart.add<Suspension>().wheels;
  // The wheels are told from the crates by the name that makeCart gives them.
  for (Ref<Object> part : cart.children()) {
    if (part->name() == "Wheel") wheels.push_back({part->localPosition(), art::kCartHub.y, part});
  }
  auto& hitch = cart.add<Hitch>();
  hitch.tower = bike.get<RigidBody>();
  hitch.hook = art::kQuadHook;
  hitch.eye = art::kCartEye;
  // Comes after the hitch is filled in, because Drawbar reads its tower, hook and eye as soon as
  // it is enabled.
  cart.add<Drawbar>();
  return cart;
}

}  // namespace wf::delivery
