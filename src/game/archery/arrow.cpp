#include "game/archery/arrow.h"

#include "engine/scene/world.h"
#include "engine/widgets/image.h"
#include "game/state/game_manager.h"

namespace wf {
namespace {

constexpr float kSlowMotion = 0.4f;
constexpr std::string_view kCamera = "ArrowCamer";

void showCrosshair(bool shown) { namedObject("Crosshairs").get<Image>().setEnabled(shown); }

}  // namespace

Handlers Arrow::handlers() const {
  static const Handler kTable[] = {{"wait", &Arrow::wait}};
  return kTable;
}

void Arrow::onRelease() {
  showCrosshair(false);
  release_ = object().position();
  gameTime().scale = kSlowMotion;
}

void Arrow::onFrame() {
  // The ride trails the tip, so until the arrow has flown that far its camera would sit inside
  // the archer; the bow's own view holds until then.
  if (!release_ || !flying()) return;
  Object& seat = *object().findChild(kCamera);
  if (glm::distance(object().position(), *release_) < -seat.localPosition().z) return;
  seat.setActive(true);
  release_.reset();
}

void Arrow::endFlight(bool expired) {
  --game().arrowcount;
  game().arrowrot = expired;
  gameTime().scale = 1;
  showCrosshair(true);
  wait();
}

void Arrow::wait() {
  release_.reset();
  object().findChild(kCamera)->setActive(false);
}

}  // namespace wf
