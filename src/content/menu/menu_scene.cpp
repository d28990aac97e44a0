/*
 * Puts the main menu together: the farm with the archer, the title and buttons, and the prompts
 * for quitting and privacy. Buttons name a target object and a message, and nearly all of them
 * send theirs to the one menu object, whose components do the work. That object therefore has to
 * exist before the buttons and prompts are built. The intro and the quit prompt move things to
 * fixed local places taken from MainMenu, so the layout here is made to fit those numbers.
 */
#include "content/menu/menu_scene.h"

#include "content/kit/consent_panel.h"
#include "content/kit/theme.h"
#include "content/menu/backdrop.h"
#include "content/menu/set_chooser.h"
#include "content/sets/mission_set.h"
#include "content/sound/sounds.h"
#include "engine/scene/world.h"
#include "game/frontend/main_menu.h"
#include "game/frontend/menu_effects.h"
#include "game/frontend/prompts.h"
#include "game/state/game_manager.h"
#include "game/state/progress.h"

namespace wf {
namespace {

/// Far enough back that the title, which swings through depth as it spins, stays behind the
/// prompts.
constexpr float kMenuDepth = 10;

void buildTitle(Object& screen) {
  Object& title = ui::group(screen, "Title", {0, 2.05f});
  ui::icon(title, icons::melon(), {-3.55f, -0.2f}, 1.45f).object().add<ButtonEffect>();
  ui::icon(title, icons::pineapple(), {3.5f, 0.05f}, 1.85f).object().add<ButtonEffect>();
  ui::heading(title, "An Archer's Harvest", {0, -1.15f}, 5, ui::kRed).object().setLocalScale(0.78f);
  Text& name = ui::label(title, "Windfall", {}, 1.55f);
  name.color = ui::kGold;
  name.outline = rgb(0x6b3410);
}

/// A parent that puts a button at `place` once the intro has brought it to its local `restX`.
Object& slot(Object& parent, Vec2 place, float restX) {
  // For the rate button the slot stands at 0.8 - kRateX, so a child that comes to rest at local x
  // kRateX ends at 0.8. Changing where a button rests on screen means changing the place, not the
  // constant.
  return ui::group(parent, "Slot", place - Vec2(restX, 0));
}

void buildButtons(Object& screen, Object& menu) {
  // Starts 3 to the right of its rest and slides in from there.
  Object& play =
      ui::group(slot(screen, {0, -0.85f}, MainMenu::kPlayX), "BtnPlay", {MainMenu::kPlayX + 3, 0});
  constexpr Vec2 kPlaySize{3.9f, 1.35f};
  // The look is a child of the object that takes the press, so what the effect does to the face
  // leaves the pressed area and the intro's movement alone.
  Object& face = ui::picture(play, ui::skin::button(ui::kGreen), {}, kPlaySize).object();
  face.add<ScaleBtnEffect>();
  ui::icon(face, icons::play(), {-1.05f, 0.05f}, 0.78f);
  ui::label(face, "Play", {0.35f, 0.06f}, 0.74f).outline = shade(ui::kGreen, 0.42f);
  ui::pressable(play, kPlaySize, {menu, "PlayBtnUp"});
  ui::shortcut(play, {Key::kEnter, Key::kSpace});
  buildSetChooser(screen, {0, -2.3f});

  Object& left = ui::pinned(screen, "BottomLeft", edge::kBottomLeft);
  // Starts 2 to the left of its rest.
  ui::iconButton(slot(left, {0.8f, 0.8f}, MainMenu::kRateX), "BtnRate", icons::star(),
                 {MainMenu::kRateX - 2, 0}, {menu, "RateBtnUp"}, ui::kOrange);
  Object& right = ui::pinned(screen, "BottomRight", edge::kBottomRight, {-0.8f, 0.8f});
  ui::iconButton(right, "BtnPrivacy", icons::shield(), {-1.2f, 0}, {menu, "OnPressPrivacy"});
  ui::iconButton(right, "BtnQuit", icons::power(), {}, {menu, "Exit"}, ui::kRed);
}

void buildQuitPanel(Object& menu) {
  // The track stays put while the slider moves along it. The dimmer hangs from the track, so it
  // covers the screen wherever the panel is.
  Object& track = ui::group(ui::root(), "QuitTrack", {0, 0.3f}, ui::depth::kLoading);
  Object& slider = ui::group(track, "Quitpanel", {0, MainMenu::kQuitHiddenY});
  slider.add<AudioSource>(sounds::whoosh());
  Image& dimmer = ui::blocker(track, "QuitDimmer", 0).setActive(false).get<Image>();
  // A little deeper than the panel, so that it darkens the menu and not the prompt.
  dimmer.object().setLocalPosition({0, 0, 0.1f});
  // Runs on the slider, which stays active, because the dimmer could not switch itself on again.
  slider.add<ui::Refresher>([slider = Ref<Object>(slider), dimmer = Ref<Image>(dimmer)] {
    // Darkness follows the panel's height: 0.6 from y 1.2 down, 0.36 at 3.6 and 0 from 7.2 up. The
    // hidden panel must therefore rest at 7.2 or higher, or the dimmer would stay on.
    dimmer->color.a = 0.6f * clamp01(1.2f - slider->localPosition().y / 6);
    // An inactive dimmer no longer keeps presses from the menu below.
    dimmer->object().setActive(dimmer->color.a > 0);
  });

  Object& panel = ui::panel(slider, "Panel", {0, 0}, {6.6f, 3.9f}, "Leaving?", ui::kRed);
  ui::paragraph(panel, "Do you want to quit Windfall?\nYour progress is saved.", {0, 0.45f},
                {5.6f, 1.4f}, 0.38f);
  ui::textButton(panel, "Quit", {-1.4f, -1}, {menu, "quit_Yes"}, ui::kRed, 2.5f);
  ui::textButton(panel, "Stay", {1.4f, -1}, {menu, "quit_No"}, ui::kGreen, 2.5f);
}

Object& buildPrivacyNotice(Object& menu) {
  // Sits on the menu object because that is where the prompt's buttons send their messages.
  auto& policy = menu.add<privacyPolicy>();
  // Nearer than the consent panel, which waits for it.
  Object& layer = ui::group(ui::root(), "PrivacyPrompt", {}, ui::depth::kPrompt - 0.5f);
  policy.PrivacyCollider = ui::blocker(layer, "PrivacyCollider");
  Object& panel = ui::panel(layer, "Privacy", {0, -0.2f}, {8.4f, 4.9f}, "Your privacy", ui::kBlue);
  policy.Privacy = panel;

  ui::icon(panel, icons::lock(), {-2.9f, 0.45f}, 1.5f);
  ui::paragraph(panel,
                "Windfall keeps your progress and coins on this device. It needs no account. "
                "The privacy policy tells you what is stored and why.",
                {-1.85f, 0.45f}, {5.4f, 2.4f}, 0.33f)
      .align = Align::kLeft;
  ui::textButton(panel, "Read the policy", {-1.75f, -1.55f}, {menu, "OpenUrl"}, ui::kBlue, 3.6f);
  ui::textButton(panel, "Accept", {2, -1.55f}, {menu, "Accept"}, ui::kGreen, 3.1f, icons::tick());
  return panel;
}

}  // namespace

void buildMenuScene() {
  // Play always leads to archery's first panel, wherever the player has come from.
  chooseSet(missionSets().front());
  // The game's state outlives a scene, so a flag raised earlier would still be up here.
  game().nextlevel = game().backlevel = false;

  buildBackdrop();
  addArcherAtPractice();
  Object& menu = makeObject("MainMenu");
  menu.add<MainMenu>();
  menu.add<LockInApps>();

  Object& screen = ui::group(ui::root(), "Menu", {}, kMenuDepth);
  buildTitle(screen);
  buildButtons(screen, menu);
  buildQuitPanel(menu);
  // The notice is the argument, so it is complete before the consent panel that waits for it is
  // built.
  buildConsentPanel(buildPrivacyNotice(menu));
}

}  // namespace wf
