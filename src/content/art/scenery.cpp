/*
 * Collects models and ground patches that never move into one MeshBuilder per chunk, which
 * `finish` turns into renderers. `scatter` and `skyline` go through `place`, while `path` and
 * `clearing` go through `drape`. Heights are read from `ground` at the moment of each call, so it
 * has to be set first. Paths and clearings also record circles that `scatter` avoids, so they must
 * be laid before the strewing that should respect them.
 */
#include "content/art/scenery.h"

#include "content/art/nature.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"

namespace wf::art {
namespace {

constexpr float kChunkSize = 24;
/// Beyond this distance from the origin things are sparse, and chunks are wider.
constexpr float kNearField = 96;
constexpr float kDrapeStep = 1.2f;
constexpr float kFadingStrides = 2.5f;  ///< How many widths of a path it takes to fade in.
// Bounds the work in `scatter` when most places are refused: 10 models get at most 80 tries, and
// fewer than 10 may end up standing.
constexpr int kTriesPerModel = 8;

// In a Vec2 place, y holds the world's z.
Vec3 level(Vec2 place) { return {place.x, 0, place.y}; }

Vec2 onCircle(float degrees) {
  const Vec3 direction = headingVector(degrees);
  return {direction.x, direction.z};
}

/// Points about kDrapeStep apart on a smooth curve through `places`.
std::vector<Vec2> curveThrough(const std::vector<Vec2>& places) {
  const int last = static_cast<int>(places.size()) - 1;
  // `at` throws if there are no places. A single one gives a curve of one point.
  std::vector<Vec2> curve{places.at(0)};
  for (int i = 0; i < last; ++i) {
    const Vec2 from = places[i], to = places[i + 1];
    // The control points of a cubic Bézier, each a sixth of the way between the neighbours on
    // either side. The ends use themselves as the missing neighbour. For x = 0, 6, 12 the first
    // piece has its controls at 1 and 4.
    const Vec2 leave = from + (to - places[std::max(i - 1, 0)]) / 6.f;
    const Vec2 arrive = to - (places[std::min(i + 2, last)] - from) / 6.f;
    // A distance of 3 gives 3 steps. Two equal places give none, so no point is doubled and `path`
    // can normalize the difference between neighbours.
    const float steps = std::ceil(glm::distance(from, to) / kDrapeStep);
    for (float step = 1; step <= steps; ++step) {
      const float t = step / steps, s = 1 - t;
      curve.push_back(s * s * (s * from + 3 * t * leave) + t * t * (3 * s * arrive + t * to));
    }
  }
  return curve;
}

}  // namespace

Scenery::Scenery(Object& parent, std::uint32_t seed)
    : random(seed), root_(parent.addChild("Scenery")) {}

Scenery::Scenery(Object& parent, const Terrain& terrain, std::uint32_t seed)
    : Scenery(parent, seed) {
  terrain.addTo(parent);
  // The terrain is captured by copy, so `ground` does not depend on the argument's lifetime.
  ground = [terrain](Vec2 place) { return terrain.surfaceAt(place); };
}

MeshBuilder& Scenery::chunkAt(Vec3 position) {
  const int width = std::max(std::abs(position.x), std::abs(position.z)) < kNearField ? 1 : 3;
  // Floor, not a cast, puts -5 into cell -1 instead of sharing cell 0 with +5.
  const glm::ivec3 cell = glm::floor(position / (kChunkSize * width));
  // The width is part of the key because cells of both sizes can have the same numbers: x = 30
  // near the origin and x = 100 are both in cell 1. A missing builder is created here.
  return chunks_[{width, cell.x, cell.z}];
}

void Scenery::place(const MeshPtr& model, Vec3 position, float heading, float scale, Solid solid) {
  position = onGround(position);
  // Trunk and sight models are drawn by addCollider as objects of their own. Merged here too, they
  // would be drawn twice and could not fade.
  if (solid != Solid::kTrunk && solid != Solid::kSight)
    chunkAt(position).at(position, {0, heading, 0}, scale)->append(model);
  if (solid != Solid::kNo) addCollider(model, position, heading, scale, solid);
}

void Scenery::addCollider(const MeshPtr& model, Vec3 position, float heading, float scale,
                          Solid solid) {
  Object& object = root_->addChild(solid == Solid::kSight ? "Sight" : "Solid", position);
  // The scale is on the object, so the collider sizes below are in the model's own units.
  object.setLocalEuler({0, heading, 0}).setLocalScale(scale);
  if (solid != Solid::kSight) object.setTag(solidTag);
  const Bounds& bounds = model->bounds;
  if (solid == Solid::kBox) {
    object.add<BoxCollider>(bounds.size(), bounds.centre());
  } else if (solid == Solid::kTrunk || solid == Solid::kSight) {
    if (solid == Solid::kTrunk) {
      // The post is 0.5 square and centred at half the height, so that it stands on the origin.
      object.add<BoxCollider>(Vec3(0.5f, bounds.high.y, 0.5f), kUp * (bounds.high.y / 2)).slender =
          true;
    }
    Object& crown = addModel(object, "Crown", model);
    crown.get<MeshRenderer>().casting = Casting::kStatic;
    crown.add<BoxCollider>(bounds.size(), bounds.centre()).sightOnly = true;
  } else {
    std::vector<Vec3> corners;
    for (const Vertex& vertex : model->vertices) corners.push_back(vertex.position);
    object.add<MeshCollider>(std::move(corners), model->indices);
  }
}

void Scenery::scatter(const Scatter& strewing) {
  for (int placed = 0, tries = 0;
       placed < strewing.count && tries < strewing.count * kTriesPerModel; ++tries) {
    // The root of an even draw between the squared radii spreads models evenly over the area. From
    // 0 to 30, half of them land beyond 21.2. An even draw of the radius itself would crowd the
    // middle.
    const float out =
        std::sqrt(random.between(strewing.inner * strewing.inner, strewing.outer * strewing.outer));
    const Vec2 at = strewing.centre + onCircle(random.between(0, 360)) * out;
    const auto covers = [&](Vec3 circle) { return glm::distance(at, Vec2(circle)) < circle.z; };
    if ((strewing.allowed && !strewing.allowed(at)) || std::ranges::any_of(cleared_, covers))
      continue;
    // Drawn in a statement of its own, since C++ does not fix the order in which arguments are
    // evaluated and the scale is drawn from the same generator.
    const float heading = random.between(0, 360);
    // `placed` rises only on success, so the models take turns without gaps.
    place(cycled(strewing.models, placed++), level(at), heading,
          random.between(strewing.smallest, strewing.largest), strewing.solid);
  }
}

void Scenery::line(const MeshPtr& model, float length, const std::vector<Vec2>& corners,
                   Solid solid) {
  for (std::size_t i = 1; i < corners.size(); ++i) {
    const Vec3 start = level(corners[i - 1]), run = level(corners[i]) - start;
    // The nearest whole number of pieces, then stretched to fit: a run of 10 with a length of 2.4
    // takes 4 pieces, each stretched by about 1.04. A very short run still gets one.
    const float pieces = std::max(std::round(glm::length(run) / length), 1.f);
    // Headings are for things that face along z, but these models lie along x, hence the 90
    // degrees.
    const float heading = headingOf(run) - 90, stretch = glm::length(run) / (pieces * length);
    for (float piece = 0; piece < pieces; ++piece) {
      const Vec3 from = onGround(start + run * (piece / pieces));
      const Vec3 to = onGround(start + run * ((piece + 1) / pieces)), middle = (from + to) / 2.f;
      const float slope = glm::degrees(std::asin(directionOf(to - from).y));
      chunkAt(middle).at(middle, {0, heading, slope}, {stretch, 1, 1})->append(model);
      if (solid != Solid::kNo) addCollider(model, middle, heading, 1, solid);
    }
  }
}

// Joins each row to the one before it, so the rows must have equal lengths. The first row draws
// nothing, as `previous` is still empty. Each square goes into the chunk at its own corner, which
// splits a long path among chunks.
void Scenery::drape(const std::vector<std::vector<Vec2>>& rows, float lift, Color color) {
  std::vector<Vec3> previous;
  for (const std::vector<Vec2>& places : rows) {
    std::vector<Vec3> row;
    for (Vec2 place : places) row.push_back(onGround(level(place) + kUp * lift));
    for (std::size_t i = 1; i < previous.size(); ++i) {
      MeshBuilder& b = chunkAt(row[i]);
      b.jitter = 0.022f;
      b.triangle(previous[i - 1], row[i - 1], row[i], color);
      b.triangle(previous[i - 1], row[i], previous[i], color);
    }
    previous = std::move(row);
  }
}

void Scenery::path(const std::vector<Vec2>& places, float width, Color color, bool fadesIn) {
  const std::vector<Vec2> curve = curveThrough(places);
  std::vector<std::vector<Vec2>> rows;
  float along = 0;
  for (std::size_t i = 0; curve.size() > 1 && i < curve.size(); ++i) {
    // The first point has none before it and looks ahead to the second, which is why a curve of
    // one point is skipped.
    const Vec2 ahead = glm::normalize(i ? curve[i] - curve[i - 1] : curve[1] - curve[0]);
    if (i) along += glm::distance(curve[i], curve[i - 1]);
    // Fewer feet have trodden the first few strides, so the path narrows to nothing there.
    const float trodden = fadesIn ? std::sqrt(std::min(along / (kFadingStrides * width), 1.f)) : 1;
    const float half = width / 2 * trodden;
    const Vec2 right = Vec2(ahead.y, -ahead.x) * half;
    const float ragged = 0.12f + 0.4f * (1 - trodden);
    rows.push_back({curve[i] - right * random.between(1 - ragged, 1 + ragged),
                    curve[i] + right * random.between(-0.3f, 0.3f),
                    curve[i] + right * random.between(1 - ragged, 1 + ragged)});
    // At the start of a fading path the radius is 0, so grass may be strewn right over it.
    keepClear(curve[i], half + 0.3f * trodden);
  }
  drape(rows, 0.04f, color);
}

void Scenery::clearing(Vec2 centre, Vec2 radii, Color color) {
  const float widest = std::max(radii.x, radii.y);
  // A radius of 5 gives 15 spokes and 2 rings. The limits keep small patches round and large ones
  // cheap.
  const int spokes = std::clamp(static_cast<int>(widest * 3), 12, 32);
  const int rings = std::clamp(static_cast<int>(widest / 2), 1, 8);
  std::vector<std::vector<Vec2>> rows(rings + 1);
  for (int ring = 0; ring <= rings; ++ring) {
    // The last spoke repeats the first, and the remainder below gives both the same angle, so the
    // patch closes without a crack. The raggedness comes from the position, not from `random`, for
    // the same reason.
    for (int spoke = 0; spoke <= spokes; ++spoke) {
      const Vec2 out = onCircle(360.f * (spoke % spokes) / spokes) * radii * (1.f * ring / rings);
      rows[ring].push_back(centre + out * (1 + 0.1f * swell(centre + out, 2.3f)));
    }
  }
  drape(rows, 0.06f, color);
  // The smaller radius is used, so the far ends of a long patch stay open to `scatter`.
  keepClear(centre, std::min(radii.x, radii.y));
}

void Scenery::skyline(Land land, float distance) {
  constexpr int kPerRow = 17;
  for (int i = 0; i < 2 * kPerRow; ++i) {
    const bool behind = i % 2;
    const float out = distance * (behind ? 1.45f : 1) * random.between(0.95f, 1.12f);
    // Steps of about 10.6 degrees, with every other hill in the farther row to fill the gaps. A
    // shift of at most 0.4 of a step keeps neighbours in order.
    const Vec2 at = onCircle((i + random.between(-0.4f, 0.4f)) * 180 / kPerRow) * out;
    const float heading = random.between(0, 360);
    // The scale grows with distance, so a hill twice as far off looks about as large.
    place(landform(land, i), level(at), heading, out / 260 * random.between(0.7f, 1.15f));
  }
}

void Scenery::finish() {
  for (auto& [cell, builder] : chunks_) {
    root_->add<MeshRenderer>(builder.build()).casting = Casting::kStatic;
    // Frees each builder's data as soon as its mesh exists, instead of holding it until the last
    // chunk is built.
    builder = {};
  }
  chunks_.clear();
}

}  // namespace wf::art
