#include "game/level/blinkers.h"

#include "engine/render/renderer.h"

namespace wf {

void BlinkEffect::onFrame() {
  if (!blinking && check) run(blinkEffect());
  check = true;
}

void BlinkEffect::onDisable() {
  if (!object().activeInScene()) blinking = false;  // The routine has ended with the object.
}

Routine BlinkEffect::blinkEffect() {
  blinking = true;
  while (std::exchange(check, false)) {
    mate->get<Widget>().color = rgb(0x00ff00);
    co_await afterSeconds(1);
    mate->get<Widget>().color = kWhite;
    co_await afterSeconds(1);
  }
  blinking = false;
}

void lightseffect::onStart() { run(Blink()); }

Routine lightseffect::Blink() {
  for (;;) {
    co_await afterSeconds(1);
    if (!lig) co_return;  // Without its lamp the light has nothing left to do.
    const bool lit = !lig->active();
    lig->setActive(lit);
    if (lig1) lig1->setActive(!lit);
  }
}

}  // namespace wf
