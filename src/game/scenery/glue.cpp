/*
 * Joins scene objects through small reactions to triggers, button messages and the start of the
 * scene. The components share nothing with one another.
 */
#include "game/scenery/glue.h"

#include "engine/core/display.h"
#include "game/state/game_manager.h"
#include "game/ui/sprite_button.h"

namespace wf {

void Testscript::onStart() {
  anim = object().get<Animation>();
  anim->setFlag("Runing", false);
}

void active::onTriggerEnter(Object& other) {
  if (other.tag() == "tovik") other.setActive(false);
}

void change::onTriggerEnter(Object& other) {
  if (other.tag() == "change") cam1->setLocalPosition({0, 2.25f, -5.25f});
}

void objref::onStart() {
  constexpr int kVehicles = 4;
  const int chosen = game().carsno;
  // Any other number leaves the button's target as it was.
  if (chosen >= 0 && chosen < kVehicles)
    object().get<SpriteButton>().targetObject = players[chosen];
}

Handlers ok::handlers() const {
  static const Handler kHandlers[] = {{"end", &ok::end}};
  return kHandlers;
}

void ok::end() {
  constexpr int kHidden = 5;
  // `trye` needs at least five entries, and further ones stay as they are.
  for (int i = 0; i < kHidden; ++i) trye[i]->setActive(false);
}

Handlers misc_toogleshadows::handlers() const {
  static const Handler kHandlers[] = {{"Toggle", &misc_toogleshadows::Toggle}};
  return kHandlers;
}

void misc_toogleshadows::Toggle() {
  Shadows& shadows = object().get<Light>().shadows;
  // Any kind of shadow switches to none, and none switches to soft, so hard shadows don't come
  // back.
  shadows = shadows == Shadows::kNone ? Shadows::kSoft : Shadows::kNone;
}

void CursorLockHide::onStart() { display().cursorVisible = false; }
void CursorLockHide::onFrame() { display().cursorLocked = true; }

}  // namespace wf
