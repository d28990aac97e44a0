#include "game/archery/arrow.h"

#include <algorithm>
#include <array>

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

/// The share of the field of view that the tail keeps within, from the middle of the picture.
constexpr float kTailInPicture = 0.8f;

void showCrosshair(bool shown) { namedObject("Crosshairs").get<Image>().setEnabled(shown); }

}  // namespace

/// The way that `eye` looks, turned, if need be, just far enough to bring the tail of the arrow
/// well into a picture of that field of view: aimed high, the arrow lies low in the archer's
/// hands, half below the picture.
Quat Arrow::inPicture(const Object& eye, float view) const {
  const Vec3 forward = eye.forward();
  const Vec3 toTail = glm::normalize(object().toWorld({0, 0, 2 * kMiddle}) - eye.position());
  const float off = std::acos(std::clamp(glm::dot(forward, toTail), -1.f, 1.f));
  const float most = glm::radians(view / 2) * kTailInPicture;
  const Vec3 axis = glm::cross(forward, toTail);
  if (off <= most || glm::length(axis) == 0) return eye.rotation();
  return glm::angleAxis(off - most, glm::normalize(axis)) * eye.rotation();
}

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
  const float view = archer ? archer->fieldOfView : lens.fieldOfView;
  ride_ = Ride{object().toLocal(eye.precisePosition()),
               glm::inverse(object().rotation()) * inPicture(eye, view),
               view,
               seat.localPosition(),
               lens.fieldOfView,
               object().position()};
  seat.setLocalPosition(ride_->place).setLocalRotation(ride_->turn).setActive(true);
  lens.fieldOfView = ride_->view;
  archer_.clear();
  if (archer) {
    for (const Ref<Object>& shown : archer->subject) {
      if (shown) std::ranges::move(shown->findBelow<MeshRenderer>(), std::back_inserter(archer_));
    }
  }
  gameTime().scale = kSlowMotion;
}

void Arrow::onLateFrame() {
  const bool riding = ride_ && flying();
  if (riding) follow();
  // Seen from over his shoulder, the arrow lies in the archer's hands in the frame of the release.
  const bool inTheWay = riding && archerInTheWay();
  if (inTheWay || !fading_.empty()) {
    fading_.step(inTheWay ? std::span(archer_) : std::span<Ref<MeshRenderer>>(),
                 gameTime().realDelta);
  }
}

bool Arrow::archerInTheWay() const {
  const Vec3 eye = object().findChild(kCamera)->position();
  const Vec3 tip = object().position(), tail = object().toWorld({0, 0, 2 * kMiddle});
  return std::ranges::any_of(archer_, [&](const Ref<MeshRenderer>& renderer) {
    if (!renderer || !renderer->mesh || !renderer->enabled()) return false;
    const Object& part = renderer->object();
    const Bounds& bounds = renderer->mesh->bounds;
    const Vec3 centre = part.toWorld(bounds.centre()), scale = part.scale();
    const float radius = glm::length(bounds.size()) / 2 * std::max({scale.x, scale.y, scale.z});
    // The nearest that the lines of sight to the tip and to the tail come to its middle.
    return std::ranges::any_of(std::array{tip, tail}, [&](Vec3 seen) {
      const Vec3 way = seen - eye;
      const float along = clamp01(glm::dot(centre - eye, way) / glm::dot(way, way));
      return glm::distance(eye + way * along, centre) < radius;
    });
  });
}

void Arrow::follow() {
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
