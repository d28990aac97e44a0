/*
 * Builds the two car-picking screens, each an inactive object with a component that runs it. Both
 * use addView for a captioned car on a turntable, and show car 0 first. The builders fill the
 * component's fields with the views, arrows, locks and messages, and the buttons call back into it
 * by handler name. The showroom adds prices and a coin balance.
 */
#include "content/selection/vehicle_screens.h"

#include "content/art/palette.h"
#include "content/kit/fleet.h"
#include "content/menu/backdrop.h"
#include "content/selection/screen_parts.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "game/frontend/menu_effects.h"
#include "game/frontend/showroom.h"
#include "game/frontend/unlock_screen.h"

namespace wf {
namespace {

// Indexed by the same vehicle number as playerCar, so the two orders must agree.
constexpr std::array<std::string_view, kPlayerCars> kNames{"Pip", "Bruiser", "Hauler", "Ranger",
                                                           "Comet"};
constexpr float kPlatformTop = 0.22f;
constexpr Vec2 kCaptionPlace{0, 1.62f}, kMessagePlace{0, -1.6f};

MeshPtr platform() {
  MeshBuilder b;
  // The striped drum stops 0.03 below the plaster top, which is narrower by 0.2. This leaves a
  // striped step around the edge and keeps the two top faces from coinciding and flickering.
  b.cylinder({}, kUp * (kPlatformTop - 0.03f), 3, striped(art::kSaffron, art::kIron), 32);
  b.cylinder({}, kUp * kPlatformTop, 2.8f, art::kPlaster, 32);
  return b.build();
}

/// A car on a turntable in the backdrop, with its name and its place in the row on the 2D layer.
Object& addView(Object& screen, int vehicle, int count) {
  Object& view = ui::group(screen, fmt::format("Vehicle{}", vehicle));
  // Vehicles count from 0 but are shown from 1: vehicle 0 of five reads "Pip  ·  1 of 5".
  ui::notice(view, fmt::format("{}  ·  {} of {}", kNames[vehicle], vehicle + 1, count),
             kCaptionPlace, 3.2f);

  Object& table =
      addModel(view, "Turntable", platform(), kShowPlace, {0, 130, 0}).setLayer(Layer::kWorld);
  table.add<Animation>().add(spinClip({0, 24, 0}));
  const VehicleSpec& car = playerCar(vehicle);
  // The car is a child of the turntable, so the table's spin carries it; raised by kPlatformTop,
  // it stands on the plaster.
  addModel(table, "Car", art::parked(car.model(car.paint)), kUp * kPlatformTop);
  return view.setActive(vehicle == 0);
}

Object& addLock(Object& screen) {
  return ui::icon(screen, icons::lock(), {0, 0.35f}, 1.3f)
      .object()
      .add<ScaleBtnEffect>()
      .object()
      .setActive(false);
}

// Takes the same place and width as Play in the bottom row, so one of the two should be hidden
// whenever the other shows. This one starts hidden.
Object& addUnlockButton(Object& screen, std::string_view text, ArtPtr icon, ui::Action action) {
  return ui::textButton(screen, text, {0, ui::kBottomRow}, std::move(action), ui::kPurple, 3.2f,
                        std::move(icon))
      .setActive(false);
}

}  // namespace

Object& buildUnlockScreen() {
  Object& screen = ui::group(ui::root(), "UnlockScreen").setActive(false);
  // The keyword `class` makes the name lookup pass over any function called select, such as the
  // POSIX one.
  auto& garage = screen.add<class select>();
  ui::addHeader(screen, "Choose a car", {screen, "backlevel"});
  for (int vehicle = 0; vehicle < select::kVehicles; ++vehicle) {
    garage.view(vehicle) = addView(screen, vehicle, select::kVehicles);
  }

  const ui::PagingRow row =
      ui::addPagingRow(screen, {screen, "back"}, {screen, "next"}, {screen, "nextlevel"});
  garage.back1 = row.back;
  garage.next1 = row.next;
  garage.select1 = row.play;
  garage.lock_main = addLock(screen);
  // Unlike the other buttons here, this one names two handlers, one for `up` and one for `down`.
  garage.adbutt = addUnlockButton(screen, "Unlock", icons::lock(),
                                  {.target = screen, .up = "adbutton", .down = "adButton1"});
  garage.selecterroris = ui::refusal(screen, "Unlock the earlier cars first", kMessagePlace);
  // Shares its place with the refusal above, so showing both would overlap them. A notice is made
  // active, hence the call that hides it.
  garage.adimage =
      ui::notice(screen, "No connection, but unlocking works offline.", kMessagePlace, 6.8f)
          .setActive(false);
  return screen;
}

Object& buildShowroom() {
  // The roster goes on beyond the cars on show; the rest of it is never reached.
  constexpr int kRoster = 9, kOverlays = 6, kBackdrops = 4;
  Object& screen = ui::group(ui::root(), "Showroom").setActive(false);
  auto& showroom = screen.add<carunlocking>();
  // One empty object fills every slot of the lists, so each index refers to a real object. The
  // real views and the lock replace some of the entries below, which is why the lists must be
  // filled first.
  Object& standBy = ui::group(screen, "StandBy");
  showroom.Carno.assign(kRoster, standBy);
  showroom.loc.assign(kOverlays, standBy);
  showroom.cam.assign(kBackdrops, standBy);
  showroom.connect = standBy;

  showroom.dollar = ui::addHeader(screen, "Showroom", {screen, "mainsence"}).coins;
  for (int vehicle = 0; vehicle < carunlocking::kOnShow; ++vehicle) {
    showroom.Carno[vehicle] = addView(screen, vehicle, carunlocking::kOnShow);
  }
  // Car 0 has no price panel, so counting starts at 1. `vehicle` advances in the loop body, giving
  // pop1, pop2 and pop3 the prices of cars 1, 2 and 3.
  for (int vehicle = 1; Ref<Object> * panel : {&showroom.pop1, &showroom.pop2, &showroom.pop3}) {
    *panel = ui::group(screen, "PricePanel", {0, -1.75f}).setLocalScale(1.25f).setActive(false);
    ui::counter(**panel, "Price", icons::coin(), {}, 1.8f)
        .setText(std::to_string(carunlocking::priceOf(vehicle++)));
  }

  const ui::PagingRow row =
      ui::addPagingRow(screen, {screen, "back"}, {screen, "next"}, {screen, "selet"});
  // Car 0 is on show at first, so there is nothing to go back to.
  showroom.bac = row.back.setActive(false);
  showroom.nex = row.next;
  showroom.sel = row.play;
  showroom.loc[0] = addLock(screen);
  showroom.unloc = addUnlockButton(screen, "Buy", icons::coin(), {screen, "Lock"});
  showroom.enough = ui::refusal(screen, "Not enough coins", kMessagePlace);
  return screen;
}

}  // namespace wf
