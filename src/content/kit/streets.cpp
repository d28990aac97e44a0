/*
 * Turns plain data about a town into scene objects: roads with their paint, kerbs and lamps, rows
 * of buildings, cones and barriers. For each road, addRoads makes a RoadPainter, which finds where
 * a line along the road is clear of the other roads and paints only those stretches. Buildings and
 * barriers go through addObstacle, which takes their box from the mesh. Roads and buildings also
 * gather flat shapes in a second mesh, handed to the map once at the end.
 */
#include "content/kit/streets.h"

#include "content/art/town.h"
#include "content/kit/driving_rig.h"
#include "engine/core/random.h"
#include "engine/physics/physics.h"
#include "engine/render/mesh_renderer.h"

namespace wf {
namespace {

constexpr Color kKerb = rgb(0xe6e2d8), kMapRoad = rgb(0x39404d), kMapBuilding = rgb(0xd9c7a3);
constexpr float kKerbWidth = 0.3f, kLineWidth = 0.16f, kDash = 2.5f;

/// One road among the others that cross it.
struct RoadPainter {
  bool onAnother(Vec3 point, float margin) const {
    return std::ranges::any_of(roads, [&](const Road& other) {
      // Roads are told apart by address, so `road` must be an element of `roads`: a copy would
      // count as crossing itself all along.
      if (&other == &road) return false;
      const Polyline& line = other.line;
      // The search runs 1 past both ends, so a point beyond the end of an open road comes out
      // below 0 or above its length, and is not on it.
      const float along = line.nearest(point, -1, line.length() + 1);
      return (line.closed() || (along >= 0 && along <= line.length())) &&
             glm::distance(line.at(along), point) < other.width / 2 + margin;
    });
  }

  /// The stretches over which a line that far to the right keeps off the other roads.
  std::vector<Vec2> clearStretches(float right, float margin) const {
    // Only the samples are compared, so an overlap shorter than this can fall between two of them
    // and go unseen.
    constexpr float kStride = 2;
    const auto clear = [&](float at) { return !onAnother(road.line.beside(at, right), margin); };
    const float length = road.line.length();
    std::vector<Vec2> stretches;
    bool wasClear = clear(0);
    if (wasClear) stretches.push_back({0, length});
    for (float at = 0; at < length; at += kStride) {
      float low = at, high = std::min(at + kStride, length);
      if (clear(high) == wasClear) continue;
      // `low` keeps the old state and `high` the new one. At most seven halvings bring a stride of
      // 2 below 0.02.
      while (high - low > 0.02f) {
        const float middle = (low + high) / 2;
        (clear(middle) == wasClear ? low : high) = middle;
      }
      wasClear = !wasClear;
      // Both ends are taken from the clear side of the change. A road of 80 that starts and ends
      // on the middle of roads 10 wide, with a margin of 1, gets one stretch from about 6 to 74.
      if (wasClear) {
        stretches.push_back({high, length});
      } else {
        stretches.back().y = low;
      }
    }
    return stretches;
  }

  void paintCentreLine() {
    for (const Vec2& stretch : clearStretches(0, 1)) {
      // Dashes start every 6 and are painted whole or not at all: in a stretch from 6 to 74 the
      // last starts at 66, as one at 72 would end at 74.5.
      for (float at = stretch.x; at + kDash < stretch.y; at += 2.4f * kDash) {
        art::band(b, road.line, {-kLineWidth / 2, kLineWidth / 2}, art::kMarkingLevel,
                  art::kRoadPaint, at, at + kDash);
      }
    }
  }

  void paintSide(float side) {
    const float edge = road.width / 2;
    for (const Vec2& stretch : clearStretches(side * edge, 0.01f)) {
      const auto strip = [&](float inner, float outer, float lift, Color color) {
        // On the left the strip is mirrored with the lower offset still first: 4.55 to 4.7 becomes
        // -4.7 to -4.55.
        const Vec2 offsets = side > 0 ? Vec2(inner, outer) : Vec2(-outer, -inner);
        art::band(b, road.line, offsets, lift, color, stretch.x, stretch.y);
      };
      if (road.marked) strip(edge - 0.45f, edge - 0.3f, art::kMarkingLevel, rgb(0xf2cf5b));
      if (road.pavement > 0) {
        strip(edge, edge + road.pavement, art::kAsphaltLevel, shade(kKerb, 0.65f));  // Its face.
        strip(edge, edge + kKerbWidth, art::kKerbHeight, kKerb);
        strip(edge + kKerbWidth, edge + road.pavement, art::kKerbHeight - 0.02f, art::kPaving);
      }
      if (road.lampSpacing > 0) addLamps(stretch, side);
    }
  }

  void addLamps(Vec2 stretch, float side) {
    // Staggers the two sides: at a spacing of 20, lamps stand 5, 25, 45 into a stretch on the
    // right and 15, 35, 55 on the left. The spacing must be above 0 for the loop to end, which
    // paintSide checks.
    const float first = stretch.x + road.lampSpacing * (side > 0 ? 0.25f : 0.75f);
    for (float at = first; at < stretch.y - 2; at += road.lampSpacing) {
      const float heading = headingOf(road.line.directionAt(at)) - side * 90;
      Object& lamp = addModel(parent, "Lamp", art::lampPost(),
                              road.line.beside(at, side * (road.width / 2 + 1)), {0, heading, 0});
      lamp.get<MeshRenderer>().casting = Casting::kStatic;
      lamp.add<CapsuleCollider>(0.15f, 2, kUp * 0.8f);
    }
  }

