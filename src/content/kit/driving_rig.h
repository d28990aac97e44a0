// What every driving level has: the chase camera, the controls with their keys, and the mini map.
//
//   GameplayKit kit = buildGameplayKit({.goal = "...", .howToPlay = kHowToDrive});
//   DrivingRig rig = buildDrivingRig(kit);
//   startIn(kit, makeVehicle("Player", playerCar(game().carsno), start, heading));
//   addRoute(addBeacon(kit.levelRoot, goal), {{.line = {{start, corner, goal}, 8}}});
//
// The rig takes entries 0 and 3 of the level controller's `controls`, which between them hide it
// for the briefing, the pause and every failure. A mission hides it through `panel`.
#pragma once

#include "content/kit/gameplay_kit.h"
#include "engine/render/mesh.h"
#include "game/vehicles/chase_camera.h"
#include "game/vehicles/mini_map.h"
#include "game/vehicles/route.h"

namespace wf {

inline constexpr const char* kHowToDrive =
    "Steer on the left, drive on the right. Lever down reverses.\n"
    "Keys: arrows or WASD drive, Shift brakes, C is the view.";

struct RigOptions {
  /// The switch writes the control set `i`, so a mission that keeps its own there goes without.
  bool layoutSwitch = true;
  bool spaceBrakes = true;  ///< False leaves the space bar to a fire button.
  float mapReach = 55;      ///< From the middle of the map to its side.
  Color mapGround = rgb(0x4f8a4b);
};

struct DrivingRig {
  /// Holds all of the below, and whatever a set pins to it. Shown at scale 1 and active.
  Object& panel;
  // These may be shrunk to zero or deactivated, and shown at any scale from 1 to 1.5.
  Object& steering;  ///< Pads, wheel and their switch, at the bottom left.
  Object& pedals;    ///< Accelerators, brake and lever, at the bottom right.
  Object& map;       ///< At the top right.
  Object& viewButton;
  ChaseCamera& camera;  ///< On "VehicleCamera".
  MiniMap& miniMap;
};

DrivingRig buildDrivingRig(const GameplayKit& kit, const RigOptions& options = {});

/// Seats the player in a vehicle, which stands still until the briefing's OK. For a further
/// vehicle, add a DriverSeat to an object that the mission activates at the change.
Object& startIn(const GameplayKit& kit, Object& vehicle);

/// A new child that marks a goal with a shaft of light, a bobbing pointer and a dot on the map.
Object& addBeacon(Object& parent, Vec3 position, Color color = ui::kGold, float radius = 2.5f);
/// Publishes the way to a goal and draws it on the map, both for as long as `goal` is active.
Route& addRoute(Object& goal, Array<Course> legs);
/// Shows a flat mesh, given in the world's coordinates, on the mini map. Higher parts lie on top.
Object& addToMap(Object& parent, MeshPtr mesh);

}  // namespace wf
