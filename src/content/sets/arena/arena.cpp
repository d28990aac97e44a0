/*
 * Builds the arena's level selection and its battles between cars. buildGameplay settles the level
 * number, then sets up the display, grounds, player, enemies, weapons and endings in an order
 * where later pieces take references to earlier ones. Enemies are templates that build themselves
 * when spawned: the first comes at once, and the rest are handed to Reinforcements with the gates.
 * The collector, fire button and bullet counter start switched off, and Opening sets them when the
 * level root starts, according to whether bullets are rationed.
 */
#include "content/sets/arena/arena.h"

#include "content/art/weapons.h"
#include "content/kit/stadium.h"
#include "content/kit/wreckage.h"
#include "content/selection/level_pickers.h"
#include "content/selection/vehicle_screens.h"
#include "content/sets/arena/armoury.h"
#include "content/sets/arena/grounds.h"
#include "content/sound/sounds.h"
#include "engine/motion/car_driver.h"
#include "engine/physics/collider.h"
#include "game/combat/endings.h"
#include "game/combat/opponents.h"
#include "game/combat/wrecks.h"
#include "game/level/level_table.h"
#include "game/vehicles/vehicle.h"

namespace wf::arena {
namespace {

constexpr Vec3 kCentre{0, kWreckHeight, 0};
// The player starts 7.5 further in than the gates, which leaves room for cars to enter.
constexpr float kStartRadius = kRadius - 11, kGateRadius = kRadius - 3.5f;
constexpr const char* kHowToFight =
    "Drive through the lights for ammunition and repairs, or just ram.\n"
    "Red marks show a lock. Enemy missiles can be outrun.\n"
    "Keys: arrows or WASD drive, Space fires, X launches a missile.";

/// Runs once, when its object first becomes active.
class Opening : public Component {
 public:
  explicit Opening(std::function<void()> step) : step_(std::move(step)) {}

  void onStart() override { step_(); }

