// The levels that are played with the ship.
#include "content/art/boats.h"
#include "content/art/effects.h"
#include "content/art/palette.h"
#include "content/art/town.h"
#include "content/sets/sea/missions.h"
#include "content/sets/sea/sea_icons.h"
#include "content/sets/sea/vessels.h"
#include "content/sound/sounds.h"
#include "engine/core/random.h"
#include "engine/motion/animation.h"
#include "engine/render/mesh_renderer.h"
#include "game/missions/course_goals.h"
#include "game/missions/ship_battle.h"
#include "game/missions/ship_guns.h"
#include "game/vehicles/vehicle.h"

namespace wf::sea {
namespace {

// Ties the landings to the launch: addLanding sets this tag and the launch's route looks for it.
constexpr std::string_view kLandingTag = "Landing";
constexpr Vec2 kLighthouseLanding{128, 118};
constexpr std::array kRafts{Vec2(-45, 135), Vec2(15, 196), Vec2(85, 140)};
// Serves both as the radius of the ring drawn on the water and as the reach given to the last leg,
// so the ring shows the distance that counts.
constexpr float kLandingReach = 10;

// Makes 36 points, at headings 0 to 350. 360 is left out because the lane is closed and would
// otherwise hold its first point twice. At radius 16 the points lie about 2.8 apart.
Polyline circleAbout(Vec3 centre, float radius) {
  std::vector<Vec3> points;
  for (float heading = 0; heading < 360; heading += 10) {
    points.push_back(centre + headingVector(heading) * radius);
  }
  return {points, 0, true};
}

/// A beacon large enough for the sea, in a ring on the water that shows how near to come.
Object& addMarker(Object& parent, Vec3 position, float reach) {
  Object& marker = parent.addChild("Marker", position);
  addBeacon(marker, {}, ui::kGold, 1.6f).setLocalScale(2);
  MeshBuilder b;
  // The band widens with the reach, so a large ring still shows from afar: a reach of 10 gives
  // offsets of about 0.47 to either side.
  art::band(b, circleAbout({}, reach), Vec2(-1, 1) * (0.3f + reach / 60), 0.4f,
            withAlpha(ui::kGold, 0.75f));
  marker.add<MeshRenderer>(b.build(), Material{.unlit = true, .translucent = true});
  return marker;
}

// Uses the top speed from the cutter's spec, whatever ship is in play.
void showWay(Object& goal, const Level& row) {
  addRoute(goal, {{laneThrough(row.way), cutterSpec().handling.topSpeed}});
}

// Hangs on the body, so the fire tilts and goes down with a sinking ship. One parent holds the
// flames and the smoke, which lets addRaider switch them off together.
Object& addBlaze(Object& ship) {
  Object& blaze = ship.get<Vehicle>().body->addChild("Blaze");
  for (const Vec3& place : {art::kSteamerForedeck, Vec3(1, 7.4f, 1.5f), Vec3(-1, 5.3f, -8)}) {
    art::addFire(blaze, place, 7);
  }
  art::addSmoke(blaze, {0, 9, 0}, 5, rgb(0x3b3638, 0.5f));
  return blaze;
}

/// Sets off one explosion after another on a wreck.
class Fireworks : public Component {
 public:
  explicit Fireworks(Object& wreck) : wreck_(wreck) {}

  void onStart() override { run(burst()); }

 private:
  Routine burst() {
    // The wait stands in the loop's step, so the first explosion comes at once and the next ones
    // 0.7 seconds apart. The loop has no end of its own.
    for (;; co_await afterSeconds(0.7f)) {
      // The random offset is stretched mostly along the ship's length and raised by 4, then taken
      // through the wreck's own space so that it follows her heading.
      spawn(art::explosion(3), wreck_->toWorld(rng().inSphere() * Vec3(3, 2, 11) + kUp * 4.f));
    }
  }

