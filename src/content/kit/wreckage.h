// What the sets in which cars get hurt have in common: health bars, wrecks and crashes.
#pragma once

#include "content/kit/driving_rig.h"
#include "content/kit/fleet.h"
#include "engine/scene/world.h"

namespace wf {

/// The car of the enemy with that number; no two of five look alike, or like the player's.
VehicleSpec enemyCar(int number);
/// Fits an enemy with a plough, a dot on the map and a bar overhead, which is its child "Canvas".
Image& dressEnemy(Object& car);
/// Sparks fly where this car strikes another hard.
void addRamSparks(Object& car);

/// A burnt-out car that goes up in a blast. Its first child is its fire, which waits to be played.
Template wreckOf(std::string name, const VehicleSpec& design);
/// Stores the wreck of the player's car. The camera stays with it when the car is taken away.
void storePlayerWreck(const DrivingRig& rig);

/// A bar among the counters, in that row.
Image& addHealthBar(const GameplayKit& kit, int row, Color color, ArtPtr icon);
/// Shows, in that row of the counters, how many of `target` cars have been wrecked.
Object& addKillCounter(const GameplayKit& kit, int row, int target);

}  // namespace wf
