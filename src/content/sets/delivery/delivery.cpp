/*
 * Assembles one delivery level from its table row. buildGameplay sets up the interface and the
 * driving rig, builds the valley, then lets Builder place bike, cart, fuel and goals before the
 * traffic joins. Builder lays the route leg by leg: from_ and heading_ hold where the last way
 * ended, so goals must be added in the order in which they are ridden to. Call scenes and later
 * goals start inactive and go to collectfruits by index.
 */
#include "content/sets/delivery/delivery.h"

#include "content/art/carriers.h"
#include "content/kit/fleet.h"
#include "content/kit/town_kit.h"
#include "content/sets/delivery/cart.h"
#include "content/sets/delivery/stop_scenes.h"
#include "engine/motion/car_driver.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/world.h"
#include "game/level/briefing.h"
#include "game/level/level_table.h"
#include "game/missions/cart_coupling.h"
#include "game/missions/drop_off.h"
#include "game/missions/fruit_delivery.h"
#include "game/scenery/frame_movers.h"
#include "game/vehicles/fuel.h"
#include "game/vehicles/vehicle.h"

namespace wf::delivery {
namespace {

constexpr float kCornerRadius = 10, kCruisingSpeed = 17, kStopRadius = 3.2f;
constexpr Color kOrderInk = rgb(0x35577d);

constexpr const char* kHowToPlay =
    "Follow the blue trail. Ride through a red can to fill up.\n"
    "Keys: arrows or WASD ride, Shift brakes, Enter couples.";

const VehicleSpec kQuad{
    .model = art::quadBike,
    .paint = art::kAzure,
    .mass = 480,
    .handling = {.topSpeed = 20, .acceleration = 9.5f, .braking = 16, .lock = 30, .cornering = 12},
    .grip = 2.4f,
    .enginePitch = 1.45f};

/// Builds one level, leg by leg.
class Builder {
 public:
  Builder(const GameplayKit& kit, const DrivingRig& rig, const Level& row)
      : kit_(kit), rig_(rig), row_(row), from_(row.start), heading_(row.heading) {}

  // The tank comes before the early return, so a level without calls has one too. A cart to be
  // fetched must get its goal before the calls do, because the way to the first call then starts
  // beside it.
  void build() {
    rig_.camera.towed = {cart_};
    addTank();
    if (row_.calls.empty()) return addCouplingByButton();
    Object& badge = addStopCounter();
    Object& firstGoal = kit_.levelRoot.addChild("Calls");
    if (row_.fetchesCart) addCouplingByContact(firstGoal, badge);
    addCalls(firstGoal);
  }

 private:
  /// Its parent is placed so that the coupling pose lies just ahead of the loose cart.
  Object& makeBike() {
    // With the bike here its hook meets the cart's eye, as both point along the coupling heading.
    // Taking kCouplingPlace off gives the parent's place, so that local position lands on this
    // point.
    const Vec3 coupled =
        kCartShed + headingVector(joint::kCouplingHeading) * (art::kCartEye.z - art::kQuadHook.z);
    Object& bike = makeObject("Farm", coupled - joint::kCouplingPlace).addChild("QuadBike");
    fitVehicle(bike.setPosition(row_.start).setEuler({0, row_.heading, 0}), kQuad);
    const art::Outfit farmer{.garment = art::Garment::kDungarees,
                             .top = art::kSaffron,
                             .bottom = art::kDarkWood,
                             .hat = art::Hat::kStraw};
    addModel(*bike.get<Vehicle>().body, "Rider", art::figureMesh(farmer, art::seatedPose()),
             art::kQuadRider);
    return startIn(kit_, bike);
  }

  /// Controls for a component that shrinks the whole panel away, or switches it off.
  Refs<Object> panelAt(int entry) const {
    Refs<Object> controls;
    controls.assign(7, spare_);
    controls[entry] = rig_.panel;
    return controls;
  }

  /// The next goal, with the way to it from the last.
  Object& addGoal(Object& parent, std::string_view tag, Vec3 place, float radius) {
    // from_ and heading_ are read here and moved on below, so the way must be worked out before
    // they change.
    const Polyline way(wayThrough(roads(), from_, heading_, place), kCornerRadius);
    Object& goal = addCallingPoint(parent, "Goal", tag, place, radius);
    markWay(goal, {.line = way, .speed = kCruisingSpeed, .stop = row_.calls.empty()});
    from_ = place;
    heading_ = headingOf(way.directionAt(way.length()));
    return goal;
  }

