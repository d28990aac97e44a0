// The duels, in the ring of a fairground.
#include "content/art/buildings.h"
#include "content/art/effects.h"
#include "content/art/fairground.h"
#include "content/art/nature.h"
#include "content/art/props.h"
#include "content/art/weapons.h"
#include "content/kit/stadium.h"
#include "content/kit/wreckage.h"
#include "content/sets/derby/derby.h"
#include "engine/motion/car_driver.h"
#include "engine/physics/physics.h"
#include "game/combat/duel.h"
#include "game/combat/endings.h"
#include "game/combat/opponents.h"
#include "game/level/level_table.h"
#include "game/scenery/frame_movers.h"
#include "game/vehicles/vehicle.h"

namespace wf::derby {
namespace {

// The cars start 24 from the middle, the rivals are given a ring of 30 and the bales lie at 34,
// all inside the edge at 38. A change to kRadius moves the bales and the rivals' ring, but not the
// starting places.
constexpr float kRadius = 38, kStartRadius = 24;
constexpr StadiumStyle kStyle{art::Land::kFarm, kRadius,       rgb(0xb5814f), art::kCloth,
                              rgb(0x8f9bab),    art::kScarlet, art::kAzure,   true};
/// The camera's carrier starts at the first height above its crane, which is sunk by the second.
constexpr float kCraneTop = 24, kCraneDepth = 12;
// The point the camera looks at while its carrier is at the top. As the carrier sinks, the gaze
// slides from here to the player.
constexpr Vec3 kOpeningView{6, 8, 20};

constexpr const char* kHowToRam =
    "Hit them with your plough: four rams wreck a car. Dodge theirs.\n"
    "Steer on the left, drive on the right. Lever down reverses.\n"
    "Keys: arrows or WASD drive, Shift brakes, C is the view.";

/// The name of each duel, by level, as the courses between them have theirs.
constexpr std::array<std::pair<int, std::string_view>, 8> kDuelNames{{{1, "Opening bout"},
                                                                      {2, "Double trouble"},
                                                                      {4, "Tyre islands"},
                                                                      {5, "Three's a crowd"},
                                                                      {7, "Heat of the day"},
                                                                      {8, "Under the lights"},
                                                                      {10, "Pack of four"},
                                                                      {12, "Last car standing"}}};

// A level without an entry gives an empty name instead of failing, and the title built from it
// would then be just the number and a full stop.
std::string_view duelName(int level) {
  const auto named = std::ranges::find(kDuelNames, level, &std::pair<int, std::string_view>::first);
  return named == kDuelNames.end() ? std::string_view{} : named->second;
}

/// The fair goes on from morning to dusk.
Sky skyOf(int level) {
  // Levels up to 3 are farm, 4 to 7 desert and from 8 on snow. The number of tyre islands changes
  // at the same two levels.
  return ringSky(level < 4 ? art::Land::kFarm : level < 8 ? art::Land::kDesert : art::Land::kSnow);
}

// Dresses the ring from the stadium outwards and then the floor of the ring itself. Places are
// given as a heading in degrees and a distance from the middle.
void buildFairground(Object& root, int level) {
  art::Scenery scenery = buildStadium(root, kStyle);
  // Two units behind the stands, so that the masts do not stand among the seats.
  const float outside = kRadius + kStandsDepth + 2;
  for (int mast = 0; mast < 6; ++mast) {
    const float heading = 30 + 60.f * mast;
    scenery.place(art::floodlight(), roundAbout(heading, outside), heading + 180, 1.25f);
  }
  for (int tent = 0; tent < 3; ++tent) {
    scenery.place(art::pavilion(art::cycled(art::kDyes, tent)), roundAbout(-28 + 115.f * tent, 78),
                  0, 5.5f);
  }
  // The wheel's heading of 16 lies in the gap between the tents at -28 and 87, which stand almost
  // as far out.
  art::addFerrisWheel(root, roundAbout(16, 84), 16).setLocalScale(1.15f);
  for (int i = 0; i < 4; ++i)
    art::addHotAirBalloon(root, roundAbout(-8 + 85.f * i, 140) + kUp * 42.f, i);
  // The trees begin at 95, beyond both the tents at 78 and the wheel at 84.
  scenery.scatter({.models = {art::distantTree(0), art::distantTree(1)},
                   .count = 70,
                   .inner = 95,
                   .outer = 140,
                   .smallest = 2.5f,
                   .largest = 4});

  // From the middle levels on there are islands of tyres to be shoved into.
  const int islands = level < 4 ? 0 : level < 8 ? 2 : 4;
  for (int island = 0; island < islands; ++island) {
    // Two islands lie at headings 90 and 270, four at 45, 135, 225 and 315. Either way the line
    // from the player's start at 180 through the middle stays open. With no islands the loop does
    // not run, so nothing is divided by zero.
    const Vec3 place = roundAbout((islands == 2 ? 90 : 45) + 360.f * island / islands, 15);
    for (int stack = 0; stack < 5; ++stack) {
      scenery.place(art::tyreStack(stack % 2 ? art::kCloth : art::kScarlet),
                    place + roundAbout(72.f * stack, 1.2f));
    }
    scenery.place(art::banner(art::kSaffron), place, 180, 1.2f);
    // One capsule of radius 1.9 stands for the whole island, whose five stacks have their middles
    // 1.2 out. The stacks themselves are only scenery.
    root.addChild("Island", place).add<CapsuleCollider>(1.9f, 7);
  }
  const MeshPtr bale = art::hayBale();
  for (int i = 0; i < 12; ++i)
    addLooseProp(root, bale, roundAbout(15 + 30.f * i, kRadius - 4), 1.5f);
  // Comes last, once everything has been placed or scattered.
  scenery.finish();
}

/// A trigger before a car's nose, wider than the car by `overhang` to each side.
Object& addPloughTrigger(Object& car, float overhang) {
  // The size is read from the car's Vehicle, so the car must be made before its plough. The box is
  // 0.8 deep and centred 0.2 before the nose, so it reaches from 0.2 inside the car to 0.6 ahead
  // of it. A negative overhang makes it narrower than the car.
  const Vec3 size = car.get<Vehicle>().size;
  Object& plough = car.addChild("Ram", {0, 0.7f, size.z / 2 + 0.2f});
  plough.add<BoxCollider>(Vec3(size.x + 2 * overhang, 1, 0.8f)).trigger = true;
  return plough;
}

// Makes one rival with its driver, its hunter, its plough and the wreck it leaves. The caller
// still has to enter it in the lists of the director and of the player's rams.
Object& addRival(const Duel& duel, int rival, Object& player, Object& playerBar) {
  // The rivals fan out evenly about heading 0, opposite the player: one stands at 0, three at -38,
  // 0 and 38. Skill is the share of all levels reached, so speed goes from about 6.8 on level 1 to
  // 10 on level 12.
  const float heading = (rival - (duel.rivals - 1) / 2.f) * 38, skill = 1.f * duel.level / kLevels;
  Object& car =
      makeVehicle("Rival", enemyCar(rival), roundAbout(heading, kStartRadius), heading + 180);
  // The tags count from 1, and the route finds its quarry by them, so they must differ between
  // rivals.
  car.setTag(fmt::format("enemy{}", rival + 1)).get<RigidBody>().setKinematic(true);
  car.add<CarDriver>();
  auto& hunter = car.add<Hunter>();
  hunter.prey = player;
  hunter.ringRadius = kRadius - 8;
  hunter.speed = glm::mix(6.5f, 10.f, skill);
  // Each further rival keeps 2 more distance, which staggers the pack. The charge interval grows
  // with the number of rivals, 12 for one and 30 for four, so a bigger pack does not charge that
  // many times as often.
  hunter.standOff = 20.f + 2 * rival;
  hunter.chargeEvery = 6.f + 6 * duel.rivals;
  // The trigger is 0.4 narrower than the car on each side, so a rival has to hit more squarely
  // than the player does. All rivals are given the same bar, the player's.
  auto& plough = addPloughTrigger(car, -0.4f).add<PlayerHealth>();
  plough.aicar = car;
  plough.bar = playerBar;

  // A beaten car blows up as it is taken away.
  makeObject("Undertaker")
      .add<ui::Refresher>(
          [car = Ref<Object>(car), wreck = wreckOf("Wreck", enemyCar(rival))]() mutable {
            // This waits on an object of its own because it has to act after the car has gone
            // inactive. The wreck was prepared when the rival was made, so only the spawning is
            // left. Clearing the reference afterwards keeps it from spawning another on the next
            // refresh.
            if (!car || car->active()) return;
            Object& remains = spawn(wreck, flat(car->position()), car->rotation());
            // Counts on the wreck's first child being its particle system.
            remains.child(0).get<ParticleSystem>().play();
            car = nullptr;
          });
  return car;
}

/// The camera comes down from a view of the fair to behind the player, and circles the winner.
void addCrane(moveup& director, Object& player) {
  // The crane follows the player, the carrier rides up and down on it and the camera hangs 9
  // behind the carrier. The carrier's height is only read here, and both the turn and the gaze are
  // worked out from it, so whatever moves the carrier steers the whole shot.
  Object& crane = makeObject("Crane");
  director.win = crane.addChild("Carrier", kUp * kCraneTop);
  director.camer = director.win->addChild("DuelCamera", kForward * -9.f);
  director.camer->add<Camera>().depth = 1;
  crane.add<ui::Refresher>([director = Ref<moveup>(director), player = Ref<Object>(player)] {
    // `aloft` falls from 1 at the crane's top to 0 at the intro height and is clamped there.
    // `above` is not clamped, so after a win the camera turns 35 degrees for every unit the
    // carrier moves.
    const float above = director->win->localPosition().y - moveup::kIntroHeight;
    const float aloft = clamp01(above / (kCraneTop - moveup::kIntroHeight));
    // The winner is seen from the middle of the ring, where the wall is never in the way.
    const float swing = game().gamewin ? above * 35 : 180 + 35 * aloft;
    // The crane stands 12 below the player, so a carrier at height 24 is 12 above the car. The
    // turn starts from the player's heading as seen from the middle: 180 more puts the camera on
    // the outer side, behind a car that faces inwards.
    director->win->parent()
        ->setPosition(player->position() - kUp * kCraneDepth)
        .setEuler({0, headingOf(player->position()) + swing, 0});
    director->camer->lookAt(glm::mix(player->position() + kUp * 2.f, kOpeningView, aloft));
  });
}

/// What hangs over the winner of the first duel.
Object& addWinnersPointer(Object& player) {
  Object& pointer = player.addChild("Winner", kUp * 1.2f).setActive(false);
  ui::icon(pointer, icons::trophy(), {0, 2.2f}, 2).object().add<BillBoard>();
  return pointer;
}

}  // namespace

// One rival has a sentence of its own, two give "Ram both rivals" and three give "Ram all 3
// rivals".
std::string duelGoal(int rivals) {
  if (rivals == 1) return "Ram your rival until it is a wreck.";
  const std::string which = rivals == 2 ? "both" : fmt::format("all {}", rivals);
  return fmt::format("Ram {} rivals until they are wrecks.", which);
}

void buildDuel(int level) {
  // The result is used unchecked, so the level must be one that has a duel.
  const Duel& duel = *duelOf(level);
  const GameplayKit kit =
      buildGameplayKit({.title = fmt::format("{}. {}", level, duelName(level)),
                        .goal = duelGoal(duel.rivals),
                        .howToPlay = kHowToRam,
                        .gameOver = "They battered you. Patch the car up and go on?"});
  const DrivingRig rig = buildDrivingRig(kit, {.mapReach = 40});
  rig.camera.zoom = 1.2f;
  // All environments get the same sky, so whichever is chosen fits the level.
  kit.controller.skyboxes.assign(kEnvironments, skyOf(level));
  buildFairground(makeObject("Fairground"), level);

  // The briefing's OK starts the intro, and it is the intro that lets the car go.
  const Ref<Object> standBy = kit.controller.temp;
  Object& car =
      startIn(kit, makeVehicle("Player", playerCar(game().carsno), roundAbout(180, kStartRadius)));
  // Puts back what was held before startIn, so that OK leads to the intro and not straight to the
  // driving. The value has to be saved before that call.
  kit.controller.temp = standBy;
  const Vehicle& vehicle = car.setTag("myCar").get<Vehicle>();
  // The plough is only a model. The hits come from the wider trigger added further down.
  addModel(*vehicle.body, "Plough", art::ramPlough(vehicle.size));
  addRamSparks(car);
  Object& health = addHealthBar(kit, 0, ui::kGreen, icons::heart()).object();
  addKillCounter(kit, 1, duel.rivals);

  Object& winPoint = kit.levelRoot.addChild("WinPoint");
  auto& director = winPoint.add<moveup>();
  winPoint.add<DuelReferee>().controls = rig.panel;
  addCrane(director, car);
  director.arrow = addWinnersPointer(car);
  // The lists have their full size however few rivals there are, so the slots this duel does not
  // use stay empty. Slot 0 is the player's car.
  director.car.resize(kAllRivals + 1);
  director.car[0] = car;

  auto& rams = addPloughTrigger(car, 0.25f).add<enemyhealth>();
  rams.object().add<Shunt>();
  rams.winpoint = winPoint;
  rams.barfilling.resize(kAllRivals);
  rams.fire.resize(kAllRivals);
  // One shorter than the other two lists: carOf gives a negative number for a rival that has no
  // place here, and the loop below leaves that one out.
  rams.cars.resize(kAllRivals - 1);
  Route& route = kit.levelRoot.add<Route>();
  // The Duel maps a rival's number to a different slot for each list, so these indices must not be
  // replaced by `number`. A bar and its fire share one slot.
  for (int number = 0; number < duel.rivals; ++number) {
    Object& rival = addRival(duel, number, car, health);
    director.car[duel.heldOf(number)] = rival;
    if (duel.carOf(number) >= 0) rams.cars[duel.carOf(number)] = rival;
    rams.barfilling[duel.barOf(number)] = dressEnemy(rival);
    rams.fire[duel.barOf(number)] =
        art::addFire(rival, {0, 1, 1.2f}, 1.8f).object().setActive(false);
    // Reads the tag that addRival has set, so it must follow that call.
    route.quarryTags.push_back(rival.tag());
  }
}

}  // namespace wf::derby
