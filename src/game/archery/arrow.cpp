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
  object().findChild(kCamera)->setActive(true);
  gameTime().scale = kSlowMotion;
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