  /// The bike halts as it touches a goal, so the goal lies where that leaves the cart at the door.
  Vec3 pastTheDoor(Vec3 kerb) const {
    const std::vector<Vec3> way = wayThrough(roads(), from_, heading_, kerb);
    // The last two points of the way give the direction of arrival. Riding east to a kerb at x =
    // 30 puts the goal 3.2 + 3 = 6.2 further on, at x = 36.2, and its near edge at x = 33. from_
    // stays as it is, so addGoal starts from the same place.
    return kerb + directionOf(kerb - way[way.size() - 2]) * (kStopRadius + 3);
  }

  // Switches the towed cart off as well, so that the two are not both in view. It hitches itself
  // when it is switched on again.
  Object& addLooseCart() const {
    cart_.setActive(false);
    return makeLooseCart(kCartShed, joint::kCouplingHeading, row_.fruit, row_.crates);
  }

  void addCouplingByButton() {
    addGoal(kit_.levelRoot, "Joint", kByTheCart, 5);
    auto& coupling = bike_.add<joint>();
    coupling.jointbtn = addActionButton(rig_.panel, "Couple", {bike_, "joing"});
    coupling.cart = addLooseCart();
    coupling.cart1 = cart_;
    coupling.quadbike = bike_;
    addViewpoint(cart_, {5, 2.6f, 5}, {0, 1, 1.5f}, 2);
    kit_.controller.object().add<controloff>().controls = panelAt(0);
  }

  // Holds the deliveries back until the cart is coupled: the parent of the first call's goal is
  // switched off and the stop counter shrunk to nothing. addCalls fills that same parent
  // afterwards.
  void addCouplingByContact(Object& firstGoal, Object& badge) {
    auto& coupling = bike_.add<jointed>();
    coupling.player = bike_;
    coupling.coll = addGoal(kit_.levelRoot, "joint", kByTheCart, 4);
    coupling.plane = addLooseCart();
    coupling.plan1 = cart_;
    coupling.map = rig_.map;
    coupling.mapioc = firstGoal.setActive(false);
    coupling.cam1 = coupling.indicate = makeObject("Unused");
    Text& errand = ui::counter(kit_.counters, "FetchCart", icons::crate(), {0.55f, -0.7f}, 2.6f);
    errand.setText("Get the cart");
    coupling.brake = errand.object().parent();
    coupling.brake1 = badge.setLocalScale(0);
  }

  /// Made large, because the coupling shows it at 0.8.
  Object& addStopCounter() const {
    Object& badge = ui::group(kit_.counters, "Badge", {0.1f, -0.7f}).setLocalScale(0.8f);
    // 0.8 x 1.25 = 1, so the counter has its plain size both when the badge starts at 0.8 and when
    // the coupling brings it back.
    Text& stops = ui::counter(ui::group(badge, "Enlarged").setLocalScale(1.25f), "Stops",
                              icons::flag(), {}, 1.7f);
    badge.add<ui::Refresher>([&stops, total = row_.calls.size()] {
      stops.setText(fmt::format("{}/{}", game().arrowcount + game().gamewin, total));
    });
    return badge;
  }

  void addCalls(Object& firstGoal) {
    auto& delivery = bike_.add<collectfruits>();
    delivery.cart = cart_;
    delivery.controls = panelAt(2);
    delivery.controls[4] = tank_;  // No tank runs dry while the bike is held at a stop.
    delivery.points.assign(collectfruits::kPoints, spare_);
    Ref<Object> holder = firstGoal;
    int aboard = row_.crates;
    const std::span<const DeliveryStop> stops = deliveryStopsOf(game().i_CurrentLevel);
    for (std::size_t i = 0; i < stops.size(); ++i) {
      const Call& call = row_.calls.at(i);
      addGoal(*holder, "Point", pastTheDoor(call.address.kerb), kStopRadius);
      // exchange passes on the load on arrival and keeps the load on leaving for the next call.
      // With 8 crates and calls of 4 and 0, the scenes get 8 to 4, then 4 to 0.
      delivery.points[stops[i].scene] =
          makeCallScene(call, std::exchange(aboard, call.crates), row_.fruit, cart_);
      // A stop that shows nothing afterwards ends the route. Otherwise the next goal gets an
      // inactive parent, filed under the first index that this stop shows, so it stays hidden
      // until then.
      if (stops[i].shown.empty()) break;
      holder = delivery.points[stops[i].shown.front()] = makeObject("NextCall").setActive(false);
    }
  }