 private:
  std::function<void()> step_;
};

/// A trigger on the roof, which meets the ground when the car has rolled over.
Object& addRoofSensor(Object& car) {
  // The height comes from the Vehicle component, so the car must already be fitted out when this
  // is called.
  Object& roof = car.addChild("Roof", kUp * car.get<Vehicle>().size.y);
  roof.add<BoxCollider>(Vec3(0.8f, 0.4f, 1)).trigger = true;
  return roof;
}

/// Each stage and each land makes the enemies quicker, and lets them arm from further off.
Template enemyOf(int slot, int level, Ref<Object> player, Ref<Object> grounds) {
  // Environments count from 1, so the first adds nothing and each later one adds a quarter. A
  // skill of 0.5 gives a speed of 11.5, a charge every 24 and an arming range of 23.
  const float skill = arenaStage(level) / 14.f + (environmentOf(level) - 1) / 4.f;
  // The function runs at spawning time, long after this call, so it captures copies of the slot,
  // the skill and the references.
  return {"EnemyCar", [=](Object& car) {
            fitVehicle(car, enemyCar(slot)).setTag(kEnemySlots[slot].tag);
            dressEnemy(car);
            armEnemy(car, *grounds, glm::mix(16, 30, skill));
            addRoofSensor(car);
            car.add<playheal>();
            car.add<aicount>();
            car.add<CarDriver>();
            auto& hunter = car.add<Hunter>();
            hunter.prey = player;
            hunter.centre = kCentre;
            hunter.ringRadius = kRadius - 8;
            hunter.speed = glm::mix(8.f, 15.f, skill);
            // Each slot keeps its own distance, 20 for the first and 24 for the second, so the
            // cars do not all gather on one ring.
            hunter.standOff = 20.f + 4 * slot;
            hunter.chargeEvery = glm::mix(30.f, 18.f, skill);
            hunter.besiegesParkedPrey = true;
          }};
}

void addEnemies(const GameplayKit& kit, int level, Object& player, Object& grounds) {
  auto& relief = kit.levelRoot.add<Reinforcements>();
  relief.player = player;
  for (int gate = 0; gate < kStadiumGates; ++gate) {
    const float heading = 360.f * gate / kStadiumGates;
    // Half a turn is added to the heading so that a gate, and a car spawned with its rotation,
    // faces the middle.
    relief.gates.push_back(grounds.addChild("Gate", roundAbout(heading, kGateRadius))
                               .setLocalEuler({0, heading + 180, 0}));
  }
  // The missile and the wrecks are stored before any enemy is spawned.
  storeEnemyMissile();
  for (int slot = 0; slot < std::ssize(kEnemySlots); ++slot) {
    storeTemplate(wreckOf(std::string(kEnemySlots[slot].wreck), enemyCar(slot)));
    relief.cars.push_back(enemyOf(slot, level, player, grounds));
  }
  // The fewer kills a level asks for, the longer it keeps each of them waiting.
  relief.interval = 13.f - arenaStage(level) * 0.8f - environmentOf(level);
  // Only the first slot's car is spawned here, so there must be at least one slot and one gate.
  spawn(relief.cars[0], relief.gates[0]->position(), relief.gates[0]->rotation());
}

/// The two fire buttons, which carry their counts.
Object& addTriggers(const DrivingRig& rig, Object& gun, weaponcollect& collector) {
  Object& corner = ui::pinned(rig.panel, "Weapons", edge::kBottomRight);
  // Builds one button and also fills in `count`, which refers to a field of the collector. The
  // handler is the name of a method on the gun, passed as text, so renaming that method means
  // changing the string here too.
  const auto button = [&](std::string_view name, ArtPtr icon, Vec2 at, std::string handler, Key key,
                          Ref<Text>& count) -> Object& {
    Object& pad = ui::holdButton(corner, name, std::move(icon), at,
                                 {.target = gun, .down = std::move(handler)}, {key}, 1.2f);
    Object& badge = ui::picture(pad, ui::skin::plate(), {0, 0.66f}, {0.7f, 0.4f}).object();
    count = ui::label(badge, "0", {}, 0.3f, 0.55f);
    // Both buttons start hidden. Opening shows the fire button if the level hands out bullets.
    return pad.setActive(false);
  };
  collector.shootbtn =
      button("Fire", icons::bullets(), {-2.2f, 2.45f}, "shoot", Key::kSpace, collector.shoottext);
  collector.missilebtn = button("Launch", icons::missile(), {-3.5f, 2.3f}, "SpawnProjectile1",
                                Key::kX, collector.missiletext);
  return corner;
}

weaponcollect& addCollector(Object& car, Object& grounds, Image& health) {
  // Stays inactive while its parts are connected; Opening switches it on once the health bar,
  // pickups and buttons are in place.
  Object& object = car.addChild("Collector").setTag("Collect").setActive(false);
  object.add<SphereCollider>(0.5f, kUp).trigger = true;
  object.add<AudioSource>(sounds::coin());
  auto& collector = object.add<weaponcollect>();
  collector.filling = health;
  layPickups(grounds, collector);
  return collector;
}

/// The counter of a level on which the bullets must not run out.
Object& addRationCounter(const GameplayKit& kit) {
  Text& left = ui::counter(kit.counters, "Ration", icons::bullets(), {2, -0.7f});
  Object& counter = left.object().parent()->setActive(false);
  // The component goes on the counter's outer object, the same one that is hidden here and shown
  // by Opening.
  counter.add<remainshoot>().shoot = left;
  return counter;
}

/// Most missiles come from behind, so the player is told of them.
void addMissileWarning(const DrivingRig& rig) {
  Object& place =
      ui::pinned(rig.panel, "MissileWarning", edge::kTop, {0, -1.35f}).setLocalScale(0.7f);
  Object& sign =
      ui::heading(place, "Missile!", {}, 3.2f, ui::kRed).object().parent()->setActive(false);
  // The refresher sits on `place`, which stays active, and switches only the sign below it. On the
  // sign itself it would be switched off together with it.
  place.add<ui::Refresher>(
      [sign = Ref<Object>(sign)] { sign->setActive(bool(findTagged("AiMissle"))); });
}

GameplayTexts textsOf(int level, const Layout& layout) {
  return {.title = fmt::format("{}. {}", level, layout.name),
          .goal = fmt::format("Wreck {} enemy cars {}.", *killTarget(level),
                              layout.rationedBullets ? "without ever running out of bullets"
                                                     : "before they wreck you"),
          .howToPlay = kHowToFight,
          .gameOver = "Out of bullets! Continue, and fight on with what you find?",
          .levelOver = "Your car is a wreck. Try again!",
          .gameOverIcon = icons::bullets()};
}

}  // namespace

void buildSelection() {
  buildLevelCarousel(buildUnlockScreen(), [](int level, Vec2 size) {
    // Indexed by environment less one, so there must be a view for every environment.
    constexpr std::array kViews{art::View::kCountryRoad, art::View::kRuins, art::View::kFort};
    const ArtPtr weapon = layoutOf(level).rationedBullets ? icons::bullets() : icons::missile();
    return art::landscape(kViews[environmentOf(level) - 1], level, size, {icons::car(), weapon});
  });
}

void buildGameplay() {
  // The clamped number is written back to the game state, so a stored 0 becomes 1 for everything
  // that reads it later. The tables below rely on a level within range.
  const int level = game().i_CurrentLevel = std::clamp(game().i_CurrentLevel, 1, kLastArenaLevel);
  const Layout& layout = layoutOf(level);
  const GameplayKit kit = buildGameplayKit(textsOf(level, layout));
  const DrivingRig rig =
      buildDrivingRig(kit, {.spaceBrakes = false,
                            .mapReach = 48,
                            .mapGround = shade(art::paletteOf(landOf(level)).ground, 0.7f)});
  rig.camera.zoom = 1.2f;
  // Every entry gets the same sky, so whichever one is picked suits this land.
  kit.controller.skyboxes.assign(kEnvironments, ringSky(landOf(level)));
  Object& grounds = makeObject("Arena", kCentre);
  buildGrounds(grounds, level);

  Object& car = startIn(kit, makeVehicle("Player", playerCar(game().carsno),
                                         kCentre + roundAbout(180, kStartRadius)));
  car.setTag("Player").add<EnemHealth>();
  addRamSparks(car);
  storePlayerWreck(rig);
  // The enemies keep references to the car and the grounds, so both must exist by now.
  addEnemies(kit, level, car, grounds);

  Image& health = addHealthBar(kit, 0, ui::kGreen, icons::heart());
  weaponcollect& collector = addCollector(car, grounds, health);
  Object& triggers = addTriggers(rig, armPlayer(car, grounds).object(), collector);
  addMissileWarning(rig);
  Object& ration = addRationCounter(kit);
  // The step runs after this function has returned, so it holds references to the objects and a
  // copy of the bullet count, not the local variables. The buttons must have been made before it
  // runs.
  kit.levelRoot.add<Opening>([collector = Ref<weaponcollect>(collector),
                              ration = Ref<Object>(ration), bullets = layout.rationedBullets] {
    collector->object().setActive(true);
    // A level without a ration starts with no bullets, and with `fireempty`, the fire button and
    // the counter all off. These four settings belong together.
    game().shoot = bullets;
    game().fireempty = bullets > 0;
    collector->shootbtn->setActive(bullets > 0);
    ration->setActive(bullets > 0);
  });

  // Gathered last, because it names pieces made above and looks up the gun sight by name. The kill
  // counter is created right here, as part of the list.
  const Refs<Object> controls{rig.steering,
                              rig.pedals,
                              rig.map,
                              rig.panel,
                              triggers,
                              ration,
                              collector.object(),
                              namedObject("GunSight"),
                              addKillCounter(kit, 1, *killTarget(level))};
  car.add<playerwin>().controls = controls;
  // Winning is handled on the car and losing on its roof sensor; both get the same list of
  // controls.
  addRoofSensor(car).add<gameover>().controls = controls;
}

}  // namespace wf::arena
