/*
 * Builds the scene of the current level in order: the kit and the driving rig, then the skies and
 * the archipelago, and last the mission. The level's row decides the controls, the help text and
 * the builder. Jet ski levels branch off before a bridge is built, as their course works on the
 * kit and the rig directly.
 */
#include "content/sets/sea/sea.h"

#include "content/sets/sea/archipelago.h"
#include "content/sets/sea/missions.h"
#include "game/level/level_table.h"

namespace wf::sea {
namespace {

constexpr const char* kHowToSail =
    "Steer on the left. Set the throttle on the right; it stays where you leave it.\n"
    "Keys: left and right steer, up is ahead, down astern, Shift stops.";
constexpr const char* kHowToFight =
    "Sail into range and take the cannon. Lay the gold ring where the ship will be, and fire.\n"
    "Keys: arrows sail and aim, E changes over, Space fires.";

}  // namespace

void buildGameplay() {
  const Level& row = level(game().i_CurrentLevel);
  const bool onJetSki = row.kind == Kind::kRings, fights = row.kind == Kind::kBattle;
  const GameplayKit kit =
      buildGameplayKit({.title = fmt::format("{}. {}", game().i_CurrentLevel, row.title),
                        .goal = std::string(row.goal),
                        .howToPlay = onJetSki ? kHowToDrive
                                     : fights ? kHowToFight
                                              : kHowToSail,
                        .gameOver = "Your ship is holed. Patch her up and fight on?"});
  const DrivingRig rig = buildDrivingRig(
      kit,
      {.layoutSwitch = onJetSki, .mapReach = onJetSki ? 80.f : 130.f, .mapGround = rgb(0x1c6fb3)});
  kit.controller.skyboxes.assign(kEnvironments, skyAt(row.hour));
  buildArchipelago(row);
  if (onJetSki) return buildRingCourse(kit, rig, row);

  // These builders share one signature, so one pointer can hold any of them. A kind that is
  // neither kBattle nor kRescue ends up with buildArrival.
  const auto build = fights ? buildBattle : row.kind == Kind::kRescue ? buildRescue : buildArrival;
  build(buildBridge(kit, rig, laneThrough(row.way)), row);
}

}  // namespace wf::sea