  Object& parent;
  const std::vector<Road>& roads;
  const Road& road;
  MeshBuilder b;
};

}  // namespace

void addRoads(Object& parent, const std::vector<Road>& roads) {
  MeshBuilder map;
  for (const Road& road : roads) {
    RoadPainter painter{parent, roads, road};
    const Vec2 sides(-road.width / 2, road.width / 2);
    art::band(painter.b, road.line, sides, art::kAsphaltLevel, road.surface);
    art::band(map, road.line, sides, 0, kMapRoad);
    if (road.marked) painter.paintCentreLine();
    for (const float side : {-1.f, 1.f}) painter.paintSide(side);
    addModel(parent, "Road", painter.b.build()).get<MeshRenderer>().casting = Casting::kNone;
  }
  addToMap(parent, map.build());
}

Object& addObstacle(Object& parent, std::string_view name, MeshPtr mesh, Vec3 position,
                    float heading) {
  Object& obstacle = addModel(parent, name, mesh, position, {0, heading, 0});
  obstacle.get<MeshRenderer>().casting = Casting::kStatic;
  obstacle.add<BoxCollider>(mesh->bounds.size(), mesh->bounds.centre());
  return obstacle;
}

void addTerrace(Object& parent, Vec3 from, Vec3 to, std::uint32_t seed, int mostFloors) {
  constexpr float kUsualWidth = 12, kAlley = 0.7f;
  Random random(seed);
  const Polyline front({from, to});
  // Rounds down and shares out the rest: a front of 80 gets 6 buildings, each 13.33 wide with its
  // alley. A short front still gets one.
  const int count = std::max(1, static_cast<int>(front.length() / kUsualWidth));
  const float width = front.length() / count, heading = headingOf(to - from) + 90;
  MeshBuilder map;
  int style = random.integer(0, 7);
  for (int i = 0; i < count; ++i) {
    // Depth, floors and style step are drawn in this order from one generator, so another draw in
    // between changes the rest of the row for the same seed.
    const Vec2 footprint(width - kAlley, random.between(9, 12));
    const int floors = random.integer(2, mostFloors + 1);
    style += random.integer(1, 4);
    // Half the depth to the left of the line, which puts the front on the line itself.
    const Vec3 place = front.beside((i + 0.5f) * width, -footprint.y / 2);
    Object& building = addObstacle(parent, "Building", art::townBuilding(footprint, floors, style),
                                   place, heading);
    auto& walls = building.get<BoxCollider>();  // Vehicles pass under the awning.
    walls.size = {footprint.x, walls.size.y, footprint.y};
    walls.centre.z = 0;
    // The cloth only blocks the view: drawn on its own, it fades while it hides the car.
    const Bounds awning = art::shopAwning(footprint);
    // Needs the footprint and style that the building was made with, or the cloth would not match
    // it.
    Object& cloth = addModel(building, "Awning", art::shopAwningModel(footprint, style));
    cloth.get<MeshRenderer>().casting = Casting::kStatic;
    cloth.add<BoxCollider>(awning.size(), awning.centre()).sightOnly = true;
    map.at(place, {0, heading, 0})->patch(kUp, footprint, kMapBuilding);
  }
  addToMap(parent, map.build());
}

void addCones(Object& parent, Vec3 from, Vec3 to, int count) {
  for (int i = 0; i < count; ++i) {
    // Five cones stand at 0, 0.25, 0.5, 0.75 and 1 of the way; a single one stands in the middle,
    // which also avoids dividing by zero.
    const Vec3 place = glm::mix(from, to, count > 1 ? i / (count - 1.f) : 0.5f);
    Object& cone = addModel(parent, "Cone", art::trafficCone(), place);
    cone.add<BoxCollider>(Vec3(0.4f, 0.76f, 0.4f), kUp * 0.38f);
    auto& body = cone.add<RigidBody>(6);
    // Below the middle of the box, at 0.38, which makes the cone harder to tip.
    body.centreOfMass = kUp * 0.25f;
    body.angularDrag = 1;
  }
}

void addBarriers(Object& parent, Vec3 from, Vec3 to) {
  const float length = glm::distance(from, to);
  // Rounds to the nearest whole number, then stretches or squeezes each barrier to fill the run:
  // one of 10.4 barrier lengths gets 10, each with a pitch of 1.04 lengths.
  const int count = std::max(1, static_cast<int>(std::lround(length / art::kBarrierSize.x)));
  const float pitch = length / count;
  MeshBuilder b;
  for (int i = 0; i < count; ++i) {
    b.at({(i + 0.5f) * pitch, 0, 0}, {}, {(pitch - 0.08f) / art::kBarrierSize.x, 1, 1})
        ->append(art::roadBarrier());
  }
  // The mesh runs along +x from its origin, hence the quarter turn. One box spans it all, so the
  // 0.08 gaps between barriers are only seen, never felt.
  addObstacle(parent, "Barrier", b.build(), from, headingOf(to - from) - 90);
}

}  // namespace wf
