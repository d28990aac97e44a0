/*
 * Sets up the player's ship at the start of a lane and swaps the driving rig's pedals for a
 * throttle. The throttle is a face with marks and a slider over it, both placed through notch() so
 * that marks, lever and keys agree. The controls are then handed to the director, and fields that
 * a mission may leave alone get a shared stand-by object.
 */
#include "content/sets/sea/bridge.h"

#include "content/sets/sea/vessels.h"
#include "engine/input/key_binding.h"
#include "engine/input/touch_area.h"
#include "game/vehicles/cockpit.h"
#include "game/vehicles/ship_controls.h"

namespace wf::sea {
namespace {

/// The throttle is shown at twice this size, and only uses the middle of its slider.
constexpr float kTravel = 1.9f;
constexpr Vec2 kThrottlePlace{-0.85f, 2.2f};

// Turns a throttle value into a height on the lever: 0.5 is the middle, 0 gives -0.95 and 1 gives
// 0.95. The slider has the same travel, so its handle meets the marks.
Vec2 notch(float value) { return {0, (value - 0.5f) * kTravel}; }

Object& addThrottleFace(Object& corner) {
  Object& face = ui::group(corner, "ThrottleFace", kThrottlePlace);
  const Vec2 top = notch(shipconrols::kAhead), bottom = notch(shipconrols::kAstern);
  // The plate is drawn lying down at double size, then stood on end and halved, so it reaches
  // 0.175 past the marks at each end.
  ui::picture(face, ui::skin::plate(), (top + bottom) / 2.f, {2 * (top.y - bottom.y) + 0.7f, 0.56f})
      .object()
      .setLocalEuler({0, 0, 90})
      .setLocalScale(0.5f);
  for (const auto& [text, value] : {std::pair("Ahead", shipconrols::kAhead),
                                    {"Stop", shipconrols::kStop},
                                    {"Astern", shipconrols::kAstern}}) {
    ui::label(face, text, notch(value) - Vec2(0.27f, 0), 0.15f).align = Align::kRight;
    ui::picture(face, ui::skin::pill(), notch(value), {0.16f, 0.03f});
  }
  return face;
}

Object& addThrottle(Object& corner) {
  auto& telegraph = corner.add<shipconrols>();
  Object& lever = ui::group(corner, "Throttle", kThrottlePlace);
  telegraph.slid = lever;
  // Looks the cockpit up by name, so the rig has to be built before this runs.
  namedObject("Cockpit").get<Cockpit>().telegraph = telegraph;

  lever.add<TouchArea>(Vec2(0.75f, kTravel));
  auto& slider = lever.add<Slider>();
  slider.vertical = true;
  slider.travel = kTravel;
  slider.onChange = {corner, "Forwad"};
  slider.handle = ui::icon(lever, ui::skin::roundButton(ui::kOrange, nullptr), {}, 0.45f).object();
  // Keys are bound to the places of the notches, so changing a notch's value moves its key too.
  lever.add<KeyBinding>(std::vector{Key::kUp, Key::kW}, notch(shipconrols::kAhead));
  lever.add<KeyBinding>(std::vector{Key::kShift}, notch(shipconrols::kStop));
  lever.add<KeyBinding>(std::vector{Key::kDown, Key::kS}, notch(shipconrols::kAstern));
  return lever;
}

}  // namespace

// The result refers to `kit` and `rig` rather than copying them, so both must outlive it.
Bridge buildBridge(const GameplayKit& kit, const DrivingRig& rig, const Polyline& lane) {
  Object& ship = startIn(kit, makeVessel("Player", cutterSpec(), lane));
  rig.pedals.setActive(false);
  rig.viewButton.setActive(false);
  rig.camera.zoom = 1.4f;

  auto& director = kit.controller.object().add<controlshide>();
  Object& corner = ui::pinned(rig.panel, "Telegraph", edge::kBottomRight);
  director.controls = {rig.steering, rig.panel.findChild("Speedometer"), addThrottleFace(corner),
                       addThrottle(corner)};
  setShipPanelShown(director.controls, true);
  director.ship = ship;
  director.map = rig.map;
  director.came = director.cam1 = rig.camera.object();
  director.fadeImg = kit.fade;

  // Fills the references that a mission does not need. addCannon later puts its own panel and two
  // buttons in place of three of them.
  Object& standBy = makeObject("StandBy");
  director.toopcontrols = director.shipbtn = director.topobtn = standBy;
  director.playerbar = director.cam2 = standBy;
  director.ships = {standBy};
  director.fies.assign(2, standBy);
  director.arr.assign(6, standBy);
  return {kit, rig, ship, director};
}

}  // namespace wf::sea
