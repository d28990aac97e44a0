/*
 * Slides a strip of levels from slot to slot and starts the one in view. An arrow press goes
 * through slide, which hides the controls, starts the move and names the handler for its end:
 * finals after a move forward, final after one back. Those names must match the keys in
 * handlers(). comeToRest then lifts the blocks and shows the controls again.
 */
#include "game/frontend/item_carousel.h"

#include "engine/scene/world.h"
#include "engine/widgets/sprite.h"
#include "game/frontend/screen_steps.h"

namespace wf {
namespace {

SpriteAnimation& animation(int slot) {
  return namedObject(fmt::format("animation{}", slot)).get<SpriteAnimation>();
}

}  // namespace

Handlers SelectionScene::handlers() const {
  using Self = SelectionScene;
  static const Handler kTable[] = {
      {"nextB", &Self::nextB},
      {"backb", &Self::backb},
      {"finals", &Self::finals},
      {"final", &Self::final},
      {"LoadNextlevel", &Self::LoadNextlevel},
      {"backlevel", &Self::backlevel},
      {"arrowmethod", &Self::arrowmethod},
      {"finalss", &Self::finalss},
      {"finalsss", &Self::finalsss},
  };
  return kTable;
}

void SelectionScene::onStart() {
  // Slot 1 puts the strip at x = 0, and each later slot 8 further left: slot 3 gives 8 * (1 - 3) =
  // -16.
  moveTo(namedObject("Item"),
         {.x = kSlotWidth * (1 - pNum), .time = 1, .ease = Ease::kInOutBounce});
  moveTo(namedObject("Item1"), {.x = 0, .time = 2, .ease = Ease::kInOutBounce});
  for (Ref<Object> overlay : locked) overlay->setActive(false);
}

void SelectionScene::nextB() {
  if (!check1) slide(1, "finals");
}

void SelectionScene::backb() {
  // slide sets only check1, so a second press back has to be stopped here.
  if (!std::exchange(check2, true)) slide(-1, "final");
}

void SelectionScene::slide(int way, std::string onComplete) {
  check1 = true;
  pNum += way;
  setControlsShown(false);
  // Aimed at the slot, not at a distance: a press during the opening move would miss every slot.
  moveTo(namedObject("Item"), {.x = kSlotWidth * (1 - pNum),
                               .y = 0,
                               .time = 2,
                               .space = Space::kWorld,
                               .onComplete = {object(), std::move(onComplete)}});
  for (int slot = 1; slot <= slots; ++slot) animation(slot).play();
}

void SelectionScene::finals() {
  // On the last slot check1 stays set, which keeps nextB from running past the end. The next move
  // back clears it in final.
  if (pNum < slots) return comeToRest();
  logDebug("tovik");
  animation(slots).stop();
  setShown({back, play, backlev}, true);
}

void SelectionScene::final() {
  comeToRest();
  if (pNum > 1) return;
  // Must follow comeToRest, which shows all four controls.
  back->setActive(false);
  animation(1).stop();
  logDebug("Stop");
}

void SelectionScene::comeToRest() {
  // Animation 1 is left running here; final stops it when slot 1 is reached.
  for (int slot = 2; slot <= slots; ++slot) animation(slot).stop();
  setControlsShown(true);
  check1 = check2 = false;
}

void SelectionScene::setControlsShown(bool shown) { setShown({next, back, play, backlev}, shown); }

void SelectionScene::LoadNextlevel() {
  game().i_CurrentLevel = pNum;
  loading->setActive(true);
  loadSceneInBackground(kGameplayScene);
  setControlsShown(false);
}

void SelectionScene::backlevel() { loadScene(kMenuScene); }

void SelectionScene::finalss() {
  animation(1).stop();
  setShown({next, play, backlev}, true);
}

void SelectionScene::finalsss() {
  setControlsShown(true);
  next->setActive(game().i_CurrentLevel != slots);
}

}  // namespace wf