  Ref<Object> wreck_;
};

/// The wreck goes down before a camera of its own; then the launch has these markers to call at.
void stageCutScene(const Bridge& bridge, Object& wreck, std::string_view caption,
                   const Refs<Object>& markers) {
  // The lowest camera, so it is seen just while the player has none.
  Object& crane = wreck.addChild("WreckView");
  // The camera is a child of the crane, so turning the crane swings it around the wreck. Both hang
  // on the vessel, not on its body, and so do not go down with it.
  crane.add<Animation>().add(
      {.name = "pan", .tracks = {swingTrack("", Channel::kTurn, kUp * -22.f, kUp * 22.f, 24)}});
  crane.addChild("WreckCamera", {-32, 9, 8}).setLocalEuler({7, 104, 0}).add<Camera>().depth = -1;

  Object& film = ui::group(ui::root(), "CutScene").setActive(false);
  film.add<Fireworks>(wreck);
  for (const Vec2& side : {edge::kTop, edge::kBottom}) {
    ui::pinned(film, "Bar", side).add<Image>(nullptr, Vec2(40, 1.9f)).color = ui::kNight;
  }
  ui::label(ui::pinned(film, "Caption", edge::kBottom, {0, 0.48f}), caption, {}, 0.38f, 9);
  bridge.director.ani = film;

  // The small circle only supplies a place and a heading: she starts one unit from where the ship
  // is while the level is being built.
  Object& launch = makeVessel("Launch", launchSpec(), circleAbout(bridge.ship.position(), 1));
  launch.setActive(false).add<DriverSeat>(launch);
  launch.add<AudioSource>(sounds::coin());
  launch.add<Route>().quarryTags = {std::string(kLandingTag)};
  auto& leg = launch.add<LastLeg>();
  leg.ship = bridge.ship;
  leg.markers = markers;
  leg.reach = kLandingReach;
  bridge.director.boatship = launch;
}

// Starts inactive, in the ambush and in the rescue alike. The rescue's counter depends on this
// state.
Object& addLanding(const Bridge& bridge, Vec2 place) {
  return addMarker(bridge.kit.levelRoot, afloat(place), kLandingReach)
      .setTag(kLandingTag)
      .setActive(false);
}

MeshPtr blackFlag() {
  MeshBuilder b;
  b.cylinder({}, kUp * 10.f, 0.16f, art::kDarkWood, 5);
  // The cloth is thinner than the skull and bones, 0.08 against 0.14, so they stand out on both
  // faces.
  b.box({0, 8.6f, -1.9f}, {0.08f, 2.4f, 3.6f}, rgb(0x1d1f26));
  b.ball({0, 8.9f, -1.9f}, {0.14f, 0.55f, 0.55f}, kWhite);
  for (const float tilt : {-25.f, 25.f}) {
    b.at({0, 8.05f, -1.9f}, {tilt, 0, 0})->box({}, {0.14f, 0.16f, 1.8f}, kWhite);
  }
  return b.build();
}

// The flag and the blaze hang on the body and sink with it; the marker hangs on the ship itself.
struct Raider {
  Ref<Object> ship, flag, marker, blaze;
};

Raider addRaider(const Level& row, int index) {
  // Closed, so that the patrol can go round. The second raider starts half a lap on: with a lane
  // of 400, index 1 begins at 200.
  const Polyline round = laneThrough(row.patrol, true);
  Object& ship = makePatrol(kTargetShips.at(index).name, steamerSpec(), round,
                            index * round.length() / 2, row.patrolSpeed);
  ship.setTag(kTargetShips.at(index).tag);
  // She sinks as soon as her CarController is disabled, whatever disabled it, so do not switch it
  // off merely to halt her.
  sinkWhen(ship,
           [engine = Ref<CarController>(ship.get<CarController>())] { return !engine->enabled(); });
  Object& body = *ship.get<Vehicle>().body;
  art::addSmoke(body, art::kSteamerFunnel, 2, rgb(0x55505a, 0.35f));
  return {ship, addModel(body, "Flag", blackFlag(), {0, 3, 6}),
          addBeacon(ship, kUp * 11.f, index == 0 ? ui::kRed : ui::kPurple, 0),
          addBlaze(ship).setActive(false)};
}

void stageAmbush(const Bridge& bridge, const Raider& raider) {
  controlshide& director = bridge.director;
  director.ships = {raider.marker};
  director.fies[1] = raider.blaze;
  // The landing must be in its slot before the next lines use it as the buoy's parent and as the
  // launch's marker. The buoy has an inactive state of its own, apart from the landing's.
  director.arr[1] = addLanding(bridge, kLighthouseLanding);
  director.arr[2] = addModel(*director.arr[1], "Buoy", art::buoy(art::kSaffron)).setActive(false);
  stageCutScene(bridge, *raider.ship, "A hit! Now take the launch to the lighthouse.",
                {director.arr[1]});
}

void stageDuel(const Bridge& bridge, const Level& row, const std::array<Raider, 2>& raiders) {
  // The whole of the gunnery goes at the win, the cannon panel with the bars.
  Object& gunnery = *bridge.rig.panel.findChild("Gunnery");
  Object& corner = ui::pinned(gunnery, "Health", edge::kTopLeft, {2, -0.55f});
  const auto addBar = [&](int line, Color color, ArtPtr icon) -> Image& {
    return ui::bar(corner, "HealthBar", {0, -0.62f * line}, {2.4f, 0.34f}, color, icon);
  };
  const Ref<Image> hull = addBar(0, ui::kGreen, icons::heart());
  corner.add<ui::Refresher>([hull] { hull->setFill(game().playerhealth); });
  // Set before the loop, which copies it into each raider's health.
  bridge.director.playerbar = hull->object().parent();

  for (int line = 1; const Raider& raider : raiders) {
    auto& health = raider.ship->add<shiphealth>();
    health.bar = addBar(line++, raider.marker->get<MapMarker>().color, icons::ship());
    health.playerbar = bridge.director.playerbar;
    health.toop = bridge.director.toopcontrols;
    health.enemybar = gunnery;
    health.controls = bridge.director.controls;
    // Both raiders receive both flags, markers and blazes in the same order, so index 0 means the
    // first raider in either component.
    health.one = raiders[0].flag;
    health.two = raiders[1].flag;
    health.arr = {raiders[0].marker, raiders[1].marker};
    health.fires = {raiders[0].blaze, raiders[1].blaze};

    auto& gunner = raider.ship->addChild("Gun", art::kSteamerForedeck + kUp).add<EnemyGunner>();
    gunner.ship = raider.ship;
    gunner.target = bridge.ship;
    gunner.reloadSeconds = row.reloadSeconds;
    gunner.flash = gunFlash();
    gunner.shell = shellOf([](Object& shell) { shell.add<EnemyShell>(); });
  }
}

}  // namespace

void buildArrival(const Bridge& bridge, const Level& row) {
  // The last point of the way is the goal, so the route ends where the marker stands. The level
  // must be one that radiusOf has an answer for, as the result is dereferenced at once.
  const Vec3 goal = afloat(row.way.back());
  Object& marker =
      addMarker(bridge.kit.levelRoot, goal, *echeckingdistanc::radiusOf(game().i_CurrentLevel));
  showWay(marker, row);
  auto& arrival = marker.add<echeckingdistanc>();
  arrival.player = bridge.ship;
  arrival.ship = {makePatrol("PilotBoat", launchSpec(), circleAbout(goal, 16), 0, 5)};
  arrival.fadeImg = bridge.kit.fade;
}

void buildBattle(const Bridge& bridge, const Level& row) {
  addCannon(bridge);
  // There is no goal marker in a battle, so the route hangs on a child of the ship. The ambush has
  // one raider and the duel two.
  showWay(bridge.ship.addChild("Way"), row);
  if (game().i_CurrentLevel == kAmbushLevel) return stageAmbush(bridge, addRaider(row, 0));
  stageDuel(bridge, row, {addRaider(row, 0), addRaider(row, 1)});
}

void buildRescue(const Bridge& bridge, const Level& row) {
  const Vec3 place = afloat(row.way.back());
  // The lane of two points is there only to place her and turn her to the right; she gets no
  // driver.
  Object& liner =
      makeVessel("Liner", steamerSpec().painted(rgb(0xf2f4f0)), {{place, place + kRight}});
  addBlaze(liner);
  // She founders once the player's ship is no longer active.
  sinkWhen(liner, [ship = Ref<Object>(bridge.ship)] { return !ship->active(); });

  Object& approach = bridge.kit.levelRoot.addChild("Approach");
  // The ring takes its radius from the Rendezvous component, so what is drawn agrees with what it
  // holds.
  const float reach = liner.add<Rendezvous>().reach;
  showWay(addMarker(approach, place, reach), row);
  bridge.director.ships = {approach};

  Refs<Object> rafts;
  for (const Vec2& raft : kRafts) {
    rafts.push_back(addLanding(bridge, raft));
    // Only the raft's model bobs; the marker and its ring stay level.
    bob(addModel(*rafts.back(), "Raft", art::lifeRaft()).setLocalScale(1.3f), 0.25f, 6);
  }
  // The rafts take the last places of the array, leaving the earlier ones untouched, so it needs
  // room for all of them.
  std::ranges::copy(rafts, bridge.director.arr.end() - rafts.count());
  stageCutScene(bridge, liner, "She is going down! Pick up the three life rafts.", rafts);

  Object& corner = ui::pinned(bridge.rig.panel, "Saved", edge::kTopLeft, {1.25f, -0.58f});
  corner.add<ui::Refresher>(
      [rafts, tally = Ref<Text>(ui::counter(corner, "Rafts", lifebuoyIcon(), {}, 1.7f))] {
        const auto saved = std::ranges::count(rafts, false, &Object::active);
        // A raft counts as saved when inactive, and before the launch sets out they all are, which
        // would read 3/3. The counter therefore shows only while cars is 1.
        tally->object().parent()->setActive(game().cars == 1);
        tally->setText(fmt::format("{}/{}", saved, rafts.size()));
      });
}

}  // namespace wf::sea
