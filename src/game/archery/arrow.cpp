#include "game/archery/arrow.h"

#include "engine/scene/world.h"
#include "engine/widgets/image.h"
#include "game/state/game_manager.h"

namespace wf {
namespace {

constexpr float kSlowMotion = 0.4f;
/// How far behind the tip the ride begins: ahead of the archer, so that he is left out of it.
constexpr float kFirstTrail = 0.3f;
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
  const Vec3 place = seat.localPosition();
  ride_ = Ride{object().position(), std::max(-place.z, kFirstTrail)};
  seat.setLocalPosition({place.x, place.y, -kFirstTrail}).setActive(true);
  gameTime().scale = kSlowMotion;
}

void Arrow::onFrame() {
  // Where the ride settles, the archer would stand in its way at the release; so it starts
  // beside the tip, stays where the arrow left it, and then follows at its distance.
  if (!ride_ || !flying()) return;
  Object& seat = *object().findChild(kCamera);
  const float flown = glm::distance(object().position(), ride_->release);
  const float trail = std::min(ride_->trail, kFirstTrail + flown);
  const Vec3 place = seat.localPosition();
  seat.setLocalPosition({place.x, place.y, -trail});
  if (trail == ride_->trail) ride_.reset();
}

void Arrow::endFlight(bool expired) {
  --game().arrowcount;
  game().arrowrot = expired;
  gameTime().scale = 1;
  showCrosshair(true);
  wait();
}

void Arrow::wait() {
  Object& seat = *object().findChild(kCamera);
  // A flight cut short leaves the ride where it settles, for whatever flies with it next.
  if (ride_) seat.setLocalPosition({seat.localPosition().x, seat.localPosition().y, -ride_->trail});
  ride_.reset();
  seat.setActive(false);
}

}  // namespace wf
