/*
 * Stocks three exhibits with moving props and the components that react to them. Small helpers
 * make the sleds, panes and blocks, and the lanes are then wired in two ways: by references stored
 * in a component's fields, and by tags on the things a car or crate will meet. The zones and
 * contacts exhibits build all their props inside a rebuildEvery recipe, so a lane that has run its
 * course starts again. The turret exhibit keeps its gun and renews only the targets.
 */
#include "content/art/cars.h"
#include "content/art/effects.h"
#include "content/art/fruit.h"
#include "content/art/weapons.h"
#include "content/sets/workshop/exhibits.h"
#include "content/sound/sounds.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "game/combat/weapons.h"
#include "game/scenery/glue.h"
#include "game/scenery/zones.h"

namespace wf::workshop {
namespace {

// Mesh and collider share one size and one centre, so `at` is the middle of the block. To rest on
// the ground it needs a y of half its height, as the plinth has with y 1 and size 2.
Object& solid(Object& parent, std::string_view name, Vec3 at, Vec3 size, Color color) {
  return addModel(parent, name, block(size, color), at).add<BoxCollider>(size).object();
}

/// A pane of coloured glass across a lane, captioned with its tag.
Object& zone(Object& parent, std::string_view tag, Vec3 at, Vec3 size = {0.2f, 4, 3.4f}) {
  Object& pane = solid(parent, "Zone", at, size, ui::kBlue).setTag(tag);
  // As a trigger the pane reports a car and lets it through; left as solid() made it, it would
  // stop the car.
  pane.get<BoxCollider>().trigger = true;
  pane.get<MeshRenderer>().material().tint.a = 0.35f;
  // The pane's origin is its middle, so half the height reaches the top edge: a pane 4 tall gets
  // its caption 2.4 above the centre.
  caption(pane, tag, kUp * (size.y / 2 + 0.4f));
  return pane;
}

/// A car that slides to the right without friction.
Object& sled(Object& parent, std::string_view name, Color paint, Vec3 at, Vec3 velocity) {
  const VehicleModel model = art::hatchback(paint);
  Object& car = addModel(parent, name, art::parked(model), at, {0, 90, 0});
  caption(car, name, {0, 2.2f, 0});
  // Raising the box by half its height puts its underside at the car's origin, so callers give the
  // height of the wheels and not of the middle: 0.05 starts a car just above the paving.
  car.add<BoxCollider>(model.size, kUp * model.size.y / 2.f).friction = 0;
  car.add<RigidBody>(2000).velocity = velocity;
  return car;
}

/// A small view in a lower corner of the screen.
Object& inset(Object& parent, Vec3 at, float left) {
  // `at` is in the parent's axes. Under a sled, which is turned by 90 degrees, an offset along z
  // therefore runs along the lane and the view trails the car.
  auto& camera = parent.addChild("Inset camera", at).add<Camera>();
  // The width of 0.2 makes a left of 0.02 and one of 0.78 mirror each other, since 0.78 + 0.2
  // leaves 0.02 at the far side.
  camera.viewport = {left, 0.03f, 0.2f, 0.2f};
  camera.depth = 1;
  return camera.object();
}

// The car meets the panes in the order of their x: -14.5, -6, 2 and 10. The second and fourth are
// also handed to the component by reference, while the first and third are known by tag alone. The
// lamps and the inset view start switched off.
void addWeightlessLane(Object& root, float z) {
  Object& car = sled(root, "freez", ui::kPurple, {-17, 0.5f, z}, {5, 3, 0});
  const auto lamp = [&](float x, Color color) -> Object& {
    // The lamp stands in front of the lane: the panes reach 1.7 from its middle and the lamp is
    // 0.35 deep on either side, so 2.4 leaves a gap between them.
    return addModel(root, "Lamp", block(Vec3(0.7f), color), {x, 0.35f, z - 2.4f}).setActive(false);
  };
  auto& sections = car.add<freez>();
  sections.player = car;
  sections.camer = inset(car, {0, 3, -7}, 0.02f).setActive(false);
  sections.coll = lamp(-14, ui::kGreen);
  sections.coll2 = lamp(2, ui::kGreen);
  sections.use = {lamp(-13, ui::kGold), lamp(3, ui::kGold)};
  zone(root, "force", {-14.5f, 2, z});
  // Taller than the others, because the car has left the ground by now; a centre at 3 with a
  // height of 6 still brings the pane down to the paving.
  sections.coll1 = zone(root, "force1", {-6, 3, z}, {0.2f, 6, 3.4f});
  zone(root, "force2", {2, 2, z});
  sections.coll3 = zone(root, "force3", {10, 2, z});
}

void addBridge(Object& root, float z) {
  constexpr float kDeck = 3;
  for (float x : {-15.f, 15.f}) solid(root, "Bank", {x, kDeck / 2, z}, {12, kDeck, 4}, ui::kGrey);
  Object& bridge = root.addChild("Bridge", {0, kDeck, z});
  // The trigger stands 2 short of the bridge's middle and spans 0.2 to 2.2 above the deck, clear
  // of the planks and in the way of the car.
  bridge.add<BoxCollider>(Vec3(0.2f, 2, 4), Vec3(-2, 1.2f, 0)).trigger = true;
  bridge.add<Bridg>();
  // Six planks, from -7.5 to 7.5, fill the gap between the banks, which end at -9 and 9. Each is
  // 2.9 long on a pitch of 3, so neighbours do not touch. Being kinematic, they hang in place
  // without support until that flag is cleared.
  for (float x = -7.5f; x < 9; x += 3) {
    solid(bridge, "Plank", {x, -0.15f, 0}, {2.9f, 0.3f, 4}, rgb(0xb9803a))
        .add<RigidBody>(50)
        .setKinematic(true);
  }
  sled(root, "Bridg", ui::kRed, {-18, kDeck + 0.05f, z}, {9, 0, 0}).setTag("myCar");
}

}  // namespace

void zones(Stage& stage) {
  stage.view({0, 13, -21}, {0, 1, 1});
  rebuildEvery(8, [](Object& root) {
    addWeightlessLane(root, 9);

    sled(root, "force", ui::kRed, {-17, 0.05f, 2}, {3, 0, 0}).add<force>();
    zone(root, "force", {-4, 2, 2});
    zone(root, "slow", {6, 2, 2});

    Object& collector = sled(root, "active, change", ui::kGreen, {-15, 0.05f, -5}, {4, 0, 0});
    collector.add<active>();
    collector.add<change>().cam1 = inset(collector, {0, 4, -11}, 0.78f);
    zone(root, "change", {-2, 2, -5});
    // One apple lies before the pane at -2 and three beyond it. They are triggers, so the car runs
    // through them without losing speed.
    for (float x : {-8, 3, 6, 9}) {
      addModel(root, "Apple", art::apple(), {x, 0.7f, -5})
          .setLocalScale(2)
          .setTag("tovik")
          .add<SphereCollider>(0.3f)
          .trigger = true;
    }
  });
}

void contacts(Stage& stage) {
  stage.view({0, 9, -20}, {0, 3, 0});
  rebuildEvery(5, [](Object& root) {
    addBridge(root, 8);
    // Drops a specimen from a height of 6 onto a tagged pad. The component on show is added by the
    // caller, after the collider and the body are in place.
    const auto dropOn = [&](std::string_view tag, std::string_view name, float x,
                            MeshPtr mesh) -> Object& {
      solid(root, "Pad", {x, 0.1f, -3}, {2.6f, 0.2f, 2.6f}, ui::kGold).setTag(tag);
      Object& falling = specimen(root, name, std::move(mesh), {x, 6, -3}).setEuler({0, 140, 0});
      falling.add<BoxCollider>();
      falling.add<RigidBody>();
      return falling;
    };
    const MeshPtr crate = block(Vec3(1), ui::kOrange);
    dropOn("jump", "newhadel", -7.5f, crate).add<newhadel>();
    dropOn("move", "collisionmove", -2.5f, crate).add<collisionmove>();
    dropOn("", "collid", 2.5f, crate).add<collid>();
    // Laid flat at 3.5, between the crate's start at 6 and the pad, so the crate falls through it
    // on the way down.
    zone(root, "Ok", {2.5f, 3.5f, -3}, {2.6f, 0.2f, 2.6f});
    dropOn("floor", "misspart", 7.5f, art::melon()).add<misspart>().part =
        art::fruitBurst(ui::kGreen, ui::kRed);
  });
}

void mouseTurret(Stage& stage) {
  // It aims at the foot of the screen, so it stands further off and fires toward the viewer.
  stage.view({0, 7, -14}, {0, 4, 0});
  // Made outside the rebuilt root, so the gun and its state last while the crates come and go.
  Object& turret = makeObject("Turret", {0, 2.3f, 4}).setLocalScale(3);
  turret.add<MeshRenderer>(art::twinGun());
  turret.add<AudioSource>();
  solid(stage.yard, "Plinth", {0, 1, 4}, Vec3(2), ui::kGrey);
  auto& gun = turret.add<ShootFromMouse1>();
  gun.weapon = turret;
  gun.spawnProjectilePosition = turret.addChild("Mouth", art::kGunMouth);
  // A recipe and not an object: each bullet is built from it. The body is swept because a fast
  // ball of radius 0.2 could otherwise pass a crate 1.2 deep between two physics steps.
  gun.projectile = {"Bullet", [](Object& bullet) {
                      bullet.add<MeshRenderer>(art::tracer());
                      bullet.add<SphereCollider>(0.2f);
                      bullet.add<RigidBody>(3).swept = true;
                    }};
  gun.projectileVelocity = 6000;
  gun.projectileLife = 0.5f;
  gun.smokeParticles = art::dustCloud(kWhite);
  gun.shotSound = sounds::gun();
  gun.pointerDepth = 7;
  rebuildEvery(10, [](Object& root) {
    // Seven crates, 2 apart and 1.2 wide, so a shot can also go between them.
    for (float x = -6; x <= 6; x += 2) {
      solid(root, "Crate", {x, 1, -3}, {1.2f, 2, 1.2f}, ui::kOrange).add<RigidBody>(10);
    }
  });
}

}  // namespace wf::workshop
