#pragma once

#include "content/kit/driving_rig.h"
#include "content/kit/fleet.h"
#include "content/sets/cargo/levels.h"
#include "game/missions/cargo_triggers.h"

namespace wf::cargo {

/// The trigger of a goal, and how the goal is announced.
struct Goal {
  std::string_view name, tag;
  std::string task;  ///< Shown under the clock while the goal is active.
  Vec3 position;     ///< Of its ring, in the world.
  float radius = 3;
  float lift = 0.5f;  ///< Of the trigger, a ball, above the ring.
  Color color = ui::kGold;
};

/// A level being put together: the screen, the site, and what all the missions need of them.
class Job {
 public:
  explicit Job(int number);

  const int number;
  const Level& row;
  const GameplayKit kit;
  const DrivingRig rig;
  /// The driving controls show while this is active and has a size, whatever that size.
  Object& driving;
  /// Stands for the pieces of a mission's arrays that a level has no use for.
  Object& spare;

  /// A new, inactive group of controls, which the pause and the dialogs hide as they do the rig.
  Object& addPanel(std::string_view name) const;
  /// Counts the work done, at the top left.
  void addTally(ArtPtr icon, int total, std::function<int()> done) const;
  /// Keeps an object active for just as long as a condition holds.
  void showWhile(Object& object, std::function<bool()> condition) const;

  /// The line of a way, round the roadworks. `first` marks the first way of a vehicle.
  Polyline lineOf(int way, bool first = false) const;
  /// A new vehicle at the beginning of its first way.
  Object& addVehicle(std::string_view name, const VehicleSpec& design, int way) const;
  /// The trigger mission of a vehicle, with nothing as yet to switch to.
  GameWin& addTriggerMission(Object& vehicle) const;
};

/// A new child, with the goal's name and tag, that holds its trigger, its beacon and its task.
Object& addGoal(Object& parent, const Goal& goal);
/// A goal at the end of a line, with the route to it.
Object& addDestination(Object& parent, Goal goal, const Polyline& line);
/// Shows a line under the clock while `object` is active, unless a newer one is too.
void addTask(Object& object, std::string text);
/// Holds a vehicle still until `stage` is shown, and then seats the player in it.
void parkUntil(Object& stage, Object& vehicle);
/// An inactive camera that covers the chase camera.
Object& addView(Object& parent, Vec3 from, Vec3 toward);
/// Makes an inactive model land with a bounce, a thud and some dust whenever it is shown.
Object& landing(Object& model);
/// A new parent in which `pose` is that place in the world.
Object& frameFor(const LocalPose& pose, Vec3 position, Quat rotation);

inline Vec3 onSite(Vec2 place) { return {place.x, 0, place.y}; }
Vec3 endOf(const Polyline& line);
float finalHeading(const Polyline& line);

}  // namespace wf::cargo
