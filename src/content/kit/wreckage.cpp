/*
 * Dresses enemy cars and supplies the sparks, wrecks, bars and kill count of the sets in which
 * cars get hurt. A wreck is a template: its shell is made once, and a build function sets up fire,
 * smoke, shell and blast on the object it is given. The player's wreck wraps that function to stop
 * the chase camera as well.
 */
#include "content/kit/wreckage.h"

#include "content/art/effects.h"
#include "content/art/weapons.h"
#include "content/sound/sounds.h"
#include "engine/render/mesh_renderer.h"
#include "game/scenery/frame_movers.h"
#include "game/vehicles/vehicle.h"

namespace wf {
namespace {

constexpr float kRowHeight = 0.7f;

/// Faces the camera, and can be read from across the ring without filling the view from close by.
struct Overhead : BillBoard {
  void onLateFrame() override {
    BillBoard::onLateFrame();
    // The scale is 1 at a distance of 18 and 2 at 72, so a bar four times as far off looks half as
    // big, not a quarter.
    const float distance = glm::distance(Camera::main()->object().position(), object().position());
    object().setLocalScale(std::sqrt(distance / 18));
  }
};

struct RamSparks : Component {
  void onCollisionBegin(const Contact& contact) override {
    constexpr float kHardKnock = 3;
    // A knock against something without a Vehicle, such as a wall, gives no sparks, nor does a
    // touch at a relative speed of 3 or less.
    if (contact.otherBody.tryGet<Vehicle>() && glm::length(contact.relativeVelocity) > kHardKnock) {
      spawn(art::sparks(2.2f), contact.point + kUp * 0.4f);
    }
  }
};

}  // namespace

VehicleSpec enemyCar(int number) {
  constexpr std::array kPaints{0x9b3fb5, 0x2e3440, 0x12b5b0, 0xf0509a, 0xe9ecef};
  // Body and paint go round separately: enemy 5 has the paint of enemy 0 again, but its body
  // follows from 6 % kPlayerCars.
  return playerCar((number + 1) % kPlayerCars).painted(rgb(kPaints[number % kPaints.size()]));
}

Image& dressEnemy(Object& car) {
  const Vehicle& vehicle = car.get<Vehicle>();
  addModel(*vehicle.body, "Plough", art::ramPlough(vehicle.size));
  car.add<MapMarker>(ui::kRed);
  Image& bar = ui::bar(car, "Canvas", {0, vehicle.size.y + 1.3f}, {2.6f, 0.44f}, ui::kRed);
  bar.sortingOrder = 1;
  // The bar's parent is the plate behind the filling. Overhead goes on the plate, so both turn and
  // scale as one.
  bar.object().parent()->get<Sprite>().color = kBlack;
  bar.object().parent()->add<Overhead>();
  return bar;
}

void addRamSparks(Object& car) { car.add<RamSparks>(); }

Template wreckOf(std::string name, const VehicleSpec& design) {
  const MeshPtr shell = design.model(design.paint).body;
  return {std::move(name), [shell](Object& wreck) {
            // Only the heading is kept, so a car that was tilted when it blew up leaves an upright
            // wreck.
            wreck.setEuler({0, headingOf(wreck.forward()), 0});
            // Has to come before the smoke and the shell, because the fire is looked for as the
            // first child.
            art::addFire(wreck, {0, 0.7f, 0.6f}, 2.4f).playsAutomatically = false;
            art::addSmoke(wreck, kUp, 2, rgb(0x4a4543, 0.25f));
            addModel(wreck, "Shell", shell, kUp * -0.15f, {3, 0, 7})
                .get<MeshRenderer>()
                .material()
                .tint = rgb(0x6e6560);
            wreck.add<AudioSource>(sounds::blast()).playOnWake = true;
            spawn(art::explosion(2), wreck.position() + kUp);
          }};
}

void storePlayerWreck(const DrivingRig& rig) {
  // The car's number is read now, not when the wreck appears, so this must run after the car has
  // been chosen. Car 0 gives "Player1".
  Template wreck = wreckOf(fmt::format("Player{}", game().carsno + 1), playerCar(game().carsno));
  // The capture copies the old build function before the assignment replaces it, so the new one
  // can still call it.
  wreck.build = [build = wreck.build, camera = Ref<ChaseCamera>(rig.camera)](Object& object) {
    build(object);
    camera->setEnabled(false);
  };
  storeTemplate(std::move(wreck));
}

Image& addHealthBar(const GameplayKit& kit, int row, Color color, ArtPtr icon) {
  return ui::bar(kit.counters, "HealthBar", {0.85f, -kRowHeight * row}, {2.3f, 0.4f}, color,
                 std::move(icon), "PlayerFilling");
}

Object& addKillCounter(const GameplayKit& kit, int row, int target) {
  const Ref<Text> kills =
      ui::counter(kit.counters, "Kills", icons::car(), {0.2f, -kRowHeight * row}, 1.8f);
  kills->object().add<ui::Refresher>([kills, target] {
    // A won game shows the full target, whatever the count of enemies holds by then.
    const int count = game().gamewin ? target : game().enemy;
    kills->setText(fmt::format("{} / {}", count, target));
  });
  return *kills->object().parent();
}

}  // namespace wf
