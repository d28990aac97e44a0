#pragma once

#include <span>
#include <string_view>

#include "content/art/icons.h"

namespace wf {

/// A family of levels with its own way in and its own gameplay scene.
struct MissionSet {
  std::string_view name;   ///< For the driver and for the set's stored keys.
  std::string_view title;  ///< For the chooser. A set without one is not offered there.
  std::string_view blurb;  ///< One line under the title.
  int levels = 0;          ///< They are numbered from 1.
  void (*buildSelection)() = nullptr;
  void (*buildGameplay)() = nullptr;  ///< Builds the level that the game state names.
  ArtPtr (*icon)() = icons::bow;      ///< For the chooser and the loading panel.
  /// Whether it has the endless modes, with a level for each environment after its last.
  bool endless = false;
  int vehicles = 1;  ///< The player's cars that its levels are built for, numbered from 0.
};

/// Every set, archery first.
std::span<const MissionSet> missionSets();
/// The set of that name, or null.
const MissionSet* findMissionSet(std::string_view name);

/// The set whose scenes are loaded: archery until another is chosen.
const MissionSet& currentSet();
void chooseSet(const MissionSet& set);

/// Makes the objects of the scene with that index.
void buildScene(int index);

}  // namespace wf
