#pragma once

#include "content/art/scenery.h"
#include "content/sets/archery/level_designs.h"

namespace wf::archery {

/// How high the archer stands above the field. A site has its origin on the field below.
inline constexpr float kRise = 2.5f;

/// A place as the archer sees it: degrees to the right, and distance.
struct Spot {
  float bearing, distance;

  Vec3 place() const { return headingVector(bearing) * distance; }
  operator Vec2() const { return {place().x, place().z}; }
};

struct Pond {
  Vec2 centre, radii;
  bool frozen = false;
};

/// The ground of an area: the archer's knoll, a level field, and what is put round it.
class Site {
 public:
  using Models = std::vector<MeshPtr>;

  Site(Object& root, art::Land land, const LevelDesign& design, std::optional<Pond> pond,
       std::uint32_t seed);

  Object& root;
  const art::Palette& palette;
  const int view;  ///< Which of the area's outlooks is wanted.
  art::Scenery scenery;

  /// Stands a model up, facing the archer but for `turn`.
  void put(const MeshPtr& model, Spot spot, float turn = 0, float scale = 1);
  /// Stands models side by side along a straight line, facing to its right.
  void row(const Models& models, Spot from, Spot to, int count, float scale = 1);
  /// Strews trees and the like between two distances, but never in front of a stand.
  void grove(const Models& models, int count, float inner, float outer, float scale = 1);
  /// Strews what is too low to hide anything.
  void carpet(const Models& models, int count, float inner, float outer);
  /// Strews models round the pond, where its bank is between two shares of the way out.
  void shore(const Models& models, int count, float inner, float outer);
  /// The ground at a spot, for what is built as an object of its own.
  Vec3 groundAt(Spot spot) const { return scenery.onGround(spot.place()); }

  /// Adds the archer's deck and the skyline, and merges everything.
  void finish();

 private:
  bool isOpen(Vec2 place) const;
  bool hidesAStand(Vec2 place, float radius) const;
  void fillPond();

  art::Land land_;
  const LevelDesign& design_;
  std::optional<Pond> pond_;
};

/// `count` variants of a model.
Site::Models variants(int count, const std::function<MeshPtr(int variant)>& make);

}  // namespace wf::archery
