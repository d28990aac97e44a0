#pragma once

#include "engine/render/camera.h"
#include "engine/widgets/sprite.h"

namespace wf {

/// Shows its object on the mini map for as long as it is live.
class MapMarker : public Listed<MapMarker> {
 public:
  explicit MapMarker(Color color) : color(color) {}

  Color color;
};

/// Keeps a goal's pointer large from afar, and shrinks it out of the way as the player arrives.
class GoalPointer : public Component {
 public:
  void onLateFrame() override;
};

/// A square window on the map layer, centred on the player and turned the way they face.
/// Markers beyond its reach are shown on its rim.
class MiniMap : public Component {
 public:
  Ref<Camera> camera;  ///< Orthographic; its size is the map's reach.
  float side = 1;      ///< In the object's own units.
  Refs<Sprite> dots;   ///< Children; as many markers can be shown as there are of these.
  Ref<Object> centre;  ///< Followed while the player drives nothing.

  void onLateFrame() override;
  void onDisable() override;

 private:
  void aimCamera(const Object& player);
};

}  // namespace wf
