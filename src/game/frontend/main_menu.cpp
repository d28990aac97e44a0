/*
 * Slides and spins the menu's objects, found by name, and loads the scenes that its buttons lead
 * to. The start plays the intro, which brings in Play and Rate and after half a second runs
 * `wait`; that arms both buttons through `check` and readies the escape key through `check1`.
 * `Exit` disarms the buttons and moves the quit panel in. `quit_No` moves it out and replays the
 * intro, so the same path arms everything again.
 */
#include "game/frontend/main_menu.h"

#include "engine/audio/audio_source.h"
#include "engine/core/display.h"
#include "engine/input/input.h"
#include "engine/scene/world.h"
#include "engine/services/links.h"
#include "game/frontend/screen_steps.h"
#include "game/state/settings.h"

namespace wf {
namespace {

constexpr float kArmingSeconds = 0.5f;
constexpr int kTrucks = 4;
constexpr float kTruckSpacing = 14;

}  // namespace

// The number is a template argument, so each truck button has a handler of its own that takes no
// parameter. It is stored before the scene load is asked for.
template <int Number>
void MainMenu::car() {
  game().bus_Number = Number;
  loadScene(kSelectionScene);
}

Handlers MainMenu::handlers() const {
  using Self = MainMenu;
  static const Handler kTable[] = {
      {"PlayBtnUp", &Self::PlayBtnUp}, {"RateBtnUp", &Self::RateBtnUp},
      {"Exit", &Self::Exit},           {"quit_Yes", &Self::quit_Yes},
      {"quit_No", &Self::quit_No},     {"car1", &Self::car<1>},
      {"car2", &Self::car<2>},         {"car3", &Self::car<3>},
      {"car4", &Self::car<4>},         {"rightArrow", &Self::rightArrow},
      {"leftArrow", &Self::leftArrow}, {"backBUtton", &Self::backBUtton},
      {"tovik", &Self::tovik},         {"wait", &Self::wait},
  };
  return kTable;
}

void MainMenu::onStart() {
  game().current_Color = 1;
  setAudioPaused(false);
  display().verticalSync = false;
  display().targetFrameRate = 30;
  playIntro();
}

void MainMenu::onFrame() {
  holdLandscape();
  // The key counts as held on every frame that it is down, so the exchange lets only the first of
  // them call `Exit`. `check1` then stays set until `wait` clears it.
  if (input().held(Key::kEscape) && !std::exchange(check1, true)) Exit();
}

void MainMenu::playIntro() {
  tovik();
  moveTo(namedObject("BtnPlay"), {.x = kPlayX, .time = 3, .ease = Ease::kOutBack});
  moveTo(namedObject("BtnRate"), {.x = kRateX, .time = 2, .ease = Ease::kOutBack});
  // The buttons answer long before they come to rest: armed after 0.5 s, while Rate slides for 2 s
  // and Play for 3 s.
  callLater(kArmingSeconds, &MainMenu::wait);
}

void MainMenu::tovik() {
  // 1080 degrees are three whole turns, so the title ends facing as it does at 0.
  rotateTo(namedObject("Title"), {.y = 1080, .time = 1.5f, .ease = Ease::kOutBack});
}

void MainMenu::wait() {
  check = true;
  check1 = false;
}

void MainMenu::PlayBtnUp() {
  if (!check) return;
  scaleFlat(namedObject("BtnPlay"), 1.15f, 0.25f, Ease::kInOutQuad);
  loadScene(kSelectionScene);
}

void MainMenu::RateBtnUp() {
  if (!check) return;
  scaleFlat(namedObject("BtnRate"), 1.05f);
  openLink(settings::kStoreLink);
}

void MainMenu::Exit() {
  // From here a tap on Play or Rate does nothing, until a replayed intro reaches `wait`.
  check = false;
  Object& panel = namedObject("Quitpanel");
  panel.get<AudioSource>().play();
  moveTo(namedObject("BtnRate"), {.x = -16, .time = 1, .ease = Ease::kInOutQuad});
  moveTo(namedObject("BtnPlay"), {.x = 8, .time = 2, .ease = Ease::kInOutQuad});
  moveTo(panel, {.y = kQuitShownY, .time = 3, .ease = Ease::kOutBack});
}

void MainMenu::quit_Yes() { display().quitRequested = true; }

void MainMenu::quit_No() {
  moveTo(namedObject("Quitpanel"), {.y = kQuitHiddenY, .time = 0.5f, .ease = Ease::kInOutQuad});
  // Without the intro the buttons would stay away from their places and disarmed, and the escape
  // key would stay spent.
  playIntro();
}

void MainMenu::backBUtton() {
  --current_Screen;
  // Rate starts first, at 0.25 s, and Play follows at 0.5 s, so the last of them is out after one
  // second. The target is a world place, unlike the local ones of the intro.
  for (const auto& [name, delay] : {std::pair{"BtnPlay", 0.5f}, std::pair{"BtnRate", 0.25f}}) {
    moveTo(namedObject(name), {.x = -10,
                               .time = 0.5f,
                               .delay = delay,
                               .ease = Ease::kInOutCubic,
                               .space = Space::kWorld});
  }
}

void MainMenu::stepTrucks(int way) {
  // Steps past either end are dropped: from truck 1 a step of -1 would give 0, and from truck 4 a
  // step of 1 would give 5. A step from 1 to 2 moves the strip 14 to the left.
  if (truck_num + way < 1 || truck_num + way > kTrucks) return;
  truck_num += way;
  Object& strip = namedObject("Experiment");
  moveTo(strip, {.x = strip.position().x - kTruckSpacing * way,
                 .time = 0.2f,
                 .ease = Ease::kOutElastic,
                 .space = Space::kWorld});
}

}  // namespace wf
