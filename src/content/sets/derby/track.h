// A stunt track on stilts, laid piece by piece.
#pragma once

#include "content/art/scenery.h"
#include "engine/motion/pilot.h"

namespace wf::derby {

inline constexpr float kDeckHeight = 9, kDeckWidth = 14;

/// Lays each piece in a frame of its own, whose origin is the middle of the way in and whose z
/// points ahead.
class Track {
 public:
  explicit Track(Object& root) : root_(root) {}

  Array<Course> legs;      ///< The safe way along what has been laid.
  std::vector<Vec3> gaps;  ///< The middles of the stretches with nothing under them.

  /// Starts a piece at the end of the last, and returns its frame.
  Object& begin(std::string_view name);
  /// Ends it at the last of the points, in (x, z), that lead safely through it at `speed`.
  void end(const std::vector<Vec2>& way, float speed, float turn = 0);

  /// A gantry over the way in, with a word of advice. Continue leads back to the last one passed.
  void checkpoint(std::string_view advice, Color color);
  /// Level road from one z to another.
  void deck(float from, float to, float width = kDeckWidth, bool railed = true);
  /// Road wider than the rest, railed but for its two openings.
  void plaza(float from, float to, float width, bool openBehind = false);
  /// A quarter circle to the right, or with a negative radius to the left.
  void bend(float radius);
  void gap(float from, float to) { gaps.push_back(piece_->toWorld({0, 0, (from + to) / 2})); }
  void slab(Vec3 centre, Vec2 size, float heading = 0);
  void rail(Vec3 from, Vec3 to);

  /// What never moves is drawn into this, in the piece's frame.
  MeshBuilder model;

 private:
  void stilts(Vec3 centre, float width, float heading);

  Ref<Object> root_, piece_;
  Vec3 end_{0, kDeckHeight, 0};
  float heading_ = 0;
  MeshBuilder map_;
};

}  // namespace wf::derby
