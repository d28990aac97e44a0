/*
 * Answers what a player could see and touch at this moment, from the scene's touch areas, camera
 * and dialogs. A button counts only if its centre is on screen and its own touch area is the front
 * one there. Nothing is kept between calls, so an answer holds only until the next frame.
 */
#include "drive/screen.h"

#include <algorithm>

#include "engine/core/display.h"
#include "engine/input/touch_area.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "engine/tween/tween.h"
#include "game/ui/sliding_dialog.h"
#include "game/ui/sprite_button.h"

namespace wf {
namespace {

constexpr std::string_view kPauseDialog = "PauseDialog";
constexpr std::array<std::string_view, 6> kDialogs{"LevelCompleteDialog", "GameCompleteDialog",
                                                   "TimeOverDialog",      "GameOverDialog",
                                                   "LevelOverDialog",     kPauseDialog};

std::optional<Vec2> pixelOf(const Object& object) {
  const Ref<Camera> camera = Camera::interface();
  const std::optional<Vec2> pixel = camera ? camera->toScreen(object.position()) : std::nullopt;
  // Clamping changes a point only if it lies outside, so the edges themselves still count as on
  // screen.
  if (!pixel || glm::clamp(*pixel, Vec2(0), Vec2(display().size)) != *pixel) return {};
  return pixel;
}

}  // namespace

std::optional<Vec2> reachablePoint(const Object& control) {
  const std::optional<Vec2> pixel = pixelOf(control);
  const Ref<TouchArea> front = pixel ? TouchArea::at(*pixel) : nullptr;
  // Only the centre is tried: a control covered there is out of reach even if its rim is free.
  return front && &front->object() == &control ? pixel : std::nullopt;
}

std::vector<VisibleButton> visibleButtons() {
  std::vector<VisibleButton> buttons;
  for (const TouchArea* area : TouchArea::all()) {
    Object& object = area->object();
    const SpriteButton* button = object.tryGet<SpriteButton>();
    const std::optional<Vec2> centre =
        button && button->live() ? reachablePoint(object) : std::nullopt;
    if (!centre) continue;
    // The half extent covers half the height: at 720 pixels and a half extent of 5, a unit is 72
    // pixels. The camera exists here, since without one there would be no centre.
    const float pixelsPerUnit = display().size.y / (2 * Camera::interface()->halfExtent().y);
    buttons.push_back({object, button->ActionUp.empty() ? button->ActionDown : button->ActionUp,
                       button->itemNumber, *centre,
                       glm::abs(area->size * Vec2(object.scale())) * pixelsPerUnit});
  }
  return buttons;
}

std::optional<VisibleButton> findButton(std::string_view handler, std::optional<int> item) {
  for (const VisibleButton& button : visibleButtons()) {
    if (button.handler == handler && (!item || button.item == *item)) return button;
  }
  return {};
}

std::vector<std::string> dialogsOnScreen() {
  std::vector<std::string> names;
  for (const std::string_view name : kDialogs) {
    const Ref<Object> dialog = findObject(name);
    // Parked, a dialog hides its card, wherever the screen's shape leaves its parking place.
    const auto* slide = dialog ? dialog->tryGet<SlidingDialog>() : nullptr;
    // Both tests are needed: a dialog may be shown while its centre is still off screen.
    if (slide && slide->shown() && pixelOf(*dialog)) names.emplace_back(name);
  }
  return names;
}

bool outcomeHasArrived() {
  return std::ranges::any_of(dialogsOnScreen(), [](const std::string& name) {
    // A dialog still tweening is on its way in or out, so it does not count yet. Pausing ends no
    // level.
    return name != kPauseDialog && !isTweening(namedObject(name));
  });
}

}  // namespace wf
