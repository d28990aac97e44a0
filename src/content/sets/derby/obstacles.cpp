/*
 * Builds the obstacles of a stunt course, each public function adding one piece to the Track in
 * the Site. A piece goes from begin to end: it lays road, draws fixed shapes into the track's
 * mesh, hangs what moves or harms on the piece's own object, and closes with the way through it as
 * points of x and z. Six pieces hand their obstacle to slalom, which puts it on alternate halves
 * of the road, while the other three lay out ground of their own. The car must already carry its
 * damager, because springs writes to it.
 */
#include "content/art/effects.h"
#include "content/art/fairground.h"
#include "content/art/people.h"
#include "content/art/props.h"
#include "content/art/town.h"
#include "content/kit/stadium.h"
#include "content/kit/wreckage.h"
#include "content/sets/derby/stunts.h"
#include "engine/motion/car_driver.h"
#include "engine/physics/physics.h"
#include "game/combat/endings.h"
#include "game/combat/hazards.h"
#include "game/combat/stunt_course.h"
#include "game/scenery/tween_loops.h"
#include "game/vehicles/vehicle.h"

namespace wf::derby {
namespace {

constexpr float kHalfLane = kDeckWidth / 4;  ///< The middle of either half of the road.
// The ways of both yards end this far beyond the yard, where the road laid here ends, so that the
// next piece joins on.
constexpr float kYardExit = 10;
constexpr Color kSteel = rgb(0xc9d1db);

/// Road on which `put` blocks one half and then the other. It is given a frame on that half.
void slalom(Site& site, std::string_view advice, int stations,
            const std::function<void(Object& station, int number)>& put) {
  // Stations stand at 26, 50 and 74. The way passes each one 4 off the middle of the road, and
  // holds that line from 4.5 before it to 4.5 after it.
  constexpr float kFirst = 26, kPitch = 24, kPassing = 4.5f, kBerth = 4;
  Track& track = site.track;
  Object& piece = track.begin("Slalom");
  track.checkpoint(advice, art::kScarlet);
  // Leaves 18 of road after the last station, whatever their number: three stations give 92 with
  // the last at 74, two give 68 with the last at 50.
  const float length = kFirst + kPitch * (stations - 0.25f);
  track.deck(0, length);
  std::vector<Vec2> way{{0, 6}};
  for (int number = 0; number < stations; ++number) {
    // Even stations block the half where x is positive and odd ones the other. The way takes the
    // opposite sign, so station 0 is passed at x = -4.
    const float side = number % 2 ? -1 : 1, z = kFirst + kPitch * number;
    put(piece.addChild("Station", {side * kHalfLane, 0, z}), number);
    way.insert(way.end(), {{-side * kBerth, z - kPassing}, {-side * kBerth, z + kPassing}});
  }
  // Brings the way back to the middle 3 before the end, so that it enters the next piece straight.
  way.insert(way.end(), {{0, length - 3}, {0, length}});
  track.end(way, 11);
}

/// A wide place, with road before and after it.
void layYard(Track& track, float from, float to, float width) {
  // The three stretches share their ends, so there is no gap at either side of the yard.
  track.deck(0, from);
  track.plaza(from, to, width);
  track.deck(to, to + kYardExit);
}

/// A yellow and black mat that warns of what is on it.
void addWarningMat(Object& station, Vec2 size) {
  // Seven stripes fill the width, and as the odd ones are dark, both outer edges are yellow. The
  // mat lies 0.04 above the road so that the two surfaces do not flicker through each other.
  MeshBuilder b;
  for (int stripe = 0; stripe < 7; ++stripe) {
    b.patch({(stripe - 3) * size.x / 7, 0.04f, 0}, {size.x / 7, size.y},
            stripe % 2 ? art::kIron : art::kSaffron);
  }
  // It lies flat on the road, so a shadow would add nothing.
  addModel(station, "Mat", b.build()).get<MeshRenderer>().casting = Casting::kNone;
}

// A solid thing that is moved by animation: the body is kinematic, so it pushes the car without
// being pushed itself. Its box is taken from the bounds of the mesh, so a change of shape carries
// over to the collider. The tag tells the car what it has run into.
Object& addMover(Object& parent, std::string_view name, std::string_view tag, const MeshPtr& mesh,
                 Vec3 at) {
  Object& mover = addModel(parent, name, mesh, at).setTag(tag);
  mover.add<BoxCollider>(mesh->bounds.size(), mesh->bounds.centre());
  mover.add<RigidBody>().setKinematic(true);
  return mover;
}

// Swings evenly about the rest position, so a reach of 27 degrees covers 54 from end to end.
void swing(Object& object, Channel channel, Vec3 reach, float period) {
  object.add<Animation>().add(
      {.name = "swing", .tracks = {swingTrack("", channel, -reach, reach, period)}});
}

// The lane must already be in world coordinates, since the car drives outside the piece. All cars
// of a roundabout share the one bar.
void addTrafficCar(Site& site, const Polyline& lane, float along, int number, Object& bar) {
  constexpr float kSpeed = 8;
  Object& car = site.kit.levelRoot.addChild("Traffic", lane.at(along));
  fitVehicle(car.setEuler({0, headingOf(lane.directionAt(along)), 0}), enemyCar(number));
  // Starts at the lane's speed, so the car neither has to pull away from rest nor loses its place
  // between the others.
  car.get<RigidBody>().velocity = car.forward() * kSpeed;
  car.add<CarDriver>().course = {.line = lane, .speed = kSpeed};
  car.add<MapMarker>(ui::kRed);
  // The trigger is 0.3 larger than the car, 0.15 on each side, so it is touched although the solid
  // bodies keep the cars apart.
  auto& crash = addZone(car, "", {}, car.get<Vehicle>().size + 0.3f).add<PlayerHealth>();
  crash.aicar = car;
  crash.bar = bar;
}

}  // namespace

void bumpers(Site& site) {
  // Five stacks, 1.3 apart, are merged into one wall, which all stations share and which gets a
  // single box.
  MeshBuilder b;
  for (int stack = -2; stack <= 2; ++stack) {
    b.at({1.3f * stack, 0, 0}, {}, {1, 1.4f, 1})
        ->append(art::tyreStack(stack % 2 ? art::kCloth : art::kAzure));
  }
  slalom(site, "Weave through!", 3, [wall = b.build()](Object& station, int) {
    addMover(station, "Bumper", "force", wall, {});
  });
}

void hammers(Site& site) {
  // The head's middle hangs 8.6 - 7.2 = 1.4 above the road at the lowest point, and its rims of
  // radius 1.1 clear the road by 0.3. At 27 degrees it is about 3.3 to the side and 2.2 up.
  constexpr float kPivot = 8.6f, kArm = 7.2f;
  MeshBuilder head, arm;
  head.cylinder({-1.2f, 0, 0}, {1.2f, 0, 0}, 1, art::kScarlet, 10);
  head.mirrored([&] { head.cylinder({1.1f, 0, 0}, {1.45f, 0, 0}, 1.1f, kSteel, 10); });
  arm.cylinder({}, kUp * -kArm, 0.18f, art::kIron, 6);
  slalom(site, "Mind your head!", 3, [&](Object& station, int number) {
    addWarningMat(station, {6.4f, 2.6f});
    MeshBuilder& frame = site.track.model;
    // `over` shifts what is drawn into the track for as long as it lives, so it must stay a named
    // variable. It takes only the station's z, because the frame spans the whole road while the
    // hammer hangs over one half.
    const auto over = frame.at(kForward * station.localPosition().z);
    frame.mirrored([&] { frame.block({7.7f, -1, 0}, {0.7f, kPivot + 1, 0.7f}, art::kSaffron); });
    frame.box(kUp * kPivot, {16.2f, 0.7f, 0.7f}, art::kSaffron);
    Object& pendulum = addModel(station, "Pendulum", arm.build(), kUp * kPivot);
    // Periods of 2.2, 2.5 and 2.8 keep the hammers from swinging in step.
    swing(pendulum, Channel::kTurn, {0, 0, 27}, 2.2f + 0.3f * number);
    // A child of the arm, so it swings along. Only the head has a collider, and the arm passes
    // through the car.
    addMover(pendulum, "Hammer", "Head", head.build(), kUp * -kArm);
  });
}

void rollers(Site& site) {
  // The drum covers 2 * 4 = 8 units, and at radius 1 that is a turn of 8 radians, about 458
  // degrees. Both tracks use the same period, so it rolls without sliding.
  constexpr float kRadius = 1, kTravel = 4;
  MeshBuilder b;
  b.cylinder({-2.9f, 0, 0}, {2.9f, 0, 0}, kRadius, striped(art::kPlum, art::kCloth), 10);
  b.cylinder({-3.1f, 0, 0}, {3.1f, 0, 0}, 0.3f, art::kIron);
  slalom(site, "Dodge the rollers!", 3, [drum = b.build()](Object& station, int number) {
    const float period = 2.6f + 0.4f * number;
    Object& roller = addMover(station, "Roller", "down", drum, kUp * kRadius);
    roller.add<Animation>().add(
        {.name = "roll",
         .tracks = {swingTrack("", Channel::kMove, kForward * -kTravel, kForward * kTravel, period),
                    swingTrack("", Channel::kTurn, {}, kRight * glm::degrees(2 * kTravel / kRadius),
                               period)}});
  });
}

void spikes(Site& site) {
  MeshBuilder b;
  for (int spike = 0; spike < 18; ++spike) {
    // Six across and three deep: the remainder gives x from -2.5 to 2.5, and the whole-number
    // division gives z of -1, 0 and 1.
    const Vec3 foot{spike % 6 - 2.5f, 0, spike / 6 - 1};
    b.cone(foot, foot + kUp * 0.9f, 0.28f, kSteel, 5);
  }
  slalom(site, "Spikes ahead!", 3, [bed = b.build()](Object& station, int) {
    addWarningMat(station, {6.4f, 3.4f});
    addModel(station, "Spikes", bed);
    // The spikes are only a model, and this trigger is what the car meets. It reaches 0.3 beyond
    // the outermost spikes' middles.
    addZone(station, "up", {}, {5.6f, 1, 2.6f});
  });
}

void firePits(Site& site) {
  MeshBuilder b;
  b.block({}, {6.2f, 0.1f, 3.2f}, art::kGloom);
  b.patch(kUp * 0.13f, {5.6f, 2.6f}, glowing(rgb(0xff6a1f)));
  slalom(site, "Keep out of the fire!", 3, [pit = b.build()](Object& station, int) {
    addModel(station, "Pit", pit);
    for (const float x : {-1.9f, 0.f, 1.9f}) art::addFire(station, {x, 0.1f, 0}, 2.6f);
    // Ends 0.1 inside the glowing patch on each side, so touching its very edge does not count.
    addZone(station, "fire", {}, {5.4f, 2, 2.4f});
  });
}

void springs(Site& site) {
  constexpr std::array kRestingHeights{-9.33f, -9.26f};  // Where `damager` lets them sink back to.
  MeshBuilder b;
  b.cylinder({}, kUp * 0.12f, 2.4f, art::kScarlet, 14);
  b.cylinder({}, kUp * 0.15f, 1.5f, art::kCloth, 14);
  b.cylinder({}, kUp * 0.18f, 0.7f, art::kScarlet, 14);
  for (int coil = 1; coil <= 4; ++coil) b.torus(kUp * (-0.4f * coil), 1.1f, 0.12f, kSteel, 10, 4);
  // Two stations and no more, because there are two resting heights and two spring slots in the
  // damager. A second piece of this kind in a course would take those slots over.
  slalom(site, "Spring traps!", 2, [&, pad = b.build()](Object& station, int number) {
    addWarningMat(station, {6.4f, 5.6f});
    // The parent is raised by as much as the pad is lowered, 9.33 for the first, so the pad lies
    // level with the road while its local height is the one `damager` works with.
    const Vec3 rest = kUp * kRestingHeights[number];
    damager& wear = site.car.get<damager>();
    (number == 0 ? wear.line : wear.line1) =
        addModel(station.addChild("Spring", -rest), "Pad", pad, rest);
    addZone(station, "jump", {}, {3.6f, 1, 3});
  });
}

void guardedYard(Site& site) {
  constexpr float kFrom = 12, kTo = 58, kWidth = 28, kMiddle = (kFrom + kTo) / 2;
  Track& track = site.track;
  Object& piece = track.begin("GuardedYard");
  track.checkpoint("Don't let him catch you!", art::kPlum);
  layYard(track, kFrom, kTo, kWidth);
  // Marks the guard's place, at z = 35 in the middle of the yard.
  track.model.disc({0, 0.04f, kMiddle}, 5, art::kScarlet, 16);

  Object& guard =
      piece.addChild("Guard", {0, 0, kMiddle}).setLocalEuler({0, 180, 0}).setLocalScale(2.4f);
  art::addFigure(guard, {.garment = art::Garment::kDungarees,
                         .top = art::kScarlet,
                         .bottom = art::kIron,
                         .hat = art::Hat::kHelmet,
                         .hair = art::Hair::kBearded});
  MeshBuilder mallet;
  mallet.cylinder({}, kForward * 0.7f, 0.03f, art::kWood, 5);
  mallet.bevelledBox(kForward * 0.7f, {0.24f, 0.4f, 0.24f}, 0.04f, kSteel);
  // The hand belongs to the figure, so the figure has to be added first.
  addModel(*guard.findChild("handR"), "Mallet", mallet.build());
  guard.add<CapsuleCollider>(0.45f, 2.4f, kUp * 0.6f);
  guard.add<RigidBody>().setKinematic(true);
  auto& attacker = guard.add<attack>();
  attacker.Target = site.car;
  // The zone covers the yard from 12 to 58 over its full width and is what links the car's
  // presence to this guard.
  addZone(piece, "", {0, 0, kMiddle}, {kWidth, 3, kTo - kFrom}).add<GuardedYard>().guard = attacker;
  // Passes the guard at x = 9 between z = 29 and z = 41, well inside the yard's edge at 14.
  track.end({{0, kFrom}, {9, kMiddle - 6}, {9, kMiddle + 6}, {0, kTo}, {0, kTo + kYardExit}}, 12);
}

void roundabout(Site& site) {
  constexpr float kFrom = 12, kSide = 50, kTo = kFrom + kSide, kMiddle = kFrom + kSide / 2;
  constexpr float kIsland = 7;
  constexpr int kCarsInLane = 3;
  Track& track = site.track;
  Object& piece = track.begin("Roundabout");
  track.checkpoint("Watch the traffic!", art::kTeal);
  layYard(track, kFrom, kTo, kSide);
  const Vec3 centre = kForward * kMiddle;
  track.model.cylinder(centre, centre + kUp * 0.7f, kIsland, topped(art::kCloth, art::kLeaf), 18);
  track.model.at(centre + kUp * 0.7f, {}, 1.7f)->append(art::fountain());
  // Three radii high, so that there is a straight wall between the round ends instead of a dome
  // that a car could ride up.
  piece.addChild("Island", centre).add<CapsuleCollider>(kIsland, 3 * kIsland);

  Object& bar = addHealthBar(site.kit, 1, ui::kRed, icons::heart()).object();
  int number = 0;
  for (const float radius : {11.5f, 17.5f}) {
    std::vector<Vec3> ring;
    // The headings fall by 15 a step, so at positive x the traffic runs forwards, as the way past
    // it at x = 22 does.
    for (int step = 0; step < 24; ++step) ring.push_back(centre + roundAbout(-15.f * step, radius));
    art::band(track.model, Polyline(ring, 0, true), {2.9f, 3.1f}, art::kMarkingLevel,
              art::kRoadPaint);
    // The lane's paint is drawn into the piece and needs local points, whereas the cars need world
    // ones. Painting therefore has to come before this conversion.
    for (Vec3& point : ring) point = piece.toWorld(point);
    const Polyline lane(ring, 0, true);
    for (int car = 0; car < kCarsInLane; ++car) {
      // A third of the lane apart, so the gaps between the cars are equal. The number runs on over
      // both lanes, from 0 to 5.
      addTrafficCar(site, lane, lane.length() * car / kCarsInLane, number++, bar);
    }
  }
  track.end(
      {{0, kFrom + 2.5f}, {22, kFrom + 5}, {22, kTo - 5}, {0, kTo - 2.5f}, {0, kTo + kYardExit}},
      9);
}

void lorryCrossing(Site& site) {
  // The road stops at 32 and goes on at 40, with the lorries' slab between. The sheds stand at x =
  // -66 and 66, one and a half spacings out.
  constexpr float kLane = 36, kRoadWidth = 8, kSpacing = 44, kEnd = 56, kShed = 1.5f * kSpacing;
  Track& track = site.track;
  Object& piece = track.begin("LorryCrossing");
  track.checkpoint("Lorries crossing!", art::kClay);
  track.deck(0, kLane - kRoadWidth / 2);
  track.deck(kLane + kRoadWidth / 2, kEnd);
  track.slab(kForward * kLane, {2 * kShed, kRoadWidth});
  addWarningMat(piece.addChild("StopLine", kForward * (kLane - 6)), {kDeckWidth - 1, 1.2f});
  track.model.mirrored([&] {
    track.model.block({kShed, -kDeckHeight, kLane}, {14, kDeckHeight + 5.5f, 11},
                      topped(art::kPlaster, art::kClay));
    // The dark doorway lies on the face of the shed, 7 in from its middle, because the shed is 14
    // wide.
    track.model.box({kShed - 7, 2, kLane}, {0.2f, 4, 6}, art::kGloom);
    track.model.block({kShed / 2, -kDeckHeight, kLane}, {1.4f, kDeckHeight - 0.5f, 5}, art::kCloth);
  });

  // Three alike, each of which jumps back to where the one behind it was: an endless line.
  Object& convoy = piece.addChild("Convoy", kForward * kLane);
  // Moves the whole row by one spacing and then starts over. The lorries begin at -66, -22 and 22
  // and end at -22, 22 and 66, so the ones that appear and vanish do so inside the sheds. Another
  // spacing needs sheds that match it.
  convoy.add<TweenLoop>(moveTo, spin(kAxisX, kSpacing, 11));
  MeshBuilder b;
  b.append(art::parked(art::truckChassis(art::kSaffron)));
  b.block({0, art::kTruckDeck, -1.1f}, {2.4f, 2.2f, 4.4f}, art::kAzure);
  for (int lorry = 0; lorry < 3; ++lorry) {
    addMover(convoy, "Lorry", "TrafficCar", b.build(), kRight * (lorry * kSpacing - kShed))
        .setLocalEuler({0, 90, 0});
  }
  track.end({{0, kEnd}}, 10);
}

}  // namespace wf::derby
