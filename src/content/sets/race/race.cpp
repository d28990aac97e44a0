/*
 * Builds a whole race from one row of the track table: the circuit with its drums and stopwatches,
 * the player, the rivals and the judge that ranks them. Nearly everything is placed by a distance
 * along the middle line of the lap and an offset to its right, so one Polyline is handed from
 * builder to builder. buildGameplay fixes the order: the circuit comes first, then the player, and
 * the judge gets its track before the rivals enter. The displays hold Refs to the judge and to the
 * pickup taker and read them again at each refresh.
 */
#include "content/sets/race/race.h"

#include "content/art/bicycle.h"
#include "content/art/effects.h"
#include "content/kit/fleet.h"
#include "content/kit/ring_course.h"
#include "content/kit/streets.h"
#include "content/sets/race/tracks.h"
#include "content/sound/sounds.h"
#include "engine/motion/car_driver.h"
#include "engine/physics/physics.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "game/level/level_table.h"
#include "game/missions/course_goals.h"
#include "game/scenery/frame_movers.h"
#include "game/vehicles/bike_riders.h"
#include "game/vehicles/vehicle.h"

namespace wf::race {
namespace {

// Used both to lay out the rings and to tell the judge how many there are, so the two counts
// agree.
constexpr int kRings = arrrows::kLastTarget;
constexpr float kGridSpacing = 2.2f;
constexpr float kRunUp = 22;  ///< From where a rider is put back to the first drum.
/// A rider goes on straightening for about this far, so a waypoint needs as much straight road.
constexpr float kShortestLeg = 22;

// Rows count back from 2.5 before the line: row 0 stands at -2.5 and row 5 at -13.5. The result is
// negative, so it needs a closed lap that can be measured backwards from its start.
float gridPlace(int row) { return -2.5f - kGridSpacing * row; }

Object& placeOn(Object& object, const Polyline& line, float along, float right = 0) {
  return object.setPosition(line.beside(along, right))
      .setEuler({0, headingOf(line.directionAt(along)), 0});
}

Object& mount(Object& rider, Color color, Color jersey, int variant) {
  VehicleSpec design = bicycleSpec().painted(color);
  design.handling.cornering = 14;
  art::Outfit outfit = art::townOutfit(variant);
  outfit.garment = art::Garment::kShirt;
  outfit.top = jersey;
  outfit.bottom = rgb(0x2b2f3a);
  outfit.hat = art::Hat::kCap;
  outfit.trim = color;
  art::addCyclist(*fitVehicle(rider, design).get<Vehicle>().body, outfit);
  // The tracks are level, and a brush with the barrier should cost speed rather than the race.
  RigidBody& body = rider.get<RigidBody>();
  // Only the turn about the upright axis is left to physics: a knock can swing a bicycle round but
  // not tip it over.
  body.freezeRotation = {true, false, true};
  body.angularDrag = 3;
  return rider;
}

/// The player's bicycle, under a parent in whose space the reset's pose lies before the drums.
Object& makePlayer(const Track& row, const Polyline& line) {
  // The spot where a reset puts the rider: with drums at 125 it lies 103 round the lap.
  Object& origin = placeOn(makeObject("ResetOrigin"), line, row.drums - kRunUp, kFreeLane);
  // A child at the fixed local pose of resetpos has to end up at that spot. With kEuler undone
  // here, the parent's rotation times kEuler gives the road's heading again. This comes before the
  // position, because toWorld below already needs the new rotation.
  origin.setRotation(origin.rotation() * glm::inverse(fromEuler(resetpos::kEuler)));
  // Moves the origin back by the turned kPosition, so that toWorld(kPosition) gives the chosen
  // spot.
  origin.setPosition(origin.toWorld(-resetpos::kPosition));

  // placeOn sets a world pose, so the player starts on the grid although its parent stands near
  // the drums.
  Object& player = placeOn(origin.addChild("Player"), line, gridPlace(5), kFreeLane);
  mount(player, art::kScarlet, ui::kGold, 0).add<resetpos>().cars = player;
  return player;
}

void addDrums(Object& root, const Polyline& line, float from) {
  MeshBuilder b;
  // Colour goes by the middle of each strip. The one from 0.4 to 0.75 has its middle at 0.575 and
  // turns white; the strips beside it, at 0.2 and 0.95, stay orange.
  b.lathe(
      {}, {{0, 0}, {0.42f, 0}, {0.42f, 0.4f}, {0.42f, 0.75f}, {0.42f, 1.15f}, {0, 1.15f}},
      [](Vec3 centre, Vec3) { return std::abs(centre.y - 0.57f) < 0.1f ? kWhite : rgb(0xff6a1a); },
      10);
  const MeshPtr drum = b.build();
  constexpr float kVerge = kHalfWidth - 0.6f;
  // Pairs are distance past `from` and offset to the right. Single drums in the middle alternate
  // with pairs at the verges, 7 apart, so a rider has to weave. The lanes at -1.7, 1.6 and 3.5
  // either side all miss the drums by more than a drum's radius of 0.42.
  for (const Vec2& at : {Vec2(0, -0.1f),
                         {7, -kVerge},
                         {7, kVerge},
                         {14, -0.1f},
                         {21, -kVerge},
                         {21, kVerge},
                         {28, -0.1f}}) {
    addObstacle(root, "Drum", drum, line.beside(from + at.x, at.y)).setTag("drmp");
  }
}

MeshPtr stopwatch() {
  MeshBuilder b;
  b.cylinder({0, 0, -0.12f}, {0, 0, 0.12f}, 0.62f, glowing(ui::kGreen, 0.5f), 14);
  b.cylinder({0, 0, -0.14f}, {0, 0, 0.14f}, 0.48f, glowing(kWhite, 0.7f), 14);
  b.box({0, 0.17f, 0}, {0.08f, 0.42f, 0.32f}, art::kIron);
  b.box({0.12f, 0, 0}, {0.3f, 0.08f, 0.32f}, art::kScarlet);
  b.lathe({}, {{0.08f, 0.6f}, {0.08f, 0.74f}, {0.17f, 0.74f}, {0.17f, 0.85f}, {0, 0.85f}},
          art::kBrass);
  return b.build();
}

void addTimePickups(Object& root, const DrivingRig& rig, const Polyline& line, Object& player) {
  auto& taker = player.add<timerincrease>();
  taker.sound = root.addChild("PickupSound").add<AudioSource>(sounds::beep()).object();
  const MeshPtr model = stopwatch();
  // As a share of the lap, and to the right of the middle.
  for (const Vec2& at : {Vec2(0.12f, kFreeLane), {0.42f, -2.6f}, {0.76f, 0.8f}}) {
    // The count is read before the pickup joins the list, so the names run t1, t2, t3.
    Object& pickup = root.addChild(fmt::format("t{}", taker.timers.count() + 1),
                                   line.beside(at.x * line.length(), at.y) + kUp * 1.2f);
    pickup.setTag("timer1").add<SphereCollider>(1.1f).trigger = true;
    pickup.add<MapMarker>(ui::kGreen);
    addModel(pickup, "Stopwatch", model).add<Spinner>(Vec3(0, 140, 0));
    taker.timers.push_back(pickup);
  }

  Text& note = ui::label(ui::pinned(rig.panel, "Bonus", edge::kTop, {0, -1.3f}), "", {}, 0.55f);
  note.color = ui::kGreen;
  // `clock` starts at the largest float, which makes the first gain hugely negative; otherwise the
  // starting time could pass for a bonus.
  root.add<ui::Refresher>([note = Ref<Text>(note), taker = Ref<timerincrease>(taker),
                           clock = std::numeric_limits<float>::max(), left = 0.f]() mutable {
    const float gain = game().timer - std::exchange(clock, game().timer);
    // A pickup is recognised by its jump in the timer. The clock also runs during that frame, so a
    // gain within one second of the bonus counts, and the note then shows for 1.5 seconds.
    left = std::abs(gain - taker->bonus()) < 1 ? 1.5f : left - gameTime().delta;
    note->setText(left > 0 ? fmt::format("+{:.0f} s", taker->bonus()) : "");
  });
}

collider_to_create_finish_line& addFinish(Object& root, const Polyline& line) {
  placeOn(root.addChild("finish0"), line, 14);
  const Emitter fountain{.shape = SpeckShape::kFlake,
                         .burst = 160,
                         .rate = 110,
                         .life = {2, 3},
                         .speed = {6, 14},
                         .size = {0.16f, 0.3f},
                         .spread = 30,
                         .area = {kHalfWidth, 0, 9},
                         .gravity = 4,
                         .drag = 2,
                         .colors = {art::kDyes.begin(), art::kDyes.end()}};
  placeOn(root.addChild("FXinish"), line, 14)
      .addChild("Confetti")
      .add<ParticleSystem>(std::vector{fountain})
      .setEnabled(false);

  Object& finish = placeOn(root.addChild("FinishLine"), line, 0);
  // The box is raised by half its height, so it reaches from the road to 4 above it, and it spans
  // the full 11 between the barriers.
  finish.add<BoxCollider>(Vec3(2 * kHalfWidth, 4, 0.5f), kUp * 2.f).trigger = true;
  return finish.add<collider_to_create_finish_line>();
}

// Puts a waypoint at the start of each long enough leg, turned along it, in the order of the lap.
// Shorter pieces are passed over, so the number of waypoints differs from the number of points.
void publishWaypoints(Object& root, const Polyline& line) {
  auto& course = root.add<AIpts>();
  course.distanceFindFromPoint = 2 * kHalfWidth;
  const std::vector<Vec3>& points = line.points();
  for (std::size_t i = 1; i < points.size(); ++i) {
    const Vec3 leg = points[i] - points[i - 1];
    if (glm::length(leg) < kShortestLeg) continue;
    course.AI_points_give.push_back(
        root.addChild("Waypoint", points[i - 1]).setLocalEuler({0, headingOf(leg), 0}));
  }
}

// Expects judge.track to be set and the player to be entered already, as it appends to the
// entrants. A rival's speed is the track's pace times its share: at pace 12, a share of 0.88 gives
// 10.56.
void enterRivals(RaceJudge& judge, const Track& row, Object& rings) {
  for (int index = 0; const Rival& rival : kRivals) {
    const float start = gridPlace(index++);
    Object& rider = placeOn(makeObject("Rival"), judge.track, start, rival.lane);
    // `index` has already been raised, so rivals get outfits 1 to 7 and the player keeps 0 alone.
    // The first rival is therefore odd and takes bikeAI1, and the two kinds alternate down the
    // grid.
    mount(rider, rival.color, rival.color, index).add<CarDriver>().course = {row.line(rival.lane)};
    if (index % 2) {
      rider.add<bikeAI1>();
    } else {
      rider.add<bikeAIv2>();
    }
    rider.add<RivalRider>();
    rider.add<MapMarker>(rival.color);
    ignoreContacts(rider, rings);  // A ring would count anybody.
    judge.entrants.push_back({rider, std::string(rival.name), start, row.pace * rival.share});
  }
}

void addStandings(const DrivingRig& rig, RaceJudge& judge) {
  // One name for each of the seven rivals and the player. A longer grid needs more names here, or
  // at() below throws for whoever comes last.
  static constexpr std::array kPlaces{"1st", "2nd", "3rd", "4th", "5th", "6th", "7th", "8th"};
  Object& corner = ui::pinned(rig.panel, "Standing", edge::kTopLeft, {1.25f, -1.28f});
  const Ref<Text> lap = ui::counter(corner, "Lap", icons::flag(), {}, 1.9f);
  const Ref<Text> place = ui::label(corner, "", {1.75f, 0.38f}, 0.8f);
  corner.add<ui::Refresher>([lap, place, judge = Ref<RaceJudge>(judge)] {
    lap->setText(fmt::format("{}/{}", judge->lap(), judge->laps));
    place->setText(kPlaces.at(judge->place() - 1));
    place->color = judge->place() == 1 ? ui::kGold : kWhite;
  });
}

RingCourse ringsOf(const Track& row, const Polyline& line) {
  RingCourse plan{.course = {row.line(kFreeLane), bicycleSpec().handling.topSpeed},
                  .radius = kHalfWidth + 0.3f};
  for (int ring = 1; ring <= kRings; ++ring) {
    // Spreads the rings over the whole race, not over one lap, and leaves a gap before the first
    // and after the last. With 2 laps, ring 1 stands at 2 / (kRings + 1) of a lap. Later distances
    // exceed one lap, so the line has to wrap them.
    const float along = ring * row.laps * line.length() / (kRings + 1);
    plan.rings.push_back({line.at(along), headingOf(line.directionAt(along))});
  }
  return plan;
}

}  // namespace

void buildGameplay() {
  const Track& row = track(game().i_CurrentLevel);
  const GameplayKit kit = buildGameplayKit(
      {.title = std::string(row.name),
       .goal = fmt::format("Be first across the line after {} laps. Stopwatches add time; oil "
                           "drums send you back.",
                           row.laps),
       .howToPlay = kHowToDrive,
       .levelOver = "Another rider crossed the line first.",
       .levelOverIcon = icons::flag()});
  const art::Palette& palette = art::paletteOf(row.land);
  const DrivingRig rig = buildDrivingRig(kit, {.mapGround = shade(palette.ground, 0.85f)});
  rig.camera.zoom = 0.85f;
  // Every environment gets the same sky, so the land decides it whichever one is chosen.
  kit.controller.skyboxes.assign(kEnvironments, palette.sky);

  const Polyline line = row.line();
  Object& circuit = makeObject("Circuit");
  buildCircuit(circuit, row);
  addDrums(circuit, line, row.drums);
  publishWaypoints(circuit, line);
  Object& player = startIn(kit, makePlayer(row, line));
  addTimePickups(circuit, rig, line, player);
  Object& home = addRingCourse(kit.levelRoot, rig, player, ringsOf(row, line));
  addBeacon(home.setPosition(line.at(0)), kUp * 5.f, ui::kGold, 0);

  auto& judge = circuit.add<RaceJudge>();
  // enterRivals places its riders on this copy, so it must be set before that call.
  judge.track = line;
  judge.laps = row.laps;
  judge.rings = kRings;
  judge.line = addFinish(circuit, line);
  // Assigning replaces the whole list, so this has to come before the rivals are appended.
  judge.entrants = {{player, playerName()}};
  enterRivals(judge, row, kit.levelRoot);
  addStandings(rig, judge);
}

}  // namespace wf::race
