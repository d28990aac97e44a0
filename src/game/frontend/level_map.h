// The level map, on which a boat sails from island to island.
#pragma once

#include "engine/scene/object.h"

namespace wf {

/// Stops the boat at the island of the current level, from level 8 on, and opens the map that far.
class boatmove : public Component {
 public:
  static constexpr int kEntries = 12;
  /// The first level's entry is the last; the second level's is the first.
  static int entryOf(int level) { return (level + kEntries - 2) % kEntries; }

  Ref<Object> boat;     ///< With a PathFollower.
  Refs<Object> levels;  ///< The buttons, each with a ScaleBtnEffect that is switched off.
  Refs<Object> locked;  ///< What lies over each entry but the last.

  Handlers handlers() const override;

 private:
  template <int kLevel>
  void reach() {
    moorAt(kLevel);
  }
  void moorAt(int level);
  void sailOn() {}
};

/// Starts the level whose button is pressed.
class LevelMap : public Component {
 public:
  Ref<Object> loading;

  Handlers handlers() const override;
  void select(int level);
  void backlevl();
};

}  // namespace wf
