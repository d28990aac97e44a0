/*
 * Shows the surroundings through a camera hung high over the player, its viewport fitted in each
 * frame to the widget's place on the screen. Dots are then laid over the picture, one for each
 * live marker as far as they last.
 */
#include "game/vehicles/mini_map.h"

#include "engine/core/display.h"
#include "game/vehicles/driving_controls.h"
#include "game/vehicles/vehicle.h"

namespace wf {
namespace {

constexpr float kCameraHeight = 200;
constexpr float kRim = 0.42f;  ///< Of the side, from the middle.

}  // namespace

void GoalPointer::onLateFrame() {
  const Ref<Object> player = DriverSeat::drivenVehicle();
  const float distance = player ? glm::length(flat(player->position() - object().position())) : 20;
  // The size is 0 up to a distance of 5, a half at 11 and 1 from 17 to 35; beyond that it grows in
  // proportion, to 2 at 70. The 20 assumed without a vehicle gives 1.
  object().setLocalScale(clamp01((distance - 5) / 12) * std::max(1.f, distance / 35));
}

void MiniMap::onLateFrame() {
  const Ref<Object> player = DriverSeat::drivenVehicle() ? DriverSeat::drivenVehicle() : centre;
  // The interface camera is part of the test because aimCamera uses it unchecked.
  camera->setEnabled(player && isShown(object()) && Camera::interface());
  if (!camera->enabled()) return;
  aimCamera(*player);

  const auto markers = MapMarker::all();
  for (std::size_t i = 0; i < dots.size(); ++i) {
    dots[i]->setEnabled(i < markers.size());
    if (i >= markers.size()) continue;
    const Vec2 seen = camera->object().toLocal(markers[i]->object().position());
    Vec2 place = seen / (2 * camera->orthographicSize);
    // Dividing both axes by the same number keeps the direction: (0.84, 0.2) becomes (0.42, 0.1),
    // on the rim.
    place /= std::max({std::abs(place.x) / kRim, std::abs(place.y) / kRim, 1.f});
    dots[i]->object().setLocalPosition({place * side, dots[i]->object().localPosition().z});
    dots[i]->color = markers[i]->color;
  }
}

void MiniMap::onDisable() {
  if (camera) camera->setEnabled(false);
}

void MiniMap::aimCamera(const Object& player) {
  camera->object().setPosition(player.position() + kUp * kCameraHeight);
  camera->object().setEuler({90, headingOf(player.forward()), 0});

  const auto corner = [&](float sign) {
    const Vec3 point = object().toWorld(Vec3(sign, sign, 0) * side / 2.f);
    const Vec2 fraction =
        Camera::interface()->toScreen(point).value_or(Vec2()) / Vec2(display().size);
    // Screen and viewport count y from opposite edges.
    return Vec2(fraction.x, 1 - fraction.y);
  };
  const Vec2 low = corner(-1), size = corner(1) - low;
  camera->viewport = {low.x, low.y, size.x, size.y};
}

}  // namespace wf
