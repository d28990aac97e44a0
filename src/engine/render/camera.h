#pragma once

#include <optional>
#include <string>

#include "engine/core/color.h"
#include "engine/scene/listed.h"
#include "engine/scene/object.h"

namespace wf {

/// Draws one layer of the scene, looking along its object's forward axis.
class Camera : public Listed<Camera> {
 public:
  Layer layer = Layer::kWorld;
  float depth = 0;         ///< Cameras draw from the lowest depth to the highest.
  float fieldOfView = 55;  ///< Vertical, in degrees.
  /// Half the height in view. Above zero it makes the camera orthographic.
  float orthographicSize = 0;
  float nearPlane = 0.2f;
  float farPlane = 1500;
  Rect viewport;                     ///< In fractions of the screen, from its lower left corner.
  Color background = rgb(0x22303c);  ///< Fills the viewport behind the map layer.
  /// What it follows, each with all below it: the engine draws nothing differently for it, but
  /// measures how well it is seen (`Device::measure`).
  Refs<Object> subject;
  std::string kind = "scene";  ///< What kind of camera it is, in the game's own words.

  /// The full-screen view of the world that the player sees: the live one of highest depth.
  static Ref<Camera> main() { return topmost(Layer::kWorld); }
  /// The camera of the 2D layer.
  static Ref<Camera> interface() { return topmost(Layer::kInterface); }

  /// Half the width and height in view, at a distance of one unit for a perspective camera.
  /// On a screen narrower than 4:3 the view keeps its width and grows taller.
  Vec2 halfExtent() const;

  // Pixels count from the top left of the screen.
  Ray rayThrough(Vec2 pixel) const;
  /// The point under a pixel that lies `distance` ahead of the camera.
  Vec3 toWorld(Vec2 pixel, float distance) const;
  /// Where a point is drawn; nothing if it lies behind the camera.
  std::optional<Vec2> toScreen(Vec3 point) const;

 private:
  static Ref<Camera> topmost(Layer layer);
  Vec3 toView(Vec2 pixel, float distance) const;
};

}  // namespace wf
