#pragma once

#include "engine/scene/listed.h"
#include "engine/scene/object.h"

namespace wf {

/// The collider of the 2D layer: a rectangle about its object that takes fingers, and keeps them
/// from whatever lies behind it. An area scaled to zero takes none.
class TouchArea : public Listed<TouchArea> {
 public:
  explicit TouchArea(Vec2 size = Vec2(1)) : size(size) {}

  Vec2 size;  ///< In the object's own units.

  /// The area that a finger at this pixel lands on: the nearest, and of those the newest.
  static Ref<TouchArea> at(Vec2 pixel);

  /// The finger that landed on this area in this frame, if one did.
  std::optional<int> newFinger() const;
  /// Whether the pixel lies within this area, whatever covers it.
  bool contains(Vec2 pixel) const;
  /// The point of the object's own plane that lies under the pixel.
  Vec2 toLocal(Vec2 pixel) const;
  /// Where the area's centre is on screen; nothing while the 2D layer has no camera.
  std::optional<Vec2> screenCentre() const;
};

}  // namespace wf
