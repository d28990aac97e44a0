/*
 * Builds the scene of a race track from its line and its land. Road, barriers, crowd and houses
 * are placed by a distance along the line and an offset to its side, while surroundingsOf supplies
 * the models and colours. The ground has to stay flat near the line, because addRoad and
 * addBarrier do not ask the terrain for its height. Stalls and houses claim their plots with
 * keepClear, so buildCircuit adds them before it strews trees, undergrowth, animals and woods.
 */
#include "content/art/animals.h"
#include "content/art/buildings.h"
#include "content/art/fairground.h"
#include "content/art/nature.h"
#include "content/art/people.h"
#include "content/art/props.h"
#include "content/art/scenery.h"
#include "content/art/town.h"
#include "content/kit/driving_rig.h"
#include "content/sets/race/tracks.h"
#include "engine/physics/collider.h"

namespace wf::race {
namespace {

using art::Land;

constexpr float kBarrierPiece = 3.5f, kBarrierHeight = 0.55f, kWallHeight = 1.8f;
constexpr float kWallThickness = 2;
constexpr float kGantryHeight = 6.2f;

/// What stands around the track of a land.
struct Surroundings {
  Color road, barrier;
  std::vector<MeshPtr> trees, woods, undergrowth, houses, animals;
  // Null where the land has none; buildCircuit then puts up a windmill.
  MeshPtr landmark;
};

Surroundings surroundingsOf(Land land) {
  using namespace art;
  if (land == Land::kDesert) {
    return {
        rgb(0x9c7358),
        kTeal,
        {palm(0), palm(1), cactus(0), palm(2), cactus(1)},
        {cliff(land, {16, 9, 13}), rock(land), cactus(2), rock(land, 1), palm(3)},
        {rock(land), grassTuft(kStraw), clayPot(), grassTuft(kStraw)},
        {adobeHouse(0), pavilion(), minaret(), adobeHouse(1), domedHall(), archway(), obelisk()},
        {camel()},
        pyramid()};
  }
  if (land == Land::kSnow) {
    return {rgb(0x7c84a3),
            kAzure,
            {pine(0, true), pine(1, true), pine(2, true)},
            {distantPine(true)},
            {rock(land), stump(), rock(land, 1)},
            {logCabin(0), logCabin(1), chapel(), logCabin(2), stoneTower(true), ridgeTent()},
            {deer(), snowman()},
            cliff(land, {44, 22, 36})};
  }
  // What a land other than desert or snow gets.
  return {rgb(0x6f737d),
          kScarlet,
          {fruitTree(0), broadleafTree(0), fruitTree(1, kSaffron), poplar()},
          {distantTree(0), distantTree(1, kMoss)},
          {flowers(kWhite), bush(), flowers(kSaffron), sunflower(), hayBale()},
          {cottage(0), barn(), silo(), cottage(1), haystack(), townHouse(0)},
          {cow(), sheep(), sheep()},
          nullptr};
}

/// How far a place lies from a line, judged by a point every few paces.
std::function<float(Vec2)> distanceFrom(const Polyline& line) {
  std::vector<Vec2> points;
  for (float along = 0; along < line.length(); along += 7) {
    points.emplace_back(line.at(along).x, line.at(along).z);
  }
  // Holds its own copy of the points, so it can outlive the line. The answer may be too large but
  // not too small: beside a straight, a place 10 away and midway between two points reads as the
  // root of 10² + 3.5², about 10.6. Squares are compared, and the root is taken once.
  return [points](Vec2 place) {
    float least = std::numeric_limits<float>::max();
    for (const Vec2& point : points)
      least = std::min(least, glm::dot(place - point, place - point));
    return std::sqrt(least);
  };
}

void addRoad(Object& root, const Polyline& line, Color surface) {
  MeshBuilder b, map;
  art::band(b, line, Vec2(-1, 1) * (kHalfWidth + 0.4f), art::kAsphaltLevel, surface);
  for (const float side : {-1.f, 1.f}) {
    art::band(b, line, side * (kHalfWidth - 0.6f) + Vec2(-0.08f, 0.08f), art::kMarkingLevel,
              art::kRoadPaint);
  }
  // Dashes of 2.5 with gaps of 3.5: from 5 to 7.5, from 11 to 13.5 and so on. The loop stops early
  // enough for the last dash to end at least 3.5 before the finish.
  for (float along = 5; along < line.length() - 6; along += 6) {
    art::band(b, line, {-0.08f, 0.08f}, art::kMarkingLevel, art::kRoadPaint, along, along + 2.5f);
  }
  addModel(root, "Road", b.build()).get<MeshRenderer>().casting = Casting::kNone;
  art::band(map, line, {-kHalfWidth, kHalfWidth}, 1, art::kAsphalt);
  addToMap(root, map.build());
}

void addBarrier(Object& root, const Polyline& line, float right, Color stripe) {
  // Kept even, so that the two colours still alternate where a closed line meets its start. A
  // length of 600 gives 600 / 3.5 / 2 = 85.7, so 170 pieces of about 3.53 each.
  const int pieces = static_cast<int>(line.length() / kBarrierPiece / 2) * 2;
  const auto post = [&](int index) { return line.beside(index * line.length() / pieces, right); };
  Object& barrier = root.addChild("Barrier");
  MeshBuilder b;
  for (int piece = 0; piece < pieces; ++piece) {
    const Vec3 from = post(piece), to = post(piece + 1), middle = kUp * kBarrierHeight / 2.f;
    b.beam(from + middle, to + middle, {0.3f, kBarrierHeight}, piece % 2 ? art::kCloth : stripe);
    // Thick and higher than it looks, or a fast bicycle would climb it.
    const Vec3 size(kWallThickness, kWallHeight + 1, glm::distance(from, to));
    // The wall reaches from 1 below the ground to 1.8 above it. Its inner face lies 0.15 inside
    // the line, flush with the beam that is 0.3 thick, and the rest extends outward, to the side
    // that the sign of `right` gives.
    const Vec3 centre(std::copysign(kWallThickness / 2 - 0.15f, right), (kWallHeight - 1) / 2, 0);
    Object& wall = barrier.addChild("Wall", (from + to) / 2.f);
    wall.setLocalEuler({0, headingOf(to - from), 0}).add<BoxCollider>(size, centre).friction = 1.2f;
  }
  barrier.add<MeshRenderer>(b.build()).casting = Casting::kStatic;
}

/// Chequered overhead and on the road.
MeshPtr gantry(Color color) {
  constexpr float kSide = kHalfWidth / 8;
  MeshBuilder b;
  b.mirrored([&] {
    b.block({kHalfWidth + 0.7f, 0, 0}, {1, kGantryHeight + 1.2f, 1}, color, {0.7f, 0.7f});
    b.ball({kHalfWidth + 0.7f, kGantryHeight + 1.6f, 0}, 0.5f, art::kBrass, 1);
  });
  b.box({0, kGantryHeight, 0}, {2 * kHalfWidth + 1, 2 * kSide + 0.35f, 0.3f}, color);
  const MeshPtr squares = art::chequers({2 * kHalfWidth, 2 * kSide}, kSide);
  // The board's faces are at 0.15, so 0.2 holds the squares just clear of them, front and back.
  for (const float z : {-0.2f, 0.2f}) b.at({0, kGantryHeight, z})->append(squares);
  // Laid flat, 0.01 above the road markings so that the two do not flicker.
  b.at(kUp * (art::kMarkingLevel + 0.01f), {90, 0, 0})->append(squares);
  return b.build();
}

void addCrowd(Object& root, art::Scenery& scenery, const Polyline& line, Land land) {
  constexpr int kFans = 12;
  for (int fan = 0; fan < kFans; ++fan) {
    const float side = fan % 2 ? 1 : -1, along = 2.1f * fan - 9;
    const Vec3 place = line.beside(along, side * (kHalfWidth + scenery.random.between(1.6f, 2.6f)));
    // Each fan looks at the road 4 back from where it stands, towards whoever is coming.
    const float heading = headingOf(line.at(along - 4) - place);
    const art::Pose cheering{{"armL", {0, 0, fan % 3 ? -150.f : -10.f}}, {"armR", {0, 0, 150}}};
    const float beat = scenery.random.between(0.45f, 0.8f);
    addModel(root, "Fan", art::figureMesh(art::outfitOf(land, fan), cheering), place,
             {0, heading, 0})
        .add<Animation>()
        .add({.name = "jump", .tracks = {swingTrack("", Channel::kMove, {}, kUp * 0.25f, beat)}});
  }
  for (int stall = 0; stall < 4; ++stall) {
    const float side = stall % 2 ? 1 : -1, along = 9.f * stall - 6;
    const Vec3 place = line.beside(along, side * (kHalfWidth + 6));
    scenery.place(art::marketStall(art::kDyes[stall]), place, headingOf(line.at(along) - place));
    scenery.keepClear({place.x, place.z}, 6);
  }
}

/// Banners, pennants and houses that face the road.
void lineTheRoad(art::Scenery& scenery, const Polyline& line, const Surroundings& around) {
  const MeshPtr pennants = art::bunting(2 * kHalfWidth + 2);
  // Starts 30 along and stops 20 short of the end: on a line of 200 the banners stand at 30, 75,
  // 120 and 165. The house, 18 further on, thus still falls before the finish.
  for (int index = 0; 30 + 45.f * index < line.length() - 20; ++index) {
    const float along = 30 + 45.f * index, heading = headingOf(line.directionAt(along));
    for (const float side : {-1.f, 1.f}) {
      scenery.place(art::banner(art::cycled(art::kDyes, index)),
                    line.beside(along, side * (kHalfWidth + 1)), heading, 1.4f);
    }
    if (index % 2) scenery.place(pennants, line.at(along) + kUp * 6.1f, heading);

    const Vec3 plot = line.beside(along + 18, (index % 3 ? 1 : -1) * 17);
    scenery.place(art::cycled(around.houses, index), plot, headingOf(line.at(along + 18) - plot));
    scenery.keepClear({plot.x, plot.z}, 8.5f);
  }
}

}  // namespace

void buildCircuit(Object& root, const Track& track) {
  const Polyline line = track.line();
  const Surroundings around = surroundingsOf(track.land);
  const auto offRoad = distanceFrom(line);
  art::Terrain terrain(track.land);
  terrain.cell = 7;
  terrain.cellsOut = 22;
  // Flat up to 24 from the road, then low hills that are full grown at 50, and higher ones that go
  // on rising until 190. The houses stand 17 out, so they are on the flat.
  terrain.height = [offRoad](Vec2 place) {
    const float away = offRoad(place);
    return glm::smoothstep(24.f, 50.f, away) * (3 + 4 * art::swell(place, 40)) +
           glm::smoothstep(50.f, 190.f, away) * (12 + 14 * art::swell(place, 95));
  };
  art::Scenery scenery(root, terrain);
  addRoad(root, line, around.road);
  for (const float side : {-1.f, 1.f}) addBarrier(root, line, side * kHalfWidth, around.barrier);
  scenery.place(gantry(around.barrier), line.at(0), headingOf(line.directionAt(0)));
  addCrowd(root, scenery, line, track.land);
  lineTheRoad(scenery, line, around);

  // 175 straight on from the start, so that it stands before the riders as they set off.
  const Vec3 ahead = line.at(0) + line.directionAt(0) * 175.f;
  if (around.landmark) {
    scenery.place(around.landmark, ahead - kUp * 3.f, 30);
  } else {
    art::addWindmill(root, scenery.onGround(ahead * Vec3(0.66f, 1, 1)), -90).setLocalScale(1.7f);
  }
  // `near` and `far` bound the distance from the road. The woods begin at 28, where the trees end,
  // while undergrowth and animals mingle with the trees closer in.
  const auto strew = [&](const std::vector<MeshPtr>& models, int count, float near, float far) {
    scenery.scatter({.models = models, .count = count, .outer = 125 + far, .allowed = [&](Vec2 it) {
                       return offRoad(it) > near && offRoad(it) < far;
                     }});
  };
  strew(around.trees, 110, 10, 28);
  strew(around.undergrowth, 130, 7.5f, 16);
  strew(around.animals, 16, 9, 20);
  strew(around.woods, 190, 28, 90);
  scenery.skyline(track.land, 330);
  scenery.finish();
}

}  // namespace wf::race
