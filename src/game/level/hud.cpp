/*
 * Switches the on-screen controls, the clock display and the pause button on and off.
 * suspendPlay() and resumePlay() go through one helper, so that the running of the clock and what
 * the screen shows change together.
 */
#include "game/level/hud.h"

#include "engine/render/renderer.h"
#include "engine/scene/world.h"
#include "game/state/game_manager.h"
#include "game/ui/sprite_button.h"

namespace wf {
namespace {

void setPlaying(const Refs<Object>& controls, const ControlBlock& block, bool playing) {
  game().b_IsTimeEnable = playing;
  setControlsShown(controls, block, playing);
  setHudShown(playing);
}

}  // namespace

void setControlsShown(const Refs<Object>& controls, const ControlBlock& block, bool shown) {
  // A scale of zero leaves the object active, unlike the deactivation used for the switched
  // entries below.
  for (const int entry : block.scaled) controls[entry]->setLocalScale(shown ? 1 : 0);
  for (const int entry : block.pads) controls[entry]->setLocalScale(shown ? kPadScale : 0);
  for (const int entry : block.switched) controls[entry]->setActive(shown);
}

void setPauseButtonShown(bool shown) {
  Object& button = namedObject("PauseBtn");
  button.get<Renderer>().setEnabled(shown);
  button.get<SpriteButton>().setEnabled(shown);
}

void setClockShown(bool shown) {
  for (const char* name : {"TimerBg", "TimerText"}) {
    // Only the drawing changes here; whether time runs is a matter of `b_IsTimeEnable`, which
    // setPlaying() sets.
    namedObject(name).get<Renderer>().setEnabled(shown);
  }
}

void setHudShown(bool shown) {
  setPauseButtonShown(shown);
  setClockShown(shown);
}

void suspendPlay(const Refs<Object>& controls, const ControlBlock& block) {
  setPlaying(controls, block, false);
}

void resumePlay(const Refs<Object>& controls, const ControlBlock& block) {
  setPlaying(controls, block, true);
}

}  // namespace wf
