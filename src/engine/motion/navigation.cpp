/*
 * Bakes a ground mesh into a navigation mesh and moves agents along the paths found on it. Recast
 * turns the triangles into a grid, takes out the cells that are too steep, too low or too near an
 * edge, and joins the rest into polygons for Detour to search. The first findPath does this work
 * and keeps the result. An agent with a destination asks for a new path in each frame and goes one
 * stride along it, so that it carries only its pace from frame to frame.
 */
#include "engine/motion/navigation.h"

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/DetourNavMeshQuery.h>
#include <recastnavigation/Recast.h>

namespace wf {
namespace {

constexpr float kSteepestSlope = 40;
constexpr float kCellHeight = 0.1f;
// In cells of kCellHeight: 2 units of headroom, and steps of up to 0.4.
constexpr int kHeadroomCells = 20, kStepCells = 4;
constexpr int kMaxPolygons = 256;  ///< Of one path.
constexpr Vec3 kSearchReach{20, 5, 20};

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

void require(bool succeeded) {
  if (!succeeded) throw SceneError("found no ground that an agent can stand on");
}

/// The ground as a grid of the cells that an agent's centre can stand on.
Owned<rcCompactHeightfield> findStandingRoom(rcContext& context, const Mesh& ground, float cell,
                                             float clearance) {
  const std::vector<Vec3> points = ground.positions();
  const std::vector<int> indices(ground.indices.begin(), ground.indices.end());
  const int pointCount = static_cast<int>(points.size()), triangles = ground.triangleCount();
  require(triangles > 0);
  // Zero means not walkable. Triangles that are too steep keep it, but are rasterized with the
  // others, so that they still stand in the way as walls.
  std::vector<unsigned char> areas(triangles);
  rcMarkWalkableTriangles(&context, kSteepestSlope, &points[0].x, pointCount, indices.data(),
                          triangles, areas.data());

  const Vec3 low = ground.bounds.low, high = ground.bounds.high + kUp;
  int width = 0, depth = 0;
  rcCalcGridSize(&low.x, &high.x, cell, &width, &depth);
  const Owned<rcHeightfield> solid(rcAllocHeightfield(), rcFreeHeightField);
  require(rcCreateHeightfield(&context, *solid, width, depth, &low.x, &high.x, cell, kCellHeight) &&
          rcRasterizeTriangles(&context, &points[0].x, pointCount, indices.data(), areas.data(),
                               triangles, *solid, kStepCells));
  rcFilterWalkableLowHeightSpans(&context, kHeadroomCells, *solid);

  Owned<rcCompactHeightfield> room(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
  // Erosion takes whole cells, rounded up: a clearance of 0.5 makes cells of 0.25, and 2 of them
  // go from every edge.
  require(rcBuildCompactHeightfield(&context, kHeadroomCells, kStepCells, *solid, *room) &&
          rcErodeWalkableArea(&context, static_cast<int>(std::ceil(clearance / cell)), *room));
  return room;
}

void bake(const Mesh& ground, float clearance, dtNavMesh& result) {
  rcContext context(false);
  const float cell = std::max(clearance / 2, 0.1f);
  const Owned<rcCompactHeightfield> room = findStandingRoom(context, ground, cell, clearance);
  const Owned<rcContourSet> contours(rcAllocContourSet(), rcFreeContourSet);
  const Owned<rcPolyMesh> polygons(rcAllocPolyMesh(), rcFreePolyMesh);
  // Each step reads what the one before it made, so the order is fixed: distances, regions,
  // contours, polygons. Lone regions under 16 cells are dropped, and those under 400 are merged
  // into a neighbour where that is possible.
  require(rcBuildDistanceField(&context, *room) && rcBuildRegions(&context, *room, 0, 16, 400) &&
          rcBuildContours(&context, *room, 1.1f, 0, *contours) &&
          rcBuildPolyMesh(&context, *contours, DT_VERTS_PER_POLYGON, *polygons));
  std::fill_n(polygons->flags, polygons->npolys, 1);  // A query skips polygons without flags.

  dtNavMeshCreateParams tile{};
  tile.verts = polygons->verts;
  tile.vertCount = polygons->nverts;
  tile.polys = polygons->polys;
  tile.polyFlags = polygons->flags;
  tile.polyAreas = polygons->areas;
  tile.polyCount = polygons->npolys;
  tile.nvp = polygons->nvp;
  rcVcopy(tile.bmin, polygons->bmin);
  rcVcopy(tile.bmax, polygons->bmax);
  // The vertices are counted in cells from bmin, so both cell sizes must be those that the grid
  // was built with.
  tile.cs = cell;
  tile.ch = kCellHeight;
  unsigned char* data = nullptr;
  int size = 0;
  // Ground that left no polygons throws here at the latest. Once init has succeeded, the mesh owns
  // `data` and frees it.
  require(dtCreateNavMeshData(&tile, &data, &size) &&
          dtStatusSucceed(result.init(data, size, DT_TILE_FREE_DATA)));
}

}  // namespace

// The query holds a pointer to the mesh beside it, so a Baked must stay at one address for as long
// as it lives.
struct NavMesh::Baked {
  dtNavMesh mesh;
  dtNavMeshQuery query;
  dtQueryFilter filter;

