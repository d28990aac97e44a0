#pragma once

#include <map>

#include "content/art/terrain.h"
#include "engine/core/random.h"

namespace wf::art {

/// The collider that a placed model gets.
enum class Solid {
  kNo,
  kBox,  ///< Its bounds.
  /// A post as high as the model, at its origin. What spreads above it stops nobody and only
  /// blocks the view, so the model is drawn on its own, for a camera to fade it while it is in the
  /// way.
  kTrunk,
  kSight,  ///< Like kTrunk without the post: stops nobody, as a palm by the path does not.
  kMesh,   ///< Its very triangles.
};

/// Models strewn at random over a ring or a disc.
struct Scatter {
  std::vector<MeshPtr> models;
  int count = 0;
  Vec2 centre;
  float inner = 0, outer = 30;  ///< The radii of the ring.
  float smallest = 0.8f, largest = 1.25f;
  Solid solid = Solid::kNo;
  std::function<bool(Vec2 place)> allowed;  ///< None allows every place.
};

/// Gathers whatever never moves, and merges it into a few chunks that are culled as wholes.
/// Places are in the parent's space; their heights count from `ground`.
class Scenery {
 public:
  explicit Scenery(Object& parent, std::uint32_t seed = 1);
  /// Also lays this terrain, and stands everything on it.
  Scenery(Object& parent, const Terrain& terrain, std::uint32_t seed = 1);

  HeightField ground = [](Vec2) { return 0.f; };
  std::string solidTag;  ///< Given to the colliders that follow.
  Random random;

  /// `position` raised by the height of the ground there.
  Vec3 onGround(Vec3 position) const { return position + kUp * ground({position.x, position.z}); }

  void place(const MeshPtr& model, Vec3 position, float heading = 0, float scale = 1,
             Solid solid = Solid::kNo);
  void scatter(const Scatter& strewing);
  /// Lays a model that is `length` long in x end to end along a line of places: fences, walls.
  void line(const MeshPtr& model, float length, const std::vector<Vec2>& corners,
            Solid solid = Solid::kNo);
  /// A trodden path that curves through the places and hugs the ground. Where it leads from no
  /// place in particular, `fadesIn`, it starts as a narrow trace that the grass grows over.
  void path(const std::vector<Vec2>& places, float width, Color color, bool fadesIn = false);
  /// A ragged round patch on the ground: a yard, a bed, a sheet of ice. It lies over paths.
  void clearing(Vec2 centre, Vec2 radii, Color color);
  /// A ring of hills, mesas or snowy peaks, from about `distance` outward.
  void skyline(Land land, float distance = 260);
  /// Keeps `scatter` out of a circle. Paths and clearings do so themselves.
  void keepClear(Vec2 centre, float radius) { cleared_.emplace_back(centre, radius); }

  /// Makes the chunks. Call it once, when everything is placed.
  void finish();

 private:
  MeshBuilder& chunkAt(Vec3 position);
  void addCollider(const MeshPtr& model, Vec3 position, float heading, float scale, Solid solid);
  void drape(const std::vector<std::vector<Vec2>>& rows, float lift, Color color);

  Ref<Object> root_;
  std::map<std::array<int, 3>, MeshBuilder> chunks_;
  std::vector<Vec3> cleared_;  ///< Circles, as x, z and radius.
};

}  // namespace wf::art
