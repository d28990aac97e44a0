#include "game/vehicles/chase_camera.h"

#include "engine/motion/car_controller.h"
#include "engine/physics/physics.h"
#include "game/vehicles/vehicle.h"

namespace wf {
namespace {

struct View {
  float pitch;     ///< Degrees above the vehicle.
  float distance;  ///< As a multiple of the usual.
  float tilt;      ///< Degrees by which it looks up past the vehicle.
};
constexpr View kBehind{19, 1, 3.5f}, kBacking{48, 1.55f, -7}, kOverhead{65, 2, 0};

constexpr Vec3 kPersonSize{0.6f, 1.8f, 0.6f};
constexpr float kWallGap = 0.4f;
constexpr float kJump = 12;  ///< A subject that moves this far in a frame has been put elsewhere.

}  // namespace

Handlers ChaseCamera::handlers() const {
  static const Handler kTable[] = {{"nextView", &ChaseCamera::nextView}};
  return kTable;
}

void ChaseCamera::onLateFrame() {
  const Ref<Object> subject = target ? target : DriverSeat::drivenVehicle();
  if (!subject) return;
  const Vehicle* vehicle = subject->tryGet<Vehicle>();
  const Vec3 size = vehicle ? vehicle->size : kPersonSize;
  const float speed = vehicle ? subject->get<CarController>().speed() : 0;
  const View& view = overhead_ ? kOverhead : speed < -0.3f ? kBacking : kBehind;

  const Vec3 focus = subject->position() + kUp * size.y;
  const bool cut =
      std::exchange(followed_, subject) != subject || glm::distance(focus, focus_) > kJump;
  const auto share = [&](float rate) { return cut ? 1 : smoothing(rate, gameTime().delta); };
  focus_ = {focus.x, glm::mix(focus_.y, focus.y, share(10)), focus.z};
  heading_ += angleBetween(heading_, headingOf(subject->forward())) * share(4);
  pitch_ = glm::mix(pitch_, view.pitch, share(2));
  tilt_ = glm::mix(tilt_, view.tilt, share(2));
  const float usual = 3.4f + size.z * 0.75f + size.y * 1.1f + std::max(speed, 0.f) * 0.04f;
  distance_ = glm::mix(distance_, usual * view.distance * zoom, share(2.5f));

  // It comes in at once before a wall, and backs away again at leisure.
  const Ray boom{focus_, fromEuler({pitch_, heading_, 0}) * -kForward};
  if (const auto wall = raycast(boom, distance_ + kWallGap, {.bodies = false})) {
    distance_ = std::max(wall->distance - kWallGap, 0.1f);
  }
  object().setPosition(boom.at(distance_)).setEuler({pitch_ - tilt_, heading_, 0});
}

}  // namespace wf