  /// Moves the point onto the mesh and returns its polygon; 0 if there is none within `reach`.
  dtPolyRef snap(Vec3& point, Vec3 reach) const {
    dtPolyRef polygon = 0;
    // A copy, because the search writes its answer into `point`.
    const Vec3 centre = point;
    query.findNearestPoly(&centre.x, &reach.x, &filter, &polygon, &point.x);
    return polygon;
  }
};

NavMesh::NavMesh(MeshPtr ground, float clearance)
    : ground_(std::move(ground)), clearance_(clearance) {}
NavMesh::~NavMesh() = default;

std::vector<Vec3> NavMesh::findPath(Vec3 from, Vec3 to) {
  if (!baked_) {
    auto baked = std::make_unique<Baked>();
    bake(*ground_, clearance_, baked->mesh);
    require(dtStatusSucceed(baked->query.init(&baked->mesh, 2048)));
    // Set only after everything has succeeded; after a throw the next call bakes anew.
    baked_ = std::move(baked);
  }
  Vec3 start = object().toLocal(from), end = object().toLocal(to);
  const dtPolyRef first = baked_->snap(start, kSearchReach);
  // A start that was found lies on the mesh by now, and the box searched around the end is large
  // enough to take it in. So the end finds a polygon however far off it is, while the start has
  // only kSearchReach.
  const dtPolyRef last =
      baked_->snap(end, ground_->bounds.size() + glm::abs(end - start) + kSearchReach);
  if (!first || !last) return {};

  std::array<dtPolyRef, kMaxPolygons> corridor;
  std::vector<Vec3> corners(kMaxPolygons);
  int polygonCount = 0, cornerCount = 0;
  // If the end cannot be reached, the corridor stops at the nearest polygon that the search came
  // to, and the straight path ends at the point of it closest to the end.
  baked_->query.findPath(first, last, &start.x, &end.x, &baked_->filter, corridor.data(),
                         &polygonCount, kMaxPolygons);
  baked_->query.findStraightPath(&start.x, &end.x, corridor.data(), polygonCount, &corners[0].x,
                                 nullptr, nullptr, &cornerCount, kMaxPolygons);
  corners.resize(cornerCount);
  // The grid rounds the ground up to the top of its cell.
  for (Vec3& corner : corners) corner = object().toWorld(corner - kUp * kCellHeight);
  return corners;
}

void NavAgent::onAnimate() {
  if (!destination || NavMesh::all().empty()) return;
  const std::vector<Vec3> path =
      NavMesh::all().front()->findPath(object().position(), *destination);
  if (path.empty()) return;

  // The way left before the agent should stand still. It also caps the pace: with an acceleration
  // of 8 and 0.25 to go, sqrt(2 * 8 * 0.25) allows 2.
  float remaining = -stoppingDistance;
  for (std::size_t i = 1; i < path.size(); ++i) remaining += glm::distance(path[i - 1], path[i]);
  remaining = std::max(remaining, 0.f);
  const float seconds = gameTime().delta;
  // No faster than it can still brake from.
  pace_ =
      std::min({pace_ + acceleration * seconds, speed, std::sqrt(2 * acceleration * remaining)});

  // The path begins at the nearest point on the mesh, so an agent that is a little off it is put
  // back on.
  Vec3 place = path.front();
  float stride = std::min(pace_ * seconds, remaining);
  for (const Vec3& corner : path) {
    // What is left of the stride goes on round the corner: of 0.5, with a corner 0.2 away, 0.3 is
    // spent on the next leg.
    const float step = std::min(stride, glm::distance(place, corner));
    place += directionOf(corner - place) * step;
    stride -= step;
  }
  object().setPosition(place);

  // A tinier move gives no dependable heading. The turn is limited too: at 180 degrees per second,
  // a frame of 0.02 seconds allows 3.6.
  if (const Vec3 moved = flat(place - path.front()); glm::length(moved) > 1e-3f) {
    const float heading = object().euler().y;
    const float turn = moveToward(0, angleBetween(heading, headingOf(moved)), turnSpeed * seconds);
    object().setEuler({0, heading + turn, 0});
  }
}

}  // namespace wf
