#include "game/archery/arrow.h"

#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "engine/widgets/image.h"
#include "game/state/game_manager.h"

namespace wf {
namespace {

constexpr float kSlowMotion = 0.4f;
/// Real seconds that the ride takes from the archer's camera onto its trail: a few frames, so the
/// picture goes on unbroken, with the arrow in it, from over the shoulder to behind the arrow.
constexpr float kEasing = 0.15f;
/// Past the archer's bow and over his stand, with its barrel and posts, the trail rides higher and
/// wider to the right, on the side of his camera, and comes in as the arrow flies that far.
constexpr Vec2 kStandClearance{0.8f, 1};  ///< To the right, and up.
constexpr float kStandReach = 8;
/// The ride looks this many degrees above the middle of the arrow, which keeps in sight where the
/// arrow goes.
constexpr float kLookAbove = 8;
constexpr float kMiddle = -0.5f;  ///< Of the arrow, along its own axis from the tip.
constexpr std::string_view kCamera = "ArrowCamer";

void showCrosshair(bool shown) { namedObject("Crosshairs").get<Image>().setEnabled(shown); }

}  // namespace

Handlers Arrow::handlers() const {
  static const Handler kTable[] = {{"wait", &Arrow::wait}};
  return kTable;
}

void Arrow::onRelease() {
  showCrosshair(false);
  Object& seat = *object().findChild(kCamera);
  Camera& lens = seat.get<Camera>();
  // The camera that shows the release, before this one covers it.
  const Ref<Camera> archer = Camera::main();
  const Object& eye = archer ? archer->object() : seat;
  ride_ = Ride{object().toLocal(eye.precisePosition()),
               glm::inverse(object().rotation()) * eye.rotation(),
               archer ? archer->fieldOfView : lens.fieldOfView,
               seat.localPosition(),
               lens.fieldOfView,
               object().position()};
  seat.setLocalPosition(ride_->place).setLocalRotation(ride_->turn).setActive(true);
  lens.fieldOfView = ride_->view;
  gameTime().scale = kSlowMotion;
}

void Arrow::onLateFrame() {
  if (!ride_ || !flying()) return;
  ride_->seconds += gameTime().realDelta;
  const Object& arrow = object();
  const float flown = glm::distance(arrow.position(), ride_->release);
  const Vec2 clearance = kStandClearance * std::max(1 - flown / kStandReach, 0.f);
  const Vec3 trail = arrow.toWorld(ride_->trail) + arrow.right() * clearance.x + kUp * clearance.y;
  const Quat look = lookRotation(arrow.toWorld({0, 0, kMiddle}) - trail) *
                    glm::angleAxis(glm::radians(-kLookAbove), kRight);

  const float share = glm::smoothstep(0.f, kEasing, ride_->seconds);
  Object& seat = *arrow.findChild(kCamera);
  seat.setLocalPosition(glm::mix(ride_->place, arrow.toLocal(glm::dvec3(trail)), share))
      .setLocalRotation(glm::slerp(ride_->turn, glm::inverse(arrow.rotation()) * look, share));
  seat.get<Camera>().fieldOfView = glm::mix(ride_->view, ride_->trailView, share);
}

void Arrow::endFlight(bool expired) {
  --game().arrowcount;
  game().arrowrot = expired;
  gameTime().scale = 1;
  showCrosshair(true);
  wait();
}

void Arrow::wait() { object().findChild(kCamera)->setActive(false); }

}  // namespace wf