  void addTank() {
    auto& tank = tank_.add<fuel>();
    tank.speed = row_.thirst;
    tank.controls = panelAt(4);
    Image& bar =
        ui::bar(kit_.counters, "Fuel", {0.75f, 0}, {2.2f, 0.4f}, ui::kGreen, icons::fuel());
    bar.object().add<ui::Refresher>([&bar] {
      bar.color = bar.fill() > 0.5f ? ui::kGreen : bar.fill() > 0.25f ? ui::kOrange : ui::kRed;
    });
    tank.filling = bar.object();

    auto& refuel = bike_.add<Fuelanimation>();
    refuel.fuelani = makeRefuelScene(bike_);
    refuel.fuelbar = tank.filling;
    refuel.controls = panelAt(2);
    const MeshPtr can = fuelCan();
    for (const FillingStation& station : kFillingStations) {
      Object& pickup = makeObject("FuelCan", station.can).setTag("fuel");
      // A trigger, so the bike rides through the can instead of hitting it.
      pickup.add<SphereCollider>(0.75f, kUp * 0.7f).trigger = true;
      MeshBuilder dot;
      dot.disc(station.can + kUp * 25.f, 6, kWhite);
      dot.disc(station.can + kUp * 26.f, 4.5f, ui::kRed);
      addToMap(pickup, dot.build());
      // Size and spin belong to the child, so the pickup's collider is unaffected.
      addModel(pickup, "Model", can, kUp * 0.4f).setLocalScale(1.7f).add<Spinner>(Vec3(0, 120, 0));
    }
  }

  // Members are initialised in this order, whatever the constructor lists: makeBike needs kit_ and
  // row_, and makeTowedCart needs bike_, so the cart must stay below it.
  const GameplayKit& kit_;
  const DrivingRig& rig_;
  const Level& row_;
  Vec3 from_;
  float heading_;
  Object& spare_ = makeObject("Spare");  ///< For the entries that this scene has no use for.
  Object& tank_ = kit_.levelRoot.addChild("Tank");
  Object& bike_ = makeBike();
  Object& cart_ = makeTowedCart(bike_, row_.fruit, row_.crates);
};

void addTraffic(Object& parent, int count) {
  const Polyline lane = ringLane();
  for (int i = 0; i < count; ++i) {
    // Spreads the cars evenly round the lane: four start at 0.075, 0.325, 0.575 and 0.825 of its
    // length. With a count of zero the loop never gets to the division.
    const float at = lane.length() * (i + 0.3f) / count;
    Object& car =
        parent.addChild("Traffic", lane.at(at)).setEuler({0, headingOf(lane.directionAt(at)), 0});
    fitVehicle(car, playerCar(i).painted(art::cycled(art::kDyes, i + 1))).add<CarDriver>().course =
        {lane, 9};
  }
}

/// The order as the customer wrote it, typed out under the goal.
void addOrderNote(const GameplayKit& kit) {
  Object& note = ui::well(kit.briefingRows, {}, {7, 1.2f}).object();
  Text& order = ui::paragraph(note, "", {}, {6.7f, 1}, 0.3f);
  order.color = kOrderInk;
  note.add<BookReadingScript>().storywrite = order;
}

}  // namespace

void buildGameplay() {
  const int number = game().i_CurrentLevel;
  const GameplayKit kit = buildGameplayKit({.goal = std::string(level(number).goal),
                                            .howToPlay = kHowToPlay,
                                            .hasRows = true,
                                            .gameOver = "Out of fuel! Continue with a full tank?",
                                            .gameOverIcon = icons::fuel()});
  addOrderNote(kit);
  kit.controller.object().add<ProgressReset>();
  // The test for five comes first. Levels 5 and 10 get a snow sky, 3, 6 and 9 a desert one and the
  // rest the farm's; the ground is the farm's throughout.
  const art::Land light = number % 5 == 0   ? art::Land::kSnow
                          : number % 3 == 0 ? art::Land::kDesert
                                            : art::Land::kFarm;
  kit.controller.skyboxes.assign(kEnvironments, art::paletteOf(light).sky);
  const DrivingRig rig = buildDrivingRig(kit, {.layoutSwitch = false, .mapReach = 70});
  rig.camera.zoom = 1.35f;  // The cart has to fit in too.

  const std::vector<Call>& calls = level(number).calls;
  // Compared by name, since the two shops share kerb, bearing and colour. The sign then agrees
  // with the order.
  const bool market = std::ranges::any_of(
      calls, [](const Call& call) { return call.address.name == kSuperMarket.name; });
  buildValley(makeObject("Valley"), market ? kSuperMarket : kSuperStore);
  Builder(kit, rig, level(number)).build();
  addTraffic(kit.levelRoot, level(number).traffic);
}

}  // namespace wf::delivery
