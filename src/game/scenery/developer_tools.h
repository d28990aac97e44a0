// Components that help to build a scene rather than to play it.
#pragma once

#include "engine/scene/world.h"

namespace wf {

/// Moves an object's children to another parent, ordered by their first three characters.
class SortMyWayQel : public Component {
 public:
  Ref<Object> fromThis;
  std::string NameOfParent = "RANDOMT";
  /// A child moves only if all three codes are at least the one and below the other.
  int min_ACCII = 60, max_ACCII = 125;

  void onStart() override;
  void sorter_alpha();        ///< Notes the children and their names.
  void sorter_alpha_next2();  ///< Moves them.

 private:
  int total_length = 0;               ///< How many to note: as many as its own object has children.
  Array<std::string> array1;          ///< The names.
  Array<int> array2, array3, array4;  ///< The codes of their first three characters.
  Refs<Object> gameOBJS;              ///< The children; empty where one was skipped.
};

/// Makes a tree of objects solid and still: mesh colliders on, animations off.
class mesher : public Component {
 public:
  Ref<Object> XXX;        ///< The root of the tree.
  int count_objects = 0;  ///< How many it has treated.

  void onStart() override;

 private:
  /// The stop marker, if the walk met it.
  Ref<Object> visit(Object& node);
};

/// Holds the settings for scattering a template; it does nothing.
struct TerrainRand : Component {
  Template scattered;
  int count = 1000;
  float randomRotationX = 0, randomRotationY = 0, randomRotationZ = 0;
};

}  // namespace wf
