/*
 * Builds the driving controls, the chase camera and the mini map, and offers helpers that seat the
 * player and mark goals. The pads, pedals, wheel and lever are handed to one Cockpit, while the
 * switches in each corner show or hide them through their holders. Call buildDrivingRig with a
 * finished GameplayKit, since it and startIn write into the kit's level controller. Nested groups
 * let the controller and a mission hide the rig independently.
 */
#include "content/kit/driving_rig.h"

#include "content/art/driving_icons.h"
#include "content/art/town.h"
#include "content/sound/sounds.h"
#include "engine/input/key_binding.h"
#include "engine/input/touch_area.h"
#include "engine/motion/animation.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/world.h"
#include "game/vehicles/cockpit.h"
#include "game/vehicles/vehicle.h"

namespace wf {
namespace {

using Keys = std::vector<Key>;
// The left and right keys are bound both to the pads and to the wheel, and the forward and back
// keys both to the pedals and to the lever.
const Keys kLeftKeys{Key::kLeft, Key::kA}, kRightKeys{Key::kRight, Key::kD};
const Keys kForwardKeys{Key::kUp, Key::kW}, kBackKeys{Key::kDown, Key::kS};

// Entries of the level controller's `controls`: one goes in a game over on foot, one at the wheel.
constexpr int kOuterControl = 0, kInnerControl = 3;
constexpr int kMapDots = 16;
constexpr float kMapSide = 1.8f;

/// A held control inside a holder, which is what the rules scale.
Controller_bike_qel& addPedal(Object& parent, std::string_view name, ArtPtr icon, Vec2 at,
                              Keys keys, float diameter) {
  // The diameter is divided by the holder's scale, so a pad asked for at 1.5 measures 1.5 on
  // screen while its holder stands at kPadScale.
  Object& holder = ui::group(parent, fmt::format("{}Holder", name), at).setLocalScale(kPadScale);
  return ui::holdButton(holder, name, std::move(icon), {}, {}, std::move(keys),
                        diameter / kPadScale)
      .add<Controller_bike_qel>();
}

Ref<Object> holderOf(Ref<Component> control) { return control->object().parent(); }

SteeringWheel& addWheel(Object& parent) {
  constexpr float kDiameter = 1.65f;
  // Starts at zero scale, so the pads are the layout shown first.
  Object& object = ui::group(parent, "SteeringWheel", {1.85f, 1.5f}).setLocalScale(0);
  // The touch area is 15 percent wider than the rim, about 1.9 against 1.65, and just as high.
  object.add<TouchArea>(Vec2(kDiameter * 1.15f, kDiameter));
  // The keys act at the left and right edges of the rim, 0.825 from its centre.
  object.add<KeyBinding>(kLeftKeys, Vec2(-kDiameter / 2, 0));
  object.add<KeyBinding>(kRightKeys, Vec2(kDiameter / 2, 0));
  auto& wheel = object.add<SteeringWheel>();
  wheel.rim = ui::icon(object, icons::steeringWheel(), {}, kDiameter).object();
  return wheel;
}

Object& buildSteering(Object& panel, Cockpit& cockpit, bool layoutSwitch) {
  Object& corner = ui::pinned(panel, "Steering", edge::kBottomLeft);
  cockpit.leftPad = addPedal(corner, "SteerLeft", icons::back(), {1.1f, 1.1f}, kLeftKeys, 1.5f);
  cockpit.rightPad = addPedal(corner, "SteerRight", icons::next(), {2.75f, 1.1f}, kRightKeys, 1.5f);
  cockpit.wheel = addWheel(corner);
  // Without the switch nothing here brings up the wheel, and the pads stay.
  if (!layoutSwitch) return corner;

  // Both layout buttons stand in the same place, so only one may be active at a time. The one for
  // the pads starts hidden, as the pads are already there.
  const auto button = [&](std::string_view name, ArtPtr icon, std::string handler) -> Object& {
    return ui::iconButton(corner, name, std::move(icon), {0.62f, 3.3f},
                          {corner, std::move(handler)}, ui::kBlue, 0.72f);
  };
  // The entries are told apart by position alone: the two buttons, the two pad holders, then the
  // wheel. Keep this order.
  corner.add<controlsawitch>().controls = {
      button("WheelLayout", icons::wheelSign(), "street"),
      button("PadsLayout", icons::padsSign(), "leftr").setActive(false), holderOf(cockpit.leftPad),
      holderOf(cockpit.rightPad), cockpit.wheel->object()};
  return corner;
}

Object& addLever(Object& parent) {
  constexpr float kTravel = 0.9f;
  Object& lever = ui::group(parent, "GearLever", {-0.62f, 3.02f});
  auto& bar = lever.add<ScrollBar>();
  bar.vertical = true;
  bar.travel = kTravel;
  // The handler is looked for on the parent corner, to which buildPedals adds the `grea` component
  // afterwards.
  bar.onChange = {parent, "down"};
  ui::dressSlider(bar);
  ui::label(lever, "D", {-0.56f, kTravel / 2}, 0.34f);
  ui::label(lever, "R", {-0.56f, -kTravel / 2}, 0.34f);
  // One key throws the lever and then holds the pedal that this brings up.
  lever.add<KeyBinding>(kForwardKeys, Vec2(0, kTravel / 2));
  lever.add<KeyBinding>(kBackKeys, Vec2(0, -kTravel / 2));
  return lever;
}

Object& buildPedals(Object& panel, Cockpit& cockpit, bool spaceBrakes) {
  constexpr Vec2 kAccelerator{-1.1f, 1.15f};
  Object& corner = ui::pinned(panel, "Pedals", edge::kBottomRight);
  cockpit.forwardPedal =
      addPedal(corner, "Accelerate", icons::accelerator(), kAccelerator, kForwardKeys, 1.65f);
  cockpit.reversePedal =
      addPedal(corner, "Reverse", icons::reverse(), kAccelerator, kBackKeys, 1.65f);
  // Both accelerators share one place, so the reverse one starts shrunk to nothing and the lever
  // decides which is up.
  holderOf(cockpit.reversePedal)->setLocalScale(0);
  cockpit.brakePedal =
      addPedal(corner, "Brake", icons::brake(), {-2.72f, 0.98f},
               spaceBrakes ? Keys{Key::kShift, Key::kSpace} : Keys{Key::kShift}, 1.3f);
  cockpit.lever = addLever(corner);
  // Added last, because it needs the holders of both pedals and the finished lever. The order of
  // the entries matters.
  corner.add<grea>().controls = {holderOf(cockpit.forwardPedal), holderOf(cockpit.reversePedal),
                                 cockpit.lever};
  return corner;
}

Text& buildSpeedometer(Object& panel) {
  Object& dial = ui::pinned(panel, "Speedometer", edge::kBottom, {0, 0.45f});
  ui::picture(dial, ui::skin::plate(), {}, {1.6f, 0.58f});
  ui::label(dial, "mph", {0.36f, -0.03f}, 0.24f);
  return ui::label(dial, "0", {-0.3f, 0}, 0.42f);
}

MiniMap& buildMap(Object& panel, const RigOptions& options) {
  Object& object = ui::pinned(panel, "MiniMap", edge::kTopRight, {-1.15f, -2.15f});
  auto& map = object.add<MiniMap>();
  map.side = kMapSide;
  map.camera = makeObject("MapCamera").add<Camera>();
  map.camera->layer = Layer::kMap;
  // Takes its depth from the camera named "UiCamera", which must exist by now, and goes one below
  // it.
  map.camera->depth = namedObject("UiCamera").get<Camera>().depth - 1;
  map.camera->orthographicSize = options.mapReach;
  map.camera->background = options.mapGround;
  // The frame picture is larger than its window. Dividing by the window's share makes the opening
  // exactly kMapSide wide.
  ui::icon(object, icons::mapFrame(), {}, kMapSide / icons::kMapWindow);
  // A fixed stock of dots, made once.
  for (int i = 0; i < kMapDots; ++i)
    map.dots.push_back(ui::icon(object, icons::mapDot(), {}, 0.24f));
  ui::icon(object, icons::mapPlayer(), {}, 0.3f);
  return map;
}

MeshPtr shaftOfLight(Color color, float radius) {
  constexpr int kSides = 14;
  constexpr float kHeight = 7;
  MeshBuilder b;
  const Color foot = withAlpha(color, 0.4f), head = withAlpha(color, 0);
  b.around(kSides, [&](int) {
    // `radius` reaches to the middle of a side, so this half width makes neighbouring sides meet
    // at their edges: about 0.57 for a radius of 2.5. The colour fades from 0.4 opacity at the
    // foot to nothing at the top.
    const float half = radius * std::tan(kPi / kSides);
    for (const float x : {half, -half}) {  // Seen from without and from within.
      b.shadedQuad({{{x, 0, radius}, {x, kHeight, radius}, {-x, kHeight, radius}, {-x, 0, radius}}},
                   {foot, head, head, foot});
    }
  });
  return b.build();
}

}  // namespace

DrivingRig buildDrivingRig(const GameplayKit& kit, const RigOptions& options) {
  // The outer group starts at zero scale, which hides everything inside until something scales it
  // up.
  Object& outer = ui::group(kit.controls, "DrivingRig").setLocalScale(0);
  Object& inner = ui::group(outer, "DrivingControls");
  Object& panel = ui::group(inner, "DrivingPanel");
  // These replace existing entries, so the controller's list must already hold at least four.
  kit.controller.controls[kOuterControl] = outer;
  kit.controller.controls[kInnerControl] = inner;

  Object& view = makeObject("VehicleCamera");
  view.add<Camera>().nearPlane = 0.4f;
  auto& camera = view.add<ChaseCamera>();

  auto& cockpit = makeObject("Cockpit").add<Cockpit>();
  cockpit.engine = cockpit.object().add<AudioSource>(sounds::engine());
  cockpit.engine->loop = true;
  // The engine loop starts silent.
  cockpit.engine->volume = 0;
  cockpit.speedometer = buildSpeedometer(panel);
  Object& steering = buildSteering(panel, cockpit, options.layoutSwitch);
  Object& pedals = buildPedals(panel, cockpit, options.spaceBrakes);

  Object& viewButton = ui::pinned(panel, "View", edge::kBottomLeft, {0.62f, 4.28f});
  ui::shortcut(ui::iconButton(viewButton, "ViewBtn", icons::camera(), {}, {view, "nextView"},
                              ui::kBlue, 0.72f),
               {Key::kC});
  MiniMap& map = buildMap(panel, options);
  kit.controller.map = map.object();
  // The result holds references into the scene and owns nothing, so it must not outlive the scene.
  return {panel, steering, pedals, map.object(), viewButton, camera, map};
}

Object& startIn(const GameplayKit& kit, Object& vehicle) {
  vehicle.get<RigidBody>().setKinematic(true);
  vehicle.add<DriverSeat>(vehicle);
  kit.controller.temp = vehicle;
  // Every car slot the controller already has is pointed at this vehicle. The number of slots
  // stays as it was, and an empty list stays empty.
  kit.controller.cars.assign(kit.controller.cars.size(), vehicle);
  return vehicle;
}

Object& addBeacon(Object& parent, Vec3 position, Color color, float radius) {
  Object& beacon = parent.addChild("Beacon", position);
  beacon.add<MapMarker>(color);
  // A radius of zero leaves out the shaft but keeps the map marker and the pointer.
  if (radius > 0) {
    beacon.add<MeshRenderer>(shaftOfLight(color, radius),
                             Material{.unlit = true, .translucent = true});
  }

  MeshBuilder b;
  // A four-sided arrow standing on its tip: the point at 0, the head widest at 1.1 and the stem up
  // to 2.
  b.lathe({}, {{0, 0}, {0.85f, 1.1f}, {0.35f, 1.1f}, {0.35f, 2}, {0, 2}}, glowing(color, 0.55f), 4);
  // Bobbing and spinning run on separate objects, parent and child, so the two clips add up
  // instead of writing to the same transform.
  Object& bobber = beacon.addChild("Bobber", {0, 3, 0});
  bobber.add<Animation>().add(
      {.name = "bob", .tracks = {swingTrack("", Channel::kMove, {}, kUp * 0.7f, 1.2f)}});
  Object& pointer = addModel(bobber, "Pointer", b.build());
  pointer.get<MeshRenderer>().casting = Casting::kNone;
  pointer.add<GoalPointer>();
  pointer.add<Animation>().add(spinClip({0, 90, 0}));
  return beacon;
}

Route& addRoute(Object& goal, Array<Course> legs) {
  MeshBuilder b;
  // All legs go into one mesh, as bands 2.2 wide. This must come before `legs` is moved into the
  // route.
  for (const Course& leg : legs) art::band(b, leg.line, {-1.1f, 1.1f}, 20, rgb(0x53c8ff));
  addToMap(goal, b.build());
  auto& route = goal.add<Route>();
  route.legs = std::move(legs);
  return route;
}

Object& addToMap(Object& parent, MeshPtr mesh) {
  Object& picture = addModel(parent, "OnMap", std::move(mesh)).setLayer(Layer::kMap);
  picture.get<MeshRenderer>().casting = Casting::kNone;
  // Resetting the world position and rotation cancels those of the parent, so the mesh's world
  // coordinates hold. The picture remains a child and vanishes when the parent is deactivated.
  return picture.setPosition({}).setRotation({});
}

}  // namespace wf
